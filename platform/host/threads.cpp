// Thread identity, thread-local slots with thread-detach notification, critical sections and
// threads, over POSIX.
#include "host.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

thread_local DWORD lastError = 0;
thread_local DWORD threadId = 0;

// Windows gives an ended thread's ID to a later thread once a few hundred others have been made;
// so does the host, so that code which knows a thread by its ID is tried alike. An ID comes back
// once the thread's end has been told to the modules.
struct tThreadIds {
  static constexpr size_t heldBack = 256;
  std::mutex lock;  // guards next and ended
  DWORD next = 1;
  std::deque<DWORD> ended;  // in the order the threads ended
};
// Never destroyed, as the system's own table outlives the process's code: a thread may end while
// the process's static objects are being destroyed (an event thread left running at exit).
tThreadIds& threadIds() {
  static tThreadIds& ids = *new tThreadIds;
  return ids;
}

DWORD takeThreadId() {
  tThreadIds& ids = threadIds();
  std::lock_guard guard(ids.lock);
  if (ids.ended.size() <= tThreadIds::heldBack) return ids.next++ * 4;  // multiples of 4
  DWORD id = ids.ended.front();
  ids.ended.pop_front();
  return id;
}

void giveBackThreadId(DWORD id) {
  if (id == 0) return;
  std::lock_guard guard(threadIds().lock);
  threadIds().ended.push_back(id);
}

// Windows offers 1,088 slots a process; so does the host, so that exhaustion can be tested alike.
constexpr DWORD slotCount = 1088;

struct tSlotTable {
  std::mutex lock;  // guards inUse
  std::array<bool, slotCount> inUse{};
};
tSlotTable& slots() {
  // Never destroyed: a thread may end while the static objects are being destroyed.
  static tSlotTable& table = *new tSlotTable;
  return table;
}
thread_local std::array<void*, slotCount> slotValues{};

// The key whose destructor tells the modules that a thread ends; its value is set once a thread
// has stored anything, which is all that a module can have to release.
pthread_key_t threadEndKey;
std::once_flag threadEndKeyOnce;

void onThreadEnd(void*) {
  notifyThreadDetach();
  destroyThreadWindows();
  giveBackThreadId(threadId);
}

}  // namespace

void markThreadForDetach() {
  std::call_once(threadEndKeyOnce, [] { pthread_key_create(&threadEndKey, onThreadEnd); });
  if (!pthread_getspecific(threadEndKey)) pthread_setspecific(threadEndKey, &threadEndKey);
}

}  // namespace platform

using namespace platform;

extern "C" {

DWORD WINAPI GetLastError(void) {
  return lastError;
}
void WINAPI SetLastError(DWORD error) {
  lastError = error;
}

// A thread that has an ID is told to the modules when it ends, and its ID then comes back.
DWORD WINAPI GetCurrentThreadId(void) {
  if (threadId == 0) {
    threadId = takeThreadId();
    markThreadForDetach();
  }
  return threadId;
}

DWORD WINAPI TlsAlloc(void) {
  std::lock_guard guard(slots().lock);
  auto free = std::find(slots().inUse.begin(), slots().inUse.end(), false);
  if (free == slots().inUse.end()) return TLS_OUT_OF_INDEXES;
  *free = true;
  return static_cast<DWORD>(free - slots().inUse.begin());
}

BOOL WINAPI TlsFree(DWORD index) {
  std::lock_guard guard(slots().lock);
  if (index >= slotCount || !slots().inUse[index]) return FALSE;
  slots().inUse[index] = false;
  return TRUE;
}

LPVOID WINAPI TlsGetValue(DWORD index) {
  if (index >= slotCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  SetLastError(0);
  return slotValues[index];
}

BOOL WINAPI TlsSetValue(DWORD index, LPVOID value) {
  if (index >= slotCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (value) markThreadForDetach();
  slotValues[index] = value;
  return TRUE;
}

// A critical section is re-entrant on its owning thread, as on Windows.
static_assert(sizeof(CRITICAL_SECTION) >= sizeof(std::recursive_mutex*));

void WINAPI InitializeCriticalSection(CRITICAL_SECTION* section) {
  section->opaque[0] = new std::recursive_mutex;
}
void WINAPI EnterCriticalSection(CRITICAL_SECTION* section) {
  static_cast<std::recursive_mutex*>(section->opaque[0])->lock();
}
void WINAPI LeaveCriticalSection(CRITICAL_SECTION* section) {
  static_cast<std::recursive_mutex*>(section->opaque[0])->unlock();
}
void WINAPI DeleteCriticalSection(CRITICAL_SECTION* section) {
  delete static_cast<std::recursive_mutex*>(section->opaque[0]);
  section->opaque[0] = nullptr;
}

}  // extern "C"

namespace platform {
namespace {

// Windows signals a thread handle only once the thread has fully ended, module detach included;
// joining gives the same. The running thread shares the record, to set its ended flag.
struct tThread {
  std::mutex lock;  // guards ended
  std::condition_variable endedChanged;
  bool ended = false;
  std::once_flag joined;
  std::thread thread;
};
// The module that FreeLibraryAndExitThread gives back once the thread's stack has been unwound.
thread_local HMODULE moduleToFree = nullptr;

// The end of a thread of CreateThread, also when FreeLibraryAndExitThread unwinds it: the module
// is freed, and then the thread counts as ended.
struct tThreadEnd {
  explicit tThreadEnd(tThread& thread) : thread(thread) {}
  ~tThreadEnd() {
    if (HMODULE module = std::exchange(moduleToFree, nullptr)) FreeLibrary(module);
    std::lock_guard guard(thread.lock);
    thread.ended = true;
    thread.endedChanged.notify_all();
  }
  tThreadEnd(const tThreadEnd&) = delete;
  tThreadEnd& operator=(const tThreadEnd&) = delete;
  tThread& thread;
};

// Closing the handle lets the thread run on by itself unless it was joined.
struct tThreadHandle final : tHandle {
  explicit tThreadHandle(std::shared_ptr<tThread> shared) : thread(std::move(shared)) {}
  ~tThreadHandle() override {
    std::call_once(thread->joined, [this] { thread->thread.detach(); });
  }
  std::shared_ptr<tThread> thread;
};

}  // namespace
}  // namespace platform

extern "C" {

HANDLE WINAPI CreateThread(void*, size_t, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD,
                           DWORD* id) {
  auto* handle = new tThreadHandle(std::make_shared<tThread>());
  std::atomic<DWORD> startedId{0};
  handle->thread->thread = std::thread([thread = handle->thread, start, parameter, &startedId] {
    tThreadEnd end(*thread);
    startedId = GetCurrentThreadId();
    startedId.notify_one();
    start(parameter);
  });
  startedId.wait(0);
  if (id) *id = startedId;
  return handle;
}

DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  tThread& thread = *static_cast<tThreadHandle*>(handle)->thread;
  if (milliseconds != INFINITE) {
    std::unique_lock guard(thread.lock);
    if (!thread.endedChanged.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                      [&thread] { return thread.ended; }))
      return WAIT_TIMEOUT;
  }
  std::call_once(thread.joined, [&thread] { thread.thread.join(); });
  return WAIT_OBJECT_0;
}

// pthread_exit unwinds the stack, destroying the thread's objects; tThreadEnd frees the module.
void WINAPI FreeLibraryAndExitThread(HMODULE module, DWORD exitCode) {
  moduleToFree = module;
  pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(exitCode)));
}

BOOL WINAPI CloseHandle(HANDLE handle) {
  delete static_cast<tHandle*>(handle);
  return TRUE;
}

}  // extern "C"
