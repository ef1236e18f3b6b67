// Watchdog timer tasks. A watchdog task belongs to one device and has no channels. While it runs,
// its timer counts down from its timeout (WatchdogTimeout, seconds; -1 never expires); a reset
// starts it again. When the timer runs out the task expires: each output line of the device that
// has an expiration state is driven to it, as if written by an output task, and
// WatchdogHasExpired reads 1 until the expiration is cleared. An expired task stays running, and
// holds those outputs in their states, also once stopped, until the expiration is cleared or
// the device reset (which clears it): a write of another task to one of them, and a start of a
// task with one, is refused with kOutputHeldByWatchdog, naming the watchdog task and the output.
// A task that ran on them before the expiry runs on, but its writes are refused.
//
// Expiration states, by line kind:
//   digital lines ("Sim1/port0/line3", or a port for all its lines): Ulvix_Val_High, _Low,
//     _NoChange (WatchdogDOExpirState);
//   analog outputs ("Sim1/out0"): a value in volts within the output's range, with the output
//     type Ulvix_Val_Voltage, or Ulvix_Val_NoChange to leave the line (WatchdogAOExpirState,
//     WatchdogAOOutputType);
//   counter outputs ("Sim1/ctr0"): Ulvix_Val_High, _Low, _NoChange, kept and read back; an
//     expiration drives no counter, so a state other than _NoChange is kept but not simulated,
//     and verification refuses it (WatchdogCOExpirState).
// A line named that is not of the task's device, or not of the kind, is refused with kNotInTask;
// a state that the kind does not take with kValueNotAccepted. Expiration states can be changed
// only while the task does not run (kTaskRunning). A task of another kind is refused with
// kNotAWatchdogTask.
//
// Actions of WatchdogControl1620, the public values:
//   Ulvix_Val_ResetTimer: the timer starts again from the timeout; the task must run
//     (kTaskNotRunning) and must not have expired (kWatchdogExpired);
//   Ulvix_Val_ClearExpiration: WatchdogHasExpired goes back to 0 and, on a running task, the
//     timer starts again; the outputs keep the states they were driven to, and take writes again.
// Any other value is refused with kUnknownTaskAction. Start, stop and abort are the task's usual
// controls: a start arms the timer, unless the task has expired. An expiration trigger
// (WatchdogExpirTrigType other than off) is kept but not simulated: start refuses it.
#pragma once

#include "qo/tasks.h"

namespace nQOMSAI100 {

using nQOULVS100::tVector;

// Makes a watchdog task on `deviceName` with its timeout and the initial expiration states of
// digital lines: lines[k] (a name list, which may be empty) takes states[k]. The registrar is
// always nullptr; an empty name gets one as MAPICreateTask gives it.
QO_API void CreateWatchdogTimerTask1620(tTask** task, tCaseInsensitiveBasicString& taskName,
                                        const tCaseInsensitiveBasicString& deviceName,
                                        void* registrar, float64 timeout, const tNameVector& lines,
                                        const tVector<int32>& states, tStatus2& status);

// Each names[k], one line or a range already expanded, takes element k of the arrays; all or
// none are changed.
QO_API void CfgWatchdogAOExpirStates(tTask* task, const tNameVector& names,
                                     const tVector<float64>& states,
                                     const tVector<int32>& outputTypes, tStatus2& status);
QO_API void CfgWatchdogCOExpirStates(tTask* task, const tNameVector& names,
                                     const tVector<int32>& states, tStatus2& status);
QO_API void CfgWatchdogDOExpirStates(tTask* task, const tNameVector& names,
                                     const tVector<int32>& states, tStatus2& status);

// Performs a watchdog action (above); `reserved` is 0.
QO_API void WatchdogControl1620(tTask* task, int32 action, uInt32 reserved, tStatus2& status);

}  // namespace nQOMSAI100
