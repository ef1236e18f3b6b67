// Window classes, windows and per-thread message queues. A window belongs to the thread that
// created it: its messages are queued there and dispatched by that thread's message loop.
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "host.h"

namespace platform {
namespace {

struct tQueue {
  std::mutex lock;  // guards messages
  std::condition_variable posted;
  std::deque<MSG> messages;
};

// A plain pointer: the queue must outlive the thread's C++ thread-local objects, since the
// thread-end notification, which runs after them, may still post and destroy windows.
thread_local std::shared_ptr<tQueue>* threadQueue = nullptr;

std::shared_ptr<tQueue> queueOfThisThread() {
  if (!threadQueue) {
    threadQueue = new std::shared_ptr<tQueue>(std::make_shared<tQueue>());
    markThreadForDetach();
  }
  return *threadQueue;
}

}  // namespace
}  // namespace platform

struct platformWindow {
  WNDPROC procedure;
  DWORD ownerThread;
  std::shared_ptr<platform::tQueue> queue;
  std::string className;
};

namespace platform {
namespace {

struct tWindowSystem {
  std::mutex lock;  // guards classes and windows
  std::map<std::string, WNDCLASSA> classes;
  std::set<HWND> windows;
};
tWindowSystem& windowSystem() {
  // Never destroyed: a thread may end while the static objects are being destroyed.
  static tWindowSystem& system = *new tWindowSystem;
  return system;
}

// The window's procedure, or nullptr when the handle names no live window.
WNDPROC procedureOf(HWND window) {
  std::lock_guard guard(windowSystem().lock);
  return windowSystem().windows.count(window) ? window->procedure : nullptr;
}

bool remove(HWND window) {
  std::lock_guard guard(windowSystem().lock);
  return windowSystem().windows.erase(window) == 1;
}

}  // namespace

void destroyThreadWindows() {
  std::set<HWND> owned;
  {
    std::lock_guard guard(windowSystem().lock);
    for (HWND window : windowSystem().windows)
      if (window->ownerThread == GetCurrentThreadId()) owned.insert(window);
    for (HWND window : owned) windowSystem().windows.erase(window);
  }
  for (HWND window : owned) delete window;
  delete threadQueue;
  threadQueue = nullptr;
}

}  // namespace platform

using namespace platform;

extern "C" {

unsigned short WINAPI RegisterClassA(const WNDCLASSA* windowClass) {
  std::lock_guard guard(windowSystem().lock);
  if (!windowClass || !windowClass->lpszClassName ||
      !windowSystem().classes.emplace(windowClass->lpszClassName, *windowClass).second) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  return static_cast<unsigned short>(0xC000 + windowSystem().classes.size());
}

BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE) {
  std::lock_guard guard(windowSystem().lock);
  if (!className || !windowSystem().classes.count(className)) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  bool inUse = std::any_of(windowSystem().windows.begin(), windowSystem().windows.end(),
                           [className](HWND w) { return w->className == className; });
  if (inUse) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  windowSystem().classes.erase(className);
  return TRUE;
}

HWND WINAPI CreateWindowExA(DWORD, LPCSTR className, LPCSTR, DWORD, int, int, int, int, HWND, HMENU,
                            HINSTANCE, LPVOID) {
  auto queue = queueOfThisThread();
  std::lock_guard guard(windowSystem().lock);
  auto windowClass =
      className ? windowSystem().classes.find(className) : windowSystem().classes.end();
  if (windowClass == windowSystem().classes.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return nullptr;
  }
  HWND window =
      new platformWindow{windowClass->second.lpfnWndProc, GetCurrentThreadId(), queue, className};
  windowSystem().windows.insert(window);
  return window;
}

BOOL WINAPI DestroyWindow(HWND window) {
  WNDPROC procedure = procedureOf(window);
  if (!procedure || window->ownerThread != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  procedure(window, WM_DESTROY, 0, 0);
  if (remove(window)) delete window;
  return TRUE;
}

LRESULT WINAPI DefWindowProcA(HWND, UINT, WPARAM, LPARAM) {
  return 0;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  std::lock_guard guard(windowSystem().lock);
  if (index != GWLP_WNDPROC || !windowSystem().windows.count(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  auto previous = reinterpret_cast<LONG_PTR>(window->procedure);
  window->procedure = reinterpret_cast<WNDPROC>(value);
  return previous;
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<tQueue> queue;
  {
    std::lock_guard guard(windowSystem().lock);
    if (!windowSystem().windows.count(window)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    queue = window->queue;
  }
  std::lock_guard guard(queue->lock);
  queue->messages.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
  queue->posted.notify_one();
  return TRUE;
}

BOOL WINAPI PeekMessageA(MSG* message, HWND, UINT, UINT, UINT remove) {
  auto queue = queueOfThisThread();
  std::lock_guard guard(queue->lock);
  if (queue->messages.empty()) return FALSE;
  *message = queue->messages.front();
  if (remove & PM_REMOVE) queue->messages.pop_front();
  return TRUE;
}

BOOL WINAPI GetMessageA(MSG* message, HWND, UINT, UINT) {
  auto queue = queueOfThisThread();
  std::unique_lock guard(queue->lock);
  queue->posted.wait(guard, [&queue] { return !queue->messages.empty(); });
  *message = queue->messages.front();
  queue->messages.pop_front();
  return message->message != WM_QUIT;
}

// A message for a window destroyed since it was posted is dropped, as Windows drops it.
LRESULT WINAPI DispatchMessageA(const MSG* message) {
  WNDPROC procedure = procedureOf(message->hwnd);
  return procedure ? procedure(message->hwnd, message->message, message->wParam, message->lParam)
                   : 0;
}

}  // extern "C"
