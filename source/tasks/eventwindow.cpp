// The event registry, the suppression set, the table of posted actions and the event windows.
#include <algorithm>
#include <mutex>
#include <utility>

#include "eventwindow.h"

namespace nQOZKA100 {
namespace {

constexpr char windowClassName[] = "ULVIXCAPIWNDCLASS";
constexpr char windowTitle[] = "ULVIXCAPILIBRARY";
constexpr DWORD windowStyle = 0x00CF0000;  // overlapped, never shown

constexpr int32 slotEventIds[] = {12521, 12580, 12581, 12530, 12487, 12511, 12494};
constexpr size_t slotCount = std::size(slotEventIds);

// The thread is known by its ID while it lives. Its detach puts 0 in its place, which no thread
// has: a later thread may be given the ID, and the task stays bound to the thread that ended.
struct tEventRecord {
  TaskHandle task;
  uInt32 thread;
  void* slots[slotCount];
};

struct tRegistry {
  std::mutex lock;  // guards records
  tVector<tEventRecord> records;
} registry;

// A task whose runs up to `endedUpTo` are ending or have ended: the callbacks queued for them are
// dropped. Those up to `settledUpTo` have ended. A fence of the task, queued on `fenceWindow` when
// that is not nullptr, went once the runs up to `fencedUpTo` had ended, so every message behind it
// is of a later run: when it is dispatched the task leaves the set, unless an end has begun since,
// and then another fence goes once that end has returned.
struct tSuppression {
  TaskHandle task;
  uInt64 endedUpTo;
  uInt64 settledUpTo;
  uInt64 fencedUpTo;
  HWND fenceWindow;
};

struct tSuppressionSet {
  std::mutex lock;  // guards tasks
  tVector<tSuppression> tasks;
} suppressed;

struct tEventWindow {
  HWND window;
  DWORD thread;
};

// Every event window of the process, so that an unload can unhook those of other threads.
struct tWindows {
  std::mutex lock;  // guards list
  tVector<tEventWindow> list;
  HINSTANCE instance = nullptr;
  bool classRegistered = false;
} windows;

template <class T>
T* findTask(tVector<T>& entries, TaskHandle task) {
  for (auto& entry : entries)
    if (entry.task == task) return &entry;
  return nullptr;
}

template <class T, class Match>
void eraseWhere(tVector<T>& entries, Match match) {
  size_t kept = 0;
  for (size_t at = 0; at < entries.size(); ++at)
    if (!match(entries[at])) entries[kept++] = entries[at];
  entries.resize(kept);
}

int slotOf(int32 eventId) {
  const int32* found = std::find(std::begin(slotEventIds), std::end(slotEventIds), eventId);
  return found == std::end(slotEventIds) ? -1 : static_cast<int>(found - slotEventIds);
}

// Stores the callback in the event's slot; an ID without slot changes nothing.
void setEventRecordSlot(tEventRecord& record, int32 eventId, void* value) {
  int slot = slotOf(eventId);
  if (slot >= 0) record.slots[slot] = value;
}

bool recordIsEmpty(const tEventRecord& record) {
  return std::all_of(std::begin(record.slots), std::end(record.slots),
                     [](void* slot) { return slot == nullptr; });
}

// The tasks whose fences were queued on a window that goes can never see them.
void dropFencesOf(HWND window) {
  std::lock_guard guard(suppressed.lock);
  eraseWhere(suppressed.tasks, [window](const tSuppression& s) { return s.fenceWindow == window; });
}

void eraseSuppression(TaskHandle task) {
  eraseWhere(suppressed.tasks, [task](const tSuppression& s) { return s.task == task; });
}

// Published actions by number, in increasing order.
struct tPublished {
  uInt32 number;
  tPostedAction* action;
};

}  // namespace

class tActionTable {
 public:
  bool add(tPostedAction* action) {
    std::lock_guard guard(lock_);
    action->number_ = ++lastNumber_;
    return actions_.push_back(tPublished{action->number_, action});
  }
  void remove(tPostedAction* action) {
    std::lock_guard guard(lock_);
    eraseWhere(actions_, [action](const tPublished& p) { return p.action == action; });
  }
  // The action of that number with a reference taken, or nullptr when it has gone.
  tPostedAction* acquire(uInt32 number) {
    std::lock_guard guard(lock_);
    auto found = std::lower_bound(actions_.begin(), actions_.end(), number,
                                  [](const tPublished& p, uInt32 n) { return p.number < n; });
    if (found == actions_.end() || found->number != number) return nullptr;
    found->action->references_.fetch_add(1, std::memory_order_relaxed);
    return found->action;
  }
  static void drop(tPostedAction* action) {
    if (action->references_.fetch_sub(1, std::memory_order_acq_rel) == 1) action->destroy();
  }

