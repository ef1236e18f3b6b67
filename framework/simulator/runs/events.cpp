// Task events: their registration, and the event thread that fires them while the task runs.
//
// The thread is started by start when the task has actions or is a watchdog, whose timer it
// keeps, and holds a reference to the task until it ends, so that stopping or clearing the task
// from inside an action cannot free the body under it, and references to the framework's module
// and to the library's, whose actions it fires, so that an unload while it runs leaves both
// loaded until it has ended, which it does by FreeLibraryAndExitThread. It fires one event at a
// time with no lock held: each callback begins only after a look, under the body lock, that its
// run's events are still deliverable, so none begins once a stop, abort, clear or reset has
// returned, and the repetitions left of a count are dropped. The action whose callback runs is
// marked as delivering: a stop from outside waits for it, a callback of the next run waits for it,
// and an action let go meanwhile is released after it.
#include "events.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/win32.h"
#include "qo/codes.h"
#include "qo/events.h"
#include "qo/seam.h"
#include "task.h"
#include "ulvix.h"
#include "watchdog.h"

namespace nQOMSAI100 {
namespace {

// The system refused the event thread of a start (kOutOfMemory): its stack, the system's error
// and the event threads running then.
void raiseNoEventThread(tStatus2& status, const char* unit, uInt32 line, uInt32 systemError,
                        int32 running) {
  if (!nQOMDBG100::statusTakes(status.code(), kOutOfMemory)) return;
  nQOMDBG100::tStatus2Description description;
  nQOULVS100::tPlainWideString text;
  auto appendNumber = [&text](float64 value) {
    nQOULVS100::tPlainWideString number = numberText(value);
    text.append(number.data(), number.size());
  };
  appendAscii(text, "the event thread of the task's callbacks (");
  appendNumber(static_cast<float64>(kEventThreadStackBytes) / 1024);
  appendAscii(text, " KB of stack asked for): the system refused it (error ");
  appendNumber(systemError);
  appendAscii(text, ") with ");
  appendNumber(running);
  appendAscii(text, " event threads running");
  describeWide(description, kReportNotStarted, text);
  status.raise(kOutOfMemory, "qoulvfu", unit, line, &description);
}

constexpr char kUnit[] = "events";
using std::chrono::steady_clock;
// The sample clock event fires at most once a millisecond: ticks between two of them are one event.
constexpr auto kSignalPeriod = std::chrono::milliseconds(1);

// The event threads that have been started and have not yet ended, and whether the process is
// ending. Both have trivial destructors: an event thread may look at them as the process ends.
std::atomic<int32> eventThreadsRunning{0};
std::atomic<bool> processEnding{false};

// Marks the event threads, in a slot of the system's thread storage: in the 32-bit DLL a
// thread_local flag proved unreliable here (the test of two tasks' callbacks ending each other
// hung with it now and then). The slot goes back at unload.
struct tEventThreadSlot {
  tEventThreadSlot() = default;
  tEventThreadSlot(const tEventThreadSlot&) = delete;
  tEventThreadSlot& operator=(const tEventThreadSlot&) = delete;
  ~tEventThreadSlot() { TlsFree(index); }
  DWORD index = TlsAlloc();
};
DWORD eventThreadSlot() {
  static const tEventThreadSlot slot;
  return slot.index;
}

// Whether another multiple of N has been reached since the event last fired, which counts it as
// fired; else `next` becomes the time of the next multiple when it comes sooner.
bool multipleDue(const tRun& run, uInt32 n, uInt64& fired, tSteadyTime now, tSteadyTime& next) {
  if (run.ticksAt(now) / n > fired) {
    ++fired;
    return true;
  }
  uInt64 nextTick = (fired + 1) * n;
  if (nextTick <= run.endTicks && nextTick <= run.total)
    next = std::min(next, run.timeOfTick(nextTick));
  return false;
}

bool signalDue(tRun& run, tSteadyTime now, tSteadyTime& next) {
  uInt64 ticks = run.ticksAt(now);
  tSteadyTime allowed = run.signalFired + kSignalPeriod;
  if (ticks > run.ticksFired && now >= allowed) {
    run.ticksFired = ticks;
    run.signalFired = now;
    return true;
  }
  if (run.ticksFired < run.endTicks && run.ticksFired < run.total)
    next = std::min(next, std::max(allowed, run.timeOfTick(run.ticksFired + 1)));
  return false;
}

// When a run that has not ended yet will end by itself.
tSteadyTime endOfRun(const tRun& run) {
  uInt64 end = std::min(run.total, run.overrunTick());
  return end != kEndless ? run.timeOfTick(end) : tSteadyTime::max();
}

// Runs one callback of the action with the lock let go, marked as delivering.
template <class Fire>
void deliver(tTaskBody& body, std::unique_lock<std::mutex>& held, iEventAction* action, uInt64 run,
             Fire fire) {
  body.delivering = action;
  body.deliveringRun = run;
  held.unlock();
  fire();
  held.lock();
  body.delivering = nullptr;
  body.deliveringRun = 0;
  body.changed.notify_all();
  if (std::exchange(body.releaseAfterDelivery, false)) {
    held.unlock();
    action->release();
    held.lock();
  }
}

void fireDone(tTaskBody& body, std::unique_lock<std::mutex>& held, uInt64 run) {
  body.run.doneFired = true;
  iDoneEventAction* done = body.actions.done;
  tRun ended = body.run;  // the failure, with what its report gives
  deliver(body, held, done, run, [&] {
    if (!ended.failure) return done->fire();
    tStatus2 failed;
    raiseRunFailure(failed, kUnit, __LINE__, ended);
    done->fireWithStatus(failed);
  });
}

// Fires one event that is due, of run `run`; false, with the time the next one is due in
// `next`, when none is.
bool fireOneDue(tTaskBody& body, std::unique_lock<std::mutex>& held, uInt64 run,
                tSteadyTime& next) {
  tSteadyTime now = steady_clock::now();
  refreshRun(body, now);
  tRun& clock = body.run;
  tEventActions& actions = body.actions;
  next = tSteadyTime::max();
  if (body.watchdog && expireWatchdogWhenDue(*body.watchdog, now, next)) return true;
  // A run that its transfer has stopped owes its done event only.
  bool stopped = body.state < tTaskState::running;
  const uInt64 once = 1;
  iEveryNSamplesEventAction* everyN = nullptr;
  if (!stopped && actions.acquired &&
      multipleDue(clock, actions.acquiredN, clock.acquiredFired, now, next))
    everyN = actions.acquired;
  else if (!stopped && actions.transferred &&
           multipleDue(clock, actions.transferredN, clock.transferredFired, now, next))
    everyN = actions.transferred;
  if (everyN) {
    deliver(body, held, everyN, run, [&] { everyN->fire(once, 0); });
    return true;
  }
  if (iSignalEventAction* signal = actions.sampleClock;
      signal && !stopped && signalDue(clock, now, next)) {
    deliver(body, held, signal, run, [&] { signal->fire(once); });
    return true;
  }
  if (!actions.done || clock.doneFired) return false;
  if (!clock.endedByItself) {
    next = std::min(next, endOfRun(clock));
    return false;
  }
  fireDone(body, held, run);
  return true;
}

void eventLoop(tTaskBody* body, uInt64 run) {
  TlsSetValue(eventThreadSlot(), body);
  tTask* slot = body->slot;
  {
    std::unique_lock held(body->lock);
    tSteadyTime next;
    while (body->deliverableRun == run && !body->destroyed && !processEnding) {
      if (body->delivering) {  // a callback of an earlier run has not returned yet
        waitOnBody(*body, held, tSteadyTime::max());
        continue;
      }
      if (fireOneDue(*body, held, run, next)) continue;
      // Nothing of this run can become due, but a watchdog's timer can be armed again.
      if (next == tSteadyTime::max() && !body->watchdog) break;
      waitOnBody(*body, held, next);
    }
    // A run that ended by itself still has its thread, which no stop need wait for now: let
    // go of it, so that it is not kept by a task that is never stopped.
    if (body->deliverableRun == run) body->eventThread.detach();
  }
  tTaskTable::instance().dropReference(slot);  // may free the body
}

// The module whose actions the event threads fire, by an address in it.
std::atomic<const void*> actionModule{nullptr};

// A reference to the module that holds the address, or nullptr.
HMODULE moduleReference(const void* address) {
  HMODULE module = nullptr;
  if (address && !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                     static_cast<LPCSTR>(address), &module))
    return nullptr;
  return module;
}

// What a new event thread is given: its run, and the references to the modules whose code it
// runs, the framework's and the actions', which it holds until it has ended. It copies them and
// says so before the start goes on.
struct tEventThreadStart {
  tEventThreadStart(tTaskBody& body, HMODULE framework, HMODULE actions)
      : body(&body), run(body.generation), framework(framework), actions(actions) {}
  tTaskBody* body;
  uInt64 run;
  HMODULE framework;
  HMODULE actions;
  std::mutex lock;  // guards taken
  std::condition_variable takenChanged;
  bool taken = false;
};

// The last reference to a module may go with the thread, and goes as it ends, so that an unload
// that they held back happens with no code of either running here. The actions' module imports
// the framework and so holds it: the framework's reference goes first, and the actions' with the
// thread, so that the two modules go together. Were the framework's last, a load between the two
// would bring a new library over the framework that kept the tasks of the one that went.
DWORD WINAPI eventThreadMain(LPVOID parameter) {
  auto& start = *static_cast<tEventThreadStart*>(parameter);
  tTaskBody* body = start.body;
  uInt64 run = start.run;
  HMODULE framework = start.framework;
  HMODULE actions = start.actions;
  {
    std::lock_guard guard(start.lock);
    start.taken = true;
    start.takenChanged.notify_one();
  }
  eventLoop(body, run);
  // The count of running event threads, which a host process's exit waits on, drops before the
  // last call, which needs nothing of either module's static objects.
  if (actions) FreeLibrary(framework);
  eventThreadsRunning.fetch_sub(1, std::memory_order_acq_rel);
  FreeLibraryAndExitThread(actions ? actions : framework, 0);
  return 0;
}

// The event thread, or nullptr with the system's error. The test seam's "CreateThread" refuses
// it as the system would, its armed code standing for the system's error.
HANDLE createEventThread(tEventThreadStart& start, uInt32& systemError) {
  tStatus2 refusal;
  if (nQOSEAM100::enterOperation("CreateThread", "", refusal)) {
    systemError = static_cast<uInt32>(refusal.code());
    return nullptr;
  }
  HANDLE thread = CreateThread(nullptr, kEventThreadStackBytes, eventThreadMain, &start,
                               STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) systemError = GetLastError();
  return thread;
}

// The thread and its references; false, with the error, when either cannot be had. A thread
// that the system refuses is reported with its error and the event threads running then.
bool launchEventThread(tTaskBody& body, tStatus2& status) {
  tEventThreadStart start(body, moduleReference(reinterpret_cast<const void*>(&eventThreadMain)),
                          moduleReference(actionModule.load()));
  bool referenced = start.framework && (start.actions || !actionModule.load());
  int32 running = eventThreadsRunning.fetch_add(1, std::memory_order_relaxed);
  uInt32 systemError = 0;
  HANDLE thread = referenced ? createEventThread(start, systemError) : nullptr;
  if (!thread) {
    eventThreadsRunning.fetch_sub(1, std::memory_order_relaxed);
    if (referenced) {
      raiseNoEventThread(status, kUnit, __LINE__, systemError, running);
    } else {
      raiseCode(status, kOutOfMemory, kUnit, __LINE__);
    }
    if (start.actions) FreeLibrary(start.actions);
    if (start.framework) FreeLibrary(start.framework);
    return false;
  }
  std::unique_lock held(start.lock);
  start.takenChanged.wait(held, [&start] { return start.taken; });
  body.eventThread = tEventThread(thread);
  return true;
}

// Puts the action in its place; false when the task is started or being cleared. Whether an
// action fits the task is judged when the task is verified, so it is verified again.
template <class A>
bool replaceAction(tTaskBody& body, A*& place, A* action, tStatus2& status) {
  iEventAction* earlier = nullptr;
  {
    std::lock_guard guard(body.lock);
    // A task being cleared has let go of its actions: one put in now would never be released.
    if (body.destroyed) {
      raiseCode(status, kInvalidTaskHandle, kUnit, __LINE__);
      return false;
    }
    if (refusedWhileStartedLocked(body, "an event registration", status)) return false;
    if (place != action) earlier = letGoOfAction(body, place);
    place = action;
  }
  if (earlier) earlier->release();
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

bool startEventThread(tTaskBody& body, tStatus2& status) {
  body.deliverableRun = body.generation;
  if (!body.actions.any() && !body.watchdog) return true;
  if (!tTaskTable::instance().addReference(body.slot)) {
    raiseCode(status, kOutOfMemory, kUnit, __LINE__);
    return false;
  }
  if (launchEventThread(body, status)) return true;
  tTaskTable::instance().dropReference(body.slot);  // no thread to be had: start fails
  return false;
}

void setEventActionModule(const void* anyAddress) {
  actionModule = anyAddress;
}

// Each body is woken, under its lock, so that its event thread sees the end at once. The wait
// polls: it is a process's last step, and nothing that a thread may still touch can be
// destroyed for it.
void endEventThreadsForExit() {
  processEnding = true;
  tTaskTable::instance().visitLiveTasks(
      [](tTaskBody& body, void*) {
        const std::lock_guard guard(body.lock);
        body.changed.notify_all();
      },
      nullptr);
  int32 own = onEventThread() ? 1 : 0;
  while (eventThreadsRunning.load(std::memory_order_acquire) > own)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool onEventThread() {
  return TlsGetValue(eventThreadSlot()) != nullptr;
}

void waitForDelivery(tTaskBody& body, std::unique_lock<std::mutex>& held, uInt64 run) {
  while (body.delivering && body.deliveringRun <= run) waitOnBody(body, held, tSteadyTime::max());
}

iEventAction* letGoOfAction(tTaskBody& body, iEventAction* action) {
  if (!action || action != body.delivering) return action;
  body.releaseAfterDelivery = true;
  return nullptr;
}

void finishEventThread(tEventThread& thread, tRunEnd end) {
  if (!thread.joinable()) return;
  if (end == tRunEnd::fromInside || onEventThread())
    thread.detach();
  else
    thread.join();
}

uInt64 runOfFiring(tTask* task) {
  tStatus2 status;
  tTaskAccess body(task, status);
  if (!body) return 0;
  std::lock_guard guard(body->lock);
  bool deliverable =
      body->delivering && body->deliveringRun == body->deliverableRun && !body->destroyed;
  return deliverable ? body->deliveringRun : 0;
}

// A start numbers its run with the generation it raises, and a stop raises it again.
uInt64 latestRun(tTask* task) {
  tStatus2 status;
  tTaskAccess body(task, status);
  if (!body) return 0;
  std::lock_guard guard(body->lock);
  return body->generation;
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
  // The sample clock's is the one signal's event that a simulated task produces.
  if (signalID != Ulvix_Val_SampleClock)
    return raiseEventNotProduced(status, kUnit, __LINE__, nullptr, signalID);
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
