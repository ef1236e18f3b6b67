// A task's life cycle (control.cpp): verify, reserve, commit, start, stop and abort, the clear
// and a device reset, and the waits on a run. With the task lock held unless said otherwise.
#pragma once

#include "task.h"

namespace nQOMSAI100 {

// Brings a stopped task up to `target` (verified, reserved or committed).
void raiseTaskTo(tTaskBody& body, tTaskState target, tStatus2& status);
// Takes what changed the settings without the task lock: a mark, and a scale changed by name.
void takeSettingsChanges(tTaskBody& body);
void startTask(tTaskBody& body, tStatus2& status);
// Who ends a run. A stop, abort, clear or device reset ends it from outside: no callback of the
// run begins from then on, the calls waiting for the task lock end with the run's error, and,
// unless it comes from an event thread, the end waits for a callback in progress and joins the
// event thread. A call of the task ends it from inside, holding the task lock, which a callback
// of the run may be waiting for: the transfer that started the task for its own length, or a
// start that failed. It waits for nothing, and a run that ended by itself still delivers its
// done event. An event thread never waits for another, which may be waiting for it.
enum class tRunEnd { fromOutside, fromInside };
// Ends a run, with `cause` for the calls waiting on it; any thread.
void stopTask(tTaskBody& body, int32 cause, tRunEnd end = tRunEnd::fromOutside);
// The end of a run in pieces, with the body lock held: ends the run and hands back its event
// thread; then waits, letting go of the lock meanwhile, for a callback of the ended run in
// progress, as an end from outside does; and, once the lock is let go, finishEventThread.
tEventThread endRunLocked(tTaskBody& body, int32 cause, tRunEnd end);
void waitForEndedRun(tTaskBody& body, std::unique_lock<std::mutex>& held, tRunEnd end);
// For a call that holds the task lock and is about to act on the run (a read, a write, a wait):
// true, with the run's error raised, when a stop, abort, clear or reset ended the run since the
// call asked for the lock. It ends so rather than act on the task as it is now: a read would
// start the task again.
bool interruptedWhileQueued(tTaskBody& body, tStatus2& status);
// With the body lock held: the end of a call that waited since `generation`; false, with the
// error raised, when the run it waited on has gone.
bool stillWaiting(tTaskBody& body, uInt64 generation, tStatus2& status);
// A wait that ended while the run's start trigger, a start at a time, had not come yet:
// kStartTriggerPending, naming the time.
void raiseStartTriggerPending(tStatus2& status, const char* unit, uInt32 line, const tRun& run);
// Waits on the body's condition until woken or `until`, with the body lock held.
void waitOnBody(tTaskBody& body, std::unique_lock<std::mutex>& held, tSteadyTime until);
// The absolute time `seconds` after `start`.
tSSTimeAbsolute absoluteAfter(const tSSTimeAbsolute& start, float64 seconds);
// The verification's checks of one channel's settings, which a global channel
// also passes when it joins a task.
void verifyChannel(tChannel& channel, tStatus2& status);
// Switch scan tasks (scanlists.cpp): the run of the scan list at start, with the task lock held.
void runScanList(tTaskBody& body, tStatus2& status);

}  // namespace nQOMSAI100
