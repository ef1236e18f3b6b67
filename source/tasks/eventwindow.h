// The process-wide state behind task event callbacks:
//
// - the registry: for each task with synchronous callbacks, the thread that registered them and
//   which of its events have one;
// - the suppression set: tasks whose callbacks are dropped while they stop or are cleared;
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
  // does not dispatch holds one message per action however many events come. False when the
  // post failed, and then the gathering is dropped.
  bool post(HWND window, UINT message, LPARAM lParam);
  // On the window's thread: delivers the events gathered, one after another, up to the first
  // that a suppression of the task or the action's retirement drops.
  void deliverGathered(UINT message, LPARAM lParam);

 private:
  friend class tActionTable;
  TaskHandle task_;
  uInt32 number_ = 0;
  std::atomic<int32> references_{1};
  std::atomic<uInt32> gathered_{0};  // events since the window procedure last took them
  std::atomic<bool> retired_{false};
};

// Dispatches a message of ours; the window procedure of every event window.
LRESULT CALLBACK eventWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Suppression set.
bool isTaskEventSuppressed(TaskHandle task);
void suppressTaskEvents(TaskHandle task);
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

// Queues the fence behind the task's callback messages on the registering thread's window, from
// whichever thread. A task without registering thread, or whose fence cannot be queued or is lost
// with its window, leaves the set at once.
void postUnsuppressTaskEvents(TaskHandle task);

// The calling thread's hidden window, made when it has none; nullptr when it cannot be made.
HWND ensureThreadEventWindow();
// The calling thread's hidden window, or nullptr.
HWND threadEventWindow();
void destroyThreadEventWindow();
// Registers and unregisters the window class, for the library's load and unload.
bool registerEventWindowClass(HINSTANCE instance);
void unregisterEventWindowClass();

}  // namespace nQOZKA100