 private:
  std::mutex lock_;  // guards actions_ and lastNumber_
  tVector<tPublished> actions_;
  uInt32 lastNumber_ = 0;
};

namespace {
tActionTable actionTable;
}  // namespace

bool tPostedAction::publish() {
  return actionTable.add(this);
}

void tPostedAction::retire() {
  retired_.store(true, std::memory_order_release);
  actionTable.remove(this);
  tActionTable::drop(this);
}

bool tPostedAction::post(HWND window, UINT message, LPARAM lParam, tEventRun event) {
  {
    std::lock_guard guard(gathering_);
    if (gatheredRun_ != event.run && gatheredRun_ <= event.suppressedUpTo) gathered_ = 0;
    gatheredRun_ = event.run;
    ++gathered_;
    if (std::exchange(queued_, true)) return true;
  }
  if (window && PostMessageA(window, message, number_, lParam)) return true;
  std::lock_guard guard(gathering_);
  queued_ = false;
  gathered_ = 0;
  return false;
}

void tPostedAction::deliverGathered(UINT message, LPARAM lParam) {
  uInt32 count;
  uInt64 run;
  {
    std::lock_guard guard(gathering_);
    queued_ = false;
    count = std::exchange(gathered_, 0);
    run = gatheredRun_;
  }
  for (; count > 0; --count) {
    if (retired_.load(std::memory_order_acquire) || isRunSuppressed(task_, run)) return;
    deliverPosted(message, lParam);
  }
}

HWND threadEventWindow() {
  return static_cast<HWND>(tTlsManager::instance().slotValue(tThreadSlot::eventWindow));
}

uInt64 suppressedRunsOf(TaskHandle task) {
  std::lock_guard guard(suppressed.lock);
  const tSuppression* entry = findTask(suppressed.tasks, task);
  return entry ? entry->endedUpTo : 0;
}

bool isRunSuppressed(TaskHandle task, uInt64 run) {
  return run <= suppressedRunsOf(task);
}

void suppressTaskEvents(TaskHandle task, uInt64 upToRun) {
  if (!task || upToRun == 0) return;
  std::lock_guard guard(suppressed.lock);
  if (tSuppression* entry = findTask(suppressed.tasks, task)) {
    entry->endedUpTo = std::max(entry->endedUpTo, upToRun);
  } else {
    // Without memory the task is not suppressed.
    suppressed.tasks.push_back(tSuppression{task, upToRun, 0, 0, nullptr});
  }
}

void unsuppressTaskEventsNow(TaskHandle task) {
  if (!task) return;
  std::lock_guard guard(suppressed.lock);
  eraseSuppression(task);
}

uInt32 getEventThreadOfTask(TaskHandle task) {
  std::lock_guard guard(registry.lock);
  tEventRecord* record = findTask(registry.records, task);
  return record ? record->thread : 0;
}

bool threadHasEventRegistrations(uInt32 threadId) {
  std::lock_guard guard(registry.lock);
  return std::any_of(registry.records.begin(), registry.records.end(),
                     [threadId](const tEventRecord& r) { return r.thread == threadId; });
}

bool recordEventCallback(TaskHandle task, int32 eventId, void* callback) {
  std::lock_guard guard(registry.lock);
  if (tEventRecord* record = findTask(registry.records, task)) {
    setEventRecordSlot(*record, eventId, callback);
    return true;
  }
  tEventRecord record{task, GetCurrentThreadId(), {}};
  setEventRecordSlot(record, eventId, callback);
  return registry.records.push_back(record);
}

void clearEventCallback(TaskHandle task, int32 eventId) {
  {
    std::lock_guard guard(registry.lock);
    if (tEventRecord* record = findTask(registry.records, task)) {
      setEventRecordSlot(*record, eventId, nullptr);
      if (recordIsEmpty(*record))
        eraseWhere(registry.records, [task](const tEventRecord& r) { return r.task == task; });
    }
  }
  if (!threadHasEventRegistrations(GetCurrentThreadId())) destroyThreadEventWindow();
}

void eraseTaskEventRecord(TaskHandle task) {
  std::lock_guard guard(registry.lock);
  eraseWhere(registry.records, [task](const tEventRecord& r) { return r.task == task; });
}

void retireEndingThread() {
  uInt32 ending = GetCurrentThreadId();
  std::lock_guard guard(registry.lock);
  for (tEventRecord& record : registry.records)
    if (record.thread == ending) record.thread = 0;
}

int32 eventThreadRelation(TaskHandle task) {
  if (!task) return 0;
  std::lock_guard guard(registry.lock);
  const tEventRecord* record = findTask(registry.records, task);
  if (!record) return 0;
  return record->thread == GetCurrentThreadId() ? 1 : -1;
}

namespace {

// The hidden window of a thread, or nullptr when it has none (it may have ended).
HWND eventWindowOfThread(uInt32 thread) {
  std::lock_guard guard(windows.lock);
  for (const auto& entry : windows.list)
    if (entry.thread == thread) return entry.window;
  return nullptr;
}

// Notes that the end that suppressed the runs up to `upToRun` has returned; true when a fence is
// to be posted on the window, false when one of the task's is queued already, or when the task
// is not suppressed, or has no window to queue the fence on and then leaves the set.
bool settleEnd(TaskHandle task, uInt64 upToRun, HWND window) {
  std::lock_guard guard(suppressed.lock);
  tSuppression* entry = findTask(suppressed.tasks, task);
  if (!entry) return false;
  entry->settledUpTo = std::max(entry->settledUpTo, upToRun);
  if (!window) {
    eraseSuppression(task);
    return false;
  }
  if (entry->fenceWindow) return false;
  entry->fenceWindow = window;
  entry->fencedUpTo = entry->settledUpTo;
  return true;
}

// A fence of the task was dispatched on the window. True when another is to be posted there: an
// end has begun since the fence went, and has returned.
bool fenceArrived(TaskHandle task, HWND window) {
  std::lock_guard guard(suppressed.lock);
  tSuppression* entry = findTask(suppressed.tasks, task);
  if (!entry || entry->fenceWindow != window) return false;
  entry->fenceWindow = nullptr;
  if (entry->endedUpTo <= entry->fencedUpTo) {
    eraseSuppression(task);
    return false;
  }
  if (entry->settledUpTo <= entry->fencedUpTo) return false;  // its end posts one as it returns
  entry->fenceWindow = window;
  entry->fencedUpTo = entry->settledUpTo;
  return true;
}

// A fence that cannot be queued ends the suppression it was to end.
void postFence(TaskHandle task, HWND window) {
  if (PostMessageA(window, kFenceMessage, reinterpret_cast<WPARAM>(task), 0)) return;
  std::lock_guard guard(suppressed.lock);
  eraseWhere(suppressed.tasks, [task, window](const tSuppression& s) {
    return s.task == task && s.fenceWindow == window;
  });
}

}  // namespace

// Without a registering thread no message can be queued for the task, and the framework has
// stopped firing when it returns, so the task leaves the set at once: a handle value must not stay
// suppressed for a later task, or a later synchronous registration. With one, the fence goes to
// that thread's window, behind the callbacks queued there, whichever thread ended the task's
// activity. The entry names the fence's window before the post, as that thread may dispatch the
// fence at once.
void postUnsuppressTaskEvents(TaskHandle task, uInt64 upToRun) {
  if (!task) return;
  uInt32 thread = getEventThreadOfTask(task);
  if (thread == 0) return unsuppressTaskEventsNow(task);
  HWND window = eventWindowOfThread(thread);
  if (settleEnd(task, upToRun, window)) postFence(task, window);
}

LRESULT CALLBACK eventWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kDoneMessage:
    case kEveryNSamplesMessage:
    case kSignalMessage:
      if (tPostedAction* action = actionTable.acquire(static_cast<uInt32>(wParam))) {
        action->deliverGathered(message, lParam);
        tActionTable::drop(action);
      }
      return 0;
    case kFenceMessage:
      if (fenceArrived(reinterpret_cast<TaskHandle>(wParam), window))
        postFence(reinterpret_cast<TaskHandle>(wParam), window);
      return 0;
    case WM_DESTROY:
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// The class itself points at the default procedure: each window is pointed at ours when it is
// made, and an unload points the windows of other threads back, so that no window calls into an
// unloaded library, and a class left behind by such windows is harmless to a later load.
HWND ensureThreadEventWindow() {
  if (HWND existing = threadEventWindow()) return existing;
  HWND window =
      CreateWindowExA(0, windowClassName, windowTitle, windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, windows.instance, nullptr);
  if (!window) return nullptr;  // the next registration tries again
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(eventWindowProc));
  bool listed;
  {
    std::lock_guard guard(windows.lock);
    listed = windows.list.push_back(tEventWindow{window, GetCurrentThreadId()});
  }
  if (!listed || !tTlsManager::instance().setSlotValue(tThreadSlot::eventWindow, window)) {
    DestroyWindow(window);
    return nullptr;
  }
  return window;
}

void destroyThreadEventWindow() {
  HWND window = threadEventWindow();
  if (!window) return;
  {
    std::lock_guard guard(windows.lock);
    eraseWhere(windows.list, [window](const tEventWindow& w) { return w.window == window; });
  }
  DestroyWindow(window);
  dropFencesOf(window);
  tTlsManager::instance().setSlotValue(tThreadSlot::eventWindow, nullptr);
}

bool registerEventWindowClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.cbWndExtra = 4;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = windowClassName;
  if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  windows.instance = instance;
  windows.classRegistered = true;
  return true;
}

void unregisterEventWindowClass() {
  if (!windows.classRegistered) return;
  destroyThreadEventWindow();
  {
    std::lock_guard guard(windows.lock);
    for (const auto& other : windows.list)
      SetWindowLongPtrA(other.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
    windows.list.clear();
  }
  UnregisterClassA(windowClassName, nullptr);  // fails while other threads' windows remain
  windows.classRegistered = false;
}

}  // namespace nQOZKA100
