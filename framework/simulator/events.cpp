// Task events: their registration, and the event thread that fires them while the task runs.
//
// The thread is started by start when the task has actions or is a watchdog, whose timer it
// keeps, and holds a reference to the task until it ends, so that stopping or clearing the task
// from inside an action cannot free the body under it. It fires one action at a time with no lock
// held, and checks after each that its run still goes on: once a stop has returned, nothing of that
// run fires again.
#include <chrono>

#include "qo/codes.h"
#include "qo/events.h"
#include "qo/seam.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "events";
using std::chrono::steady_clock;
// The sample clock event fires at most once a millisecond; its count tells the ticks.
constexpr auto kSignalPeriod = std::chrono::milliseconds(1);

// An every-N event due now: the multiples of N reached since it last fired. `next` becomes the
// time of the next multiple when it comes sooner.
uInt64 multiplesDue(const tRun& run, uInt32 n, uInt64& fired, tSteadyTime now, tSteadyTime& next) {
  uInt64 multiples = run.ticksAt(now) / n;
  uInt64 due = multiples > fired ? multiples - fired : 0;
  fired = multiples;
  uInt64 nextTick = (multiples + 1) * n;
  if (nextTick <= run.endTicks && nextTick <= run.total)
    next = std::min(next, run.timeOfTick(nextTick));
  return due;
}

uInt64 ticksDue(tRun& run, tSteadyTime now, tSteadyTime& next) {
  uInt64 ticks = run.ticksAt(now);
  tSteadyTime allowed = run.signalFired + kSignalPeriod;
  uInt64 due = 0;
  if (ticks > run.ticksFired && now >= allowed) {
    due = ticks - run.ticksFired;
    run.ticksFired = ticks;
    run.signalFired = now;
    allowed = now + kSignalPeriod;
  }
  if (run.ticksFired < run.endTicks && run.ticksFired < run.total)
    next = std::min(next, std::max(allowed, run.timeOfTick(run.ticksFired + 1)));
  return due;
}

// When a run that has not ended yet will end by itself.
tSteadyTime endOfRun(const tRun& run) {
  uInt64 end = std::min(run.total, run.overrunTick());
  return end != kEndless ? run.timeOfTick(end) : tSteadyTime::max();
}

// Fires the first action that is due, letting go of the lock meanwhile; false, with the time
// the next one is due in `next`, when none is.
bool fireOneDue(tTaskBody& body, std::unique_lock<std::mutex>& held, tSteadyTime& next) {
  tSteadyTime now = steady_clock::now();
  refreshRun(body, now);
  tRun& run = body.run;
  tEventActions& actions = body.actions;
  next = tSteadyTime::max();
  if (body.watchdog && expireWatchdogWhenDue(*body.watchdog, now, next)) return true;
  iEveryNSamplesEventAction* everyN = nullptr;
  uInt64 count = 0;
  if (actions.acquired &&
      (count = multiplesDue(run, actions.acquiredN, run.acquiredFired, now, next)))
    everyN = actions.acquired;
  else if (actions.transferred &&
           (count = multiplesDue(run, actions.transferredN, run.transferredFired, now, next)))
    everyN = actions.transferred;
  if (everyN) {
    held.unlock();
    everyN->fire(count, 0);
    held.lock();
    return true;
  }
  if (actions.sampleClock && (count = ticksDue(run, now, next))) {
    iSignalEventAction* signal = actions.sampleClock;
    held.unlock();
    signal->fire(count);
    held.lock();
    return true;
  }
  if (!actions.done || run.doneFired) return false;
  if (body.state != tTaskState::done) {
    next = std::min(next, endOfRun(run));
    return false;
  }
  run.doneFired = true;
  iDoneEventAction* done = actions.done;
  tRun ended = run;  // the failure, with what its report gives
  held.unlock();
  if (ended.failure) {
    tStatus2 failed;
    raiseRunFailure(failed, kUnit, __LINE__, ended);
    done->fireWithStatus(failed);
  } else {
    done->fire();
  }
  held.lock();
  return true;
}

void eventLoop(tTaskBody* body, uInt64 generation) {
  tTask* slot = body->slot;
  {
    std::unique_lock held(body->lock);
    tSteadyTime next;
    while (body->generation == generation && !body->destroyed) {
      if (fireOneDue(*body, held, next)) continue;
      // Nothing of this run can become due, but a watchdog's timer can be armed again.
      if (next == tSteadyTime::max() && !body->watchdog) break;
      waitOnBody(*body, held, next);
    }
  }
  tTaskTable::instance().dropReference(slot);  // may free the body
}

