// The framework's typed operations, one for each thing the library asks of it. Each takes the
// status last, does nothing when it already holds an error, and raises by the precedence rule.
// Enumerations arrive as the public int32 values, unchanged; the framework judges them.
#pragma once

#include "qo/events.h"
#include "qo/tasks.h"

namespace nQOMSAI100 {

using nQOMSEL200::tSSTimeAbsolute;
using nQOULVS100::tVector;

// Task life cycle. A new task's address is written through `task`; an empty name gets one of the
// form "_unnamedTask<N>". The registrar is always nullptr.
QO_API void MAPICreateTask(tTask** task, tCaseInsensitiveBasicString& name,
                           const tCaseInsensitiveBasicString& unused1,
                           const tCaseInsensitiveBasicString& unused2, void* registrar,
                           tStatus2& status);
// Stops the task if it runs and ends it: look-ups fail from now on, calls that hold its lock
// end with an error, and its state goes with the last lock reference.
QO_API void MAPIDestroyTask(tTask* task, void* registrar, tStatus2& status);

// The framework's task action past the public Ulvix_Val_Task_ ones: stop, then unreserve.
enum : int32 { kTaskStopAndUnreserve = 7 };

// Task control: the Ulvix_Val_Task_ actions and kTaskStopAndUnreserve; Ulvix_Val_Task_Abort
// goes to MAPIAbort. `result` is set to 0.
QO_API void MAPIControl130(tTask* task, int32 action, int32& result, tStatus2& status);
// Stops at once, from any thread, also while a read or write waits; the waiting call ends
// with an error.
QO_API void MAPIAbort(tTask* task, tStatus2& status);
QO_API void MAPIWaitUntilDone(tTask* task, float64 timeout, tStatus2& status);
QO_API void MAPIIsTaskDone(tTask* task, int32 unused, uInt32& done, tStatus2& status);
QO_API void MAPIWaitForValidTimestamp(tTask* task, int32 timestampEvent, float64 timeout,
                                      tSSTimeAbsolute& timestamp, tStatus2& status);
// Marks the task's settings as changed, so that they are verified again before it runs.
QO_API void setAttributeStateNotVerified(tTask& task, tStatus2& status);
// Asserts a trigger of a running task from software, the trigger named by its public value.
QO_API void MAPISendSoftwareTrigger(tTask* task, int32 triggerID, tStatus2& status);

// Timing.
QO_API void MAPICfgSampClkTiming(tTask* task, const tCaseInsensitiveBasicString& source,
                                 float64 rate, int32 activeEdge, int32 sampleMode,
                                 uInt64 sampsPerChan, tStatus2& status);
QO_API void MAPICfgPipelinedSampClkTiming(tTask* task, const tCaseInsensitiveBasicString& source,
                                          float64 rate, int32 activeEdge, int32 sampleMode,
                                          uInt64 sampsPerChan, tStatus2& status);
QO_API void MAPICfgHandshakingTiming(tTask* task, int32 sampleMode, uInt64 sampsPerChan,
                                     tStatus2& status);
QO_API void MAPICfgImplicitTiming(tTask* task, int32 sampleMode, uInt64 sampsPerChan,
                                  tStatus2& status);
QO_API void MAPICfgChangeDetectionTiming(tTask* task, const tNameVector& risingEdgeChannels,
                                         const tNameVector& fallingEdgeChannels, int32 sampleMode,
                                         uInt64 sampsPerChan, tStatus2& status);
QO_API void MAPICfgBurstHandshakingTimingImportClock(
    tTask* task, int32 sampleMode, uInt64 sampsPerChan, float64 sampleClkRate,
    const tCaseInsensitiveBasicString& sampleClkSrc, int32 sampleClkActiveEdge, int32 pauseWhen,
    int32 readyEventActiveLevel, tStatus2& status);
QO_API void MAPICfgBurstHandshakingTimingExportClock(tTask* task, int32 sampleMode,
                                                     uInt64 sampsPerChan, float64 sampleClkRate,
                                                     const tNameVector& sampleClkOutpTerm,
                                                     int32 sampleClkPulsePolarity, int32 pauseWhen,
                                                     int32 readyEventActiveLevel, tStatus2& status);

// Triggers. Each configuration judges its values, then sets the trigger's type and the
// attributes of its form on every device of the task; removal sets the type to off. A running
// task refuses them. The multi-edge sources are a channel list with one slope and one level each.
QO_API void MAPIDisableStartTrig(tTask* task, tStatus2& status);
QO_API void MAPICfgDigEdgeStartTrig(tTask* task, const tCaseInsensitiveBasicString& source,
                                    int32 edge, tStatus2& status);
QO_API void MAPICfgAnlgEdgeStartTrig(tTask* task, const tCaseInsensitiveBasicString& source,
                                     int32 slope, float64 level, tStatus2& status);
QO_API void MAPICfgAnlgMultiEdgeStartTrig(tTask* task, const tCaseInsensitiveBasicString& sources,
                                          const tVector<int32>& slopes,
                                          const tVector<float64>& levels, tStatus2& status);
QO_API void MAPICfgAnlgWindowStartTrig(tTask* task, const tCaseInsensitiveBasicString& source,
                                       int32 when, float64 top, float64 bottom, tStatus2& status);
QO_API void MAPICfgTimeStartTrig(tTask* task, const tSSTimeAbsolute& when, int32 timescale,
                                 tStatus2& status);
QO_API void MAPICfgDigPatternStartTrig(tTask* task, const tNameVector& sources,
                                       const tCaseInsensitiveBasicString& pattern, int32 when,
                                       tStatus2& status);
QO_API void MAPIDisableRefTrig(tTask* task, tStatus2& status);
QO_API void MAPICfgDigEdgeRefTrig(tTask* task, const tCaseInsensitiveBasicString& source,
                                  int32 edge, uInt32 pretriggerSamples, tStatus2& status);
QO_API void MAPICfgAnlgEdgeRefTrig(tTask* task, const tCaseInsensitiveBasicString& source,
                                   int32 slope, float64 level, uInt32 pretriggerSamples,
                                   tStatus2& status);
QO_API void MAPICfgAnlgMultiEdgeRefTrig(tTask* task, const tCaseInsensitiveBasicString& sources,
                                        const tVector<int32>& slopes,
                                        const tVector<float64>& levels, uInt32 pretriggerSamples,
                                        tStatus2& status);
QO_API void MAPICfgAnlgWindowRefTrig(tTask* task, const tCaseInsensitiveBasicString& source,
                                     int32 when, float64 top, float64 bottom,
                                     uInt32 pretriggerSamples, tStatus2& status);
QO_API void MAPICfgDigPatternRefTrig(tTask* task, const tNameVector& sources,
                                     const tCaseInsensitiveBasicString& pattern, int32 when,
                                     uInt32 pretriggerSamples, tStatus2& status);

// Routes a signal of the task to the output terminals named (a name list; empty: nowhere).
QO_API void MAPIExportHWSignalMostSignals(tTask* task, int32 signalID,
                                          const tCaseInsensitiveBasicString& outputTerminal,
                                          tStatus2& status);

// Channels. The new channels' names are appended to `channels`, the task's channel list.
QO_API void MAPICreateAIVoltageChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign,
                                    int32 terminalConfig, float64 minVal, float64 maxVal,
                                    int32 units, const tCaseInsensitiveBasicString& customScale,
                                    tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAOVoltageChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign,
                                    int32 terminalConfig, float64 minVal, float64 maxVal,
                                    int32 units, const tCaseInsensitiveBasicString& customScale,
                                    tNameVector& channels, tStatus2& status);
