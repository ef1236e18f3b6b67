// What task control shares with watchdog tasks.
#pragma once

#include "callframe.h"

namespace nQOZKA100 {

// Aborts the task from any thread: its callbacks are suppressed first, the framework's abort runs
// under a reference to the task's lock, never waiting for it, and then the fence is queued. No
// thread test: the caller makes it, if any.
void abortTask(TaskHandle handle, tStatus2& status);

}  // namespace nQOZKA100
