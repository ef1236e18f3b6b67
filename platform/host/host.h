// What the parts of the host platform tell each other.
#pragma once

#include "platform/win32.h"

namespace platform {

// What a HANDLE points to on the host: a thread or an open file; CloseHandle deletes it.
struct tHandle {
  virtual ~tHandle() = default;
};

// Makes sure the calling thread will be reported to the module entries when it ends.
void markThreadForDetach();
// Sends DLL_THREAD_DETACH to every attached module entry, on the ending thread.
void notifyThreadDetach();
// Destroys the windows that the ending thread still owns, as Windows does.
void destroyThreadWindows();

}  // namespace platform
