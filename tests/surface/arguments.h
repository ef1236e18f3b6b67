// What the whole-surface test passes to every export, and the row that calls one export with it.
#pragma once

#include <cstdarg>

#include "ulvix.h"

namespace surface {

// The handles of one round of calls; every other argument is NULL or 0.
struct tArguments {
  TaskHandle task = nullptr;
  uInt32 session = 0;  // a calibration session's handle

  // 32-bit Windows: calls the export `name` at `function` with the words that `layout` names
  // pushed as its arguments, one letter a word: 't' the task, 'c' the session, 'l' a list of
  // zeros, '0' zero. Fails the test when the callee moves the stack pointer otherwise than its
  // convention demands: a __stdcall callee pops its arguments, a __cdecl one does not.
  int32 onStack(const char* name, void (*function)(), bool calleePops, const char* layout) const;

  // Other builds: gives `call` a va_list that holds a NULL and zeros.
  int32 withZeroList(int32 (*call)(const tArguments&, va_list)) const {
    return listed(call, this, nullptr, 0.0, nullptr, 0.0);
  }

 private:
  static int32 listed(int32 (*call)(const tArguments&, va_list), const tArguments* self, ...) {
    va_list list;
    va_start(list, self);
    int32 result = call(*self, list);
    va_end(list);
    return result;
  }
};

struct tExport {
  const char* name;
  const char* handles;  // 't' when it takes a task, 'c' when it takes a calibration session
  int32 (*call)(const tArguments&);
};

}  // namespace surface