// Digital channels: one for each line named (ports name all their lines), or one for all the
// lines named.
QO_API void MAPICreateDILineChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                                 const tCaseInsensitiveBasicString& nameToAssign,
                                 tNameVector& channels, tStatus2& status);
QO_API void MAPICreateDIPortChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                                 const tCaseInsensitiveBasicString& nameToAssign,
                                 tNameVector& channels, tStatus2& status);
QO_API void MAPICreateDOLineChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                                 const tCaseInsensitiveBasicString& nameToAssign,
                                 tNameVector& channels, tStatus2& status);
QO_API void MAPICreateDOPortChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                                 const tCaseInsensitiveBasicString& nameToAssign,
                                 tNameVector& channels, tStatus2& status);
// Removes the named channels, whose creation failed.
QO_API void MAPIRollbackFailedChannelCreations(tTask* task,
                                               const tCaseInsensitiveBasicString& names,
                                               tStatus2& status);

// Task information: the names and numbers of the task's channels and devices, and whether it has
// finished.
QO_API void get1273(tTask& task, tNameVector& channels, tStatus2& status);
QO_API void get2181(tTask& task, uInt32& count, tStatus2& status);
QO_API void get230E(tTask& task, tNameVector& devices, tStatus2& status);
QO_API void get29BA(tTask& task, uInt32& count, tStatus2& status);
QO_API void get1274(tTask& task, uInt32& complete, tStatus2& status);
// Whether the named channels (all for an empty list) are global channels: 1 when all are.
QO_API void get2304(tTask& task, const tNameVector& channels, uInt32& isGlobal, tStatus2& status);

// The physical channels behind the named channels (every channel for an empty list), as a name
// list in the order of the channels; and the move of the one channel named (or of the task's only
// channel) onto another physical channel of its kind, which the task must not use already.
QO_API void get18F5(tTask& task, const tNameVector& channels,
                    tCaseInsensitiveBasicString& physicalChannels, tStatus2& status);
QO_API void set18F5(tTask& task, const tNameVector& channels,
                    const tCaseInsensitiveBasicString& physicalChannel, tStatus2& status);

// The units text that TEDS data give for the one channel of the task named `channel`; a name
// that is no channel of the task, and a channel without TEDS data, are errors.
QO_API void get21E0(tTask& task, const tCaseInsensitiveBasicString& channel,
                    tCaseInsensitiveBasicString& units, tStatus2& status);

// Reads: how many samples per channel a read of "as many as there are" is to read.
QO_API int32 MAPICalculateNumberOfSamplesToRead(tTask& task, tStatus2& status);

}  // namespace nQOMSAI100