// Puts the action in its place, with the body lock held; false when the task is started. Whether
// an action fits the task is judged when the task is verified, so it is verified again.
template <class A>
bool replaceAction(tTaskBody& body, A*& place, A* action, tStatus2& status) {
  A* earlier = nullptr;
  {
    std::lock_guard guard(body.lock);
    if (refusedWhileStartedLocked(body, "an event registration", status)) return false;
    earlier = place;
    place = action;
  }
  if (earlier && earlier != action) earlier->release();
  settingsChanged(body);
  return true;
}

void registerEveryN(tTask* task, bool acquired, uInt32 nSamples, iEveryNSamplesEventAction* action,
                    const char* operation, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation(operation, "", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  if (nSamples == 0)
    return raiseForArgument(status, kValueNotAccepted, kUnit, __LINE__, "nSamples", 0);
  tEventActions& actions = body->actions;
  if (acquired && replaceAction(*body, actions.acquired, action, status)) {
    std::lock_guard guard(body->lock);
    actions.acquiredN = nSamples;
  } else if (!acquired && replaceAction(*body, actions.transferred, action, status)) {
    std::lock_guard guard(body->lock);
    actions.transferredN = nSamples;
  }
}

}  // namespace

bool startEventThread(tTaskBody& body) {
  if (!body.actions.any() && !body.watchdog) return true;
  if (!tTaskTable::instance().addReference(body.slot)) return false;
  try {
    body.eventThread = std::thread(eventLoop, &body, body.generation);
    return true;
  } catch (...) {  // no thread to be had: the reference goes back, and start fails
    tTaskTable::instance().dropReference(body.slot);
    return false;
  }
}

void finishEventThread(std::thread& thread, tEventThreadEnd end) {
  if (!thread.joinable()) return;
  if (end == tEventThreadEnd::letGo || thread.get_id() == std::this_thread::get_id())
    thread.detach();
  else
    thread.join();
}

void registerEveryNSamplesAcqIntoBufferEvent(tTask* task, uInt32 nSamples,
                                             iEveryNSamplesEventAction* action, bool32,
                                             tStatus2& status) {
  registerEveryN(task, true, nSamples, action, "registerEveryNSamplesAcqIntoBufferEvent", status);
}

void registerEveryNSamplesTransferredFromBufferEvent(tTask* task, uInt32 nSamples,
                                                     iEveryNSamplesEventAction* action, bool32,
                                                     tStatus2& status) {
  registerEveryN(task, false, nSamples, action, "registerEveryNSamplesTransferredFromBufferEvent",
                 status);
}

void registerDoneStatusEvent(tTask* task, iDoneEventAction* action, bool32, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("registerDoneStatusEvent", "", status)) return;
  if (tTaskAccess body{task, status}) replaceAction(*body, body->actions.done, action, status);
}

void registerSignalEvent(tTask* task, int32 signalID, iSignalEventAction* action, bool32,
                         tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("registerSignalEvent", "", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  if (signalID != Ulvix_Val_SampleClock)
    return raiseNotSimulated(status, kUnit, __LINE__, 0, signalID,
                             "Ulvix_Val_SampleClock, the one signal whose events are simulated");
  replaceAction(*body, body->actions.sampleClock, action, status);
}

void unregisterEvent(tTask* task, int32 eventID, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("unregisterEvent", "", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  tEventActions& actions = body->actions;
  switch (eventID) {
    case kUnregisterDoneEvent:
      replaceAction<iDoneEventAction>(*body, actions.done, nullptr, status);
      return;
    case kEveryNAcquiredEvent:
      replaceAction<iEveryNSamplesEventAction>(*body, actions.acquired, nullptr, status);
      return;
    case kEveryNTransferredEvent:
      replaceAction<iEveryNSamplesEventAction>(*body, actions.transferred, nullptr, status);
      return;
    case kUnregisterSignalEvent:
      replaceAction<iSignalEventAction>(*body, actions.sampleClock, nullptr, status);
      return;
    default:
      raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, 0, eventID);
  }
}

}  // namespace nQOMSAI100
