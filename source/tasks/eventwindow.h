// The process-wide state behind task event callbacks:
//
// - the registry: for each task with synchronous callbacks, the thread that registered them and
//   which of its events have one;
// - the suppression set: for each task, the runs whose callbacks are dropped as they stop or
//   the task is cleared; a later run's callbacks come;
// - the actions posted to windows, by number: a queued message names its action by a number
//   that is looked up when it is dispatched, so a message whose action has gone is dropped;
// - one hidden event window per registering thread, whose messages run the synchronous
//   callbacks when that thread dispatches them, and the fence that ends a suppression.
//
// Locks: each container has its own lock, held for one container operation only, never while
// a callback runs or a window is made, destroyed or posted to. No two of them are ever held
// together. A function that holds a task lock may take one of them at a time.
#pragma once

#include <atomic>
#include <mutex>

#include "callframe.h"
#include "platform/win32.h"

namespace nQOZKA100 {

// Private window messages.
enum : UINT {
  kDoneMessage = WM_USER + 1700,
  kEveryNSamplesMessage = WM_USER + 1701,
  kSignalMessage = WM_USER + 1705,
  kFenceMessage = WM_USER + 1800,
};

// An event's run (nQOMSAI100::runOfFiring), and the runs of its task that were suppressed as it
// came.
struct tEventRun {
  uInt64 run;
  uInt64 suppressedUpTo;
};

// An event action that can be delivered on the registering thread. References: its owner's, and
// one for each delivery in progress; the last one deletes it.
class tPostedAction {
 public:
  explicit tPostedAction(TaskHandle task) : task_(task) {}
  virtual ~tPostedAction() = default;
  TaskHandle task() const { return task_; }
  // Runs the callback of a message dispatched on the registering thread.
  virtual void deliverPosted(UINT message, LPARAM lParam) = 0;
  // Ends and frees the action; run by whoever drops the last reference.
  virtual void destroy() = 0;

  // Makes the action reachable by number; false when no memory can be had for it.
  bool publish();
  // The owner lets go: queued messages no longer reach the action.
  void retire();
  // Gathers one event for the window's thread. The first of a gathering posts the action's
  // message; the others join it until the window procedure takes them, so that a thread that
  // does not dispatch holds one message per action however many events come. The gathering is
  // of the latest run that came: the events of an earlier one are dropped if it is suppressed,
  // and else go with the later run's, as every end that could suppress the one suppresses the
  // other. False when the post failed, and then the gathering is dropped.
  bool post(HWND window, UINT message, LPARAM lParam, tEventRun event);
  // On the window's thread: delivers the events gathered, one after another, up to the first
  // that a suppression of their run or the action's retirement drops.
  void deliverGathered(UINT message, LPARAM lParam);

 private:
  friend class tActionTable;
  TaskHandle task_;
  uInt32 number_ = 0;
  std::atomic<int32> references_{1};
  std::atomic<bool> retired_{false};
  std::mutex gathering_;    // guards the three below
  bool queued_ = false;     // the action's message is queued
  uInt32 gathered_ = 0;     // events since the window procedure last took them
  uInt64 gatheredRun_ = 0;  // their run
};

// Dispatches a message of ours; the window procedure of every event window.
LRESULT CALLBACK eventWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Suppression set, by run: an end of a task's activity suppresses the runs up to the number
// that nQOMSAI100::latestRun gives as it begins, every run for a clear; those are the runs it may
// end, and a later run's callbacks come. The same number goes with the fence that follows it.
constexpr uInt64 kEveryRun = ~uInt64{0};
// The runs of the task that are suppressed: those up to the number given; 0 for none.
uInt64 suppressedRunsOf(TaskHandle task);
bool isRunSuppressed(TaskHandle task, uInt64 run);
void suppressTaskEvents(TaskHandle task, uInt64 upToRun);
void unsuppressTaskEventsNow(TaskHandle task);

// Event registry, by event ID (done 12521, every-N acquired 12580 and transferred 12581, and
// the signals 12530, 12487, 12511 and 12494); other IDs have no slot. A task stays bound to its
// registering thread until its record goes, also once that thread has ended.
//
// The registering thread's ID while it lives; 0 when the task has none, or it has ended.
uInt32 getEventThreadOfTask(TaskHandle task);
bool threadHasEventRegistrations(uInt32 threadId);
// False when the task had no record and none could be made.
bool recordEventCallback(TaskHandle task, int32 eventId, void* callback);
void clearEventCallback(TaskHandle task, int32 eventId);
void eraseTaskEventRecord(TaskHandle task);
// At the calling thread's detach, before a later thread can be given its ID: the tasks it
// registered stay bound to it, and so to no thread that lives.
void retireEndingThread();
// 0: no registering thread; 1: the calling thread; -1: another thread, or one that has ended.
int32 eventThreadRelation(TaskHandle task);

// After an end that suppressed the runs up to `upToRun` has returned: queues the fence behind the
// task's callback messages on the registering thread's window, from whichever thread, unless one
// of the task's is queued there, which then looks again as it is dispatched. A task without
// registering thread, or whose fence cannot be queued or is lost with its window, leaves the set
// at once.
void postUnsuppressTaskEvents(TaskHandle task, uInt64 upToRun);

// The calling thread's hidden window, made when it has none; nullptr when it cannot be made.
HWND ensureThreadEventWindow();
// The calling thread's hidden window, or nullptr.
HWND threadEventWindow();
void destroyThreadEventWindow();
// Registers and unregisters the window class, for the library's load and unload.
bool registerEventWindowClass(HINSTANCE instance);
void unregisterEventWindowClass();

}  // namespace nQOZKA100
