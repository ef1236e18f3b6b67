// What the whole-surface test passes to every export, and the row that calls one export with it.
#pragma once

#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "ulvix.h"

namespace surface {

// What a round passes for every pointer: NULL, or a buffer of its own, allocated to the size that
// the call may use, so that AddressSanitizer sees a write or read past it; an input text is then
// empty, or malformed (UTF-8 that is no character, UTF-16 with unpaired surrogates).
enum class ePointers { null, emptyTexts, malformedTexts };

// The arguments of one round of calls: its handles and its pointers. Every number is 0.
class tArguments {
 public:
  tArguments(TaskHandle task, uInt32 session, ePointers pointers)
      : task(task), session(session), pointers_(pointers) {}
  tArguments(const tArguments&) = delete;
  ~tArguments() { release(); }

  const TaskHandle task;
  const uInt32 session;  // a calibration session's handle

  // An output of one T (an element of all zeros for an array that ends with one).
  template <class T>
  T* one() const {
    auto* value = static_cast<T*>(allocate(sizeof(T)));
    if constexpr (std::is_same_v<T, TaskHandle>) madeTasks_.push_back(value);
    return value;
  }
  // An array or text buffer that the call is told has no room.
  template <class T>
  T* none() const {
    return static_cast<T*>(allocate(0));
  }
  // An input text.
  template <class T>
  const T* text() const {
    static constexpr T malformed[] = {T(sizeof(T) == 1 ? 0xC3 : 0xD800), T('('),
                                      T(sizeof(T) == 1 ? 0xFF : 0xDC00), T(0)};
    auto* text = static_cast<T*>(
        allocate(pointers_ == ePointers::malformedTexts ? sizeof malformed : sizeof(T)));
    if (text && pointers_ == ePointers::malformedTexts)
      std::memcpy(text, malformed, sizeof malformed);
    return text;
  }

  // The rest of a variable argument list as a 32-bit caller lays it out: a NULL and zeros.
  const void* rest() const { return pointers_ == ePointers::null ? nullptr : zeroWords(); }
  static const void* zeroWords() {
    static const uInt32 zeros[8] = {};
    return zeros;
  }

  // Clears the tasks that the last call made and frees its buffers.
  void release() const;

  // 32-bit Windows: calls the export `name` at `function` with `words` pushed as its arguments.
  // Fails the test when the callee moves the stack pointer otherwise than its convention
  // demands: a __stdcall callee pops its arguments, a __cdecl one does not.
  template <size_t count>
  int32 onStack(const char* name, void (*function)(), bool calleePops,
                const std::array<uInt32, count>& words) const {
    return onStack(name, function, calleePops, words.data(), count);
  }
  int32 onStack(const char* name, void (*function)(), bool calleePops, const uInt32* words,
                size_t count) const;
  static uInt32 word(const void* pointer) {
    return static_cast<uInt32>(reinterpret_cast<std::uintptr_t>(pointer));
  }

  // Other builds: gives `call` a va_list that holds a NULL and zeros.
  int32 withZeroList(int32 (*call)(const tArguments&, va_list)) const {
    return listed(call, this, nullptr, 0.0, nullptr, 0.0);
  }

 private:
  void* allocate(size_t size) const;
  static int32 listed(int32 (*call)(const tArguments&, va_list), const tArguments* self, ...) {
    va_list list;
    va_start(list, self);
    int32 result = call(*self, list);
    va_end(list);
    return result;
  }

  const ePointers pointers_;
  mutable std::vector<void*> allocated_;
  mutable std::vector<TaskHandle*> madeTasks_;
};

struct tExport {
  const char* name;
  const char* handles;  // 't' when it takes a task, 'c' when it takes a calibration session
  int32 (*call)(const tArguments&);
};

}  // namespace surface
