// Task events. The library hands the framework an action for each registration; the framework
// owns it from then on, calls fire on its own event thread whenever the event occurs, and lets
// go of it with release(). No framework lock is held while an action fires, so an action may
// stop or clear its task.
#pragma once

#include "qo/tasks.h"

namespace nQOMSAI100 {

enum : int32 {
  kDoneEvent = 12521,
  kEveryNAcquiredEvent = 12580,
  kEveryNTransferredEvent = 12581,
  kUnregisterDoneEvent = 12576,
  kUnregisterSignalEvent = 12575,
};

class iEventAction {
 public:
  // The framework lets go of the action; it is not fired again.
  virtual void release() = 0;

 protected:
  ~iEventAction() = default;
};

class iDoneEventAction : public iEventAction {
 public:
  // The task has finished: without a status (code 0), or with its final status.
  virtual void fire() = 0;
  virtual void fireWithStatus(const tStatus2& status) = 0;
};

class iEveryNSamplesEventAction : public iEventAction {
 public:
  // `count` more times N samples were acquired into, or transferred from, the buffer.
  virtual void fire(const uInt64& count, uInt32 unused) = 0;
};

class iSignalEventAction : public iEventAction {
 public:
  virtual void fire(const uInt64& count) = 0;
};

// Each registration replaces the task's earlier action for the same event, which is released.
// A task that is running refuses registrations. An action that is refused stays the caller's.
QO_API void registerEveryNSamplesAcqIntoBufferEvent(tTask* task, uInt32 nSamples,
                                                    iEveryNSamplesEventAction* action,
                                                    bool32 asynchronous, tStatus2& status);
QO_API void registerEveryNSamplesTransferredFromBufferEvent(tTask* task, uInt32 nSamples,
                                                            iEveryNSamplesEventAction* action,
                                                            bool32 asynchronous, tStatus2& status);
QO_API void registerDoneStatusEvent(tTask* task, iDoneEventAction* action, bool32 asynchronous,
                                    tStatus2& status);
QO_API void registerSignalEvent(tTask* task, int32 signalID, iSignalEventAction* action,
                                bool32 asynchronous, tStatus2& status);
// Releases the task's action of that event (12576 done, 12580 and 12581 every N, 12575 signal).
QO_API void unregisterEvent(tTask* task, int32 eventID, tStatus2& status);
// Runs are numbered as they start, from 1 up. For an action, asked as it fires, right before its
// callback begins or its message is posted: the number of the run whose event it fires, or 0
// once a stop, abort, clear or reset has ended that run. Asked under the lock that such an end
// takes, so that no callback begins after the end has returned.
QO_API uInt64 runOfFiring(tTask* task);
// A number that no run of the task started so far exceeds, and every later run does: the runs
// that an end about to begin may end. 0 for a task that has never run, or a handle that is not a
// task.
QO_API uInt64 latestRun(tTask* task);

// Names the module whose actions the event threads fire, by any address in it, or nullptr for
// none: each event thread keeps that module and the framework loaded from its start until it
// has ended, so that no code of either runs after an unload. The library names itself as it
// is loaded.
QO_API void setEventActionModule(const void* anyAddress);

// For the end of the process where the system lets the other threads run on while the modules'
// static objects go (the host's exit): no event begins any more, and it returns once every
// event thread but the caller's has ended, a callback in progress having returned.
QO_API void endEventThreadsForExit();

}  // namespace nQOMSAI100
