// What the simulator reads from outside itself: whole files (data sheets and saved objects,
// named in UTF-16) and environment variables.
#pragma once

#include <chrono>
#include <thread>

#include "platform/win32.h"
#include "qo/strings.h"

namespace nQOMSAI100 {

// How long a file may be held by others before an open or a replace of it gives up.
constexpr std::chrono::seconds kHeldFileWait{5};

// Under Windows' rules a file that any handle holds open cannot be replaced or deleted, and one
// opened without sharing what is asked cannot be opened: a load holding an object's file holds
// back a save's replace of it, and a save holds its new file until just after its replace. Each
// holds briefly, so `attempt` (a call that returns whether it succeeded) is made again while it
// fails with ERROR_SHARING_VIOLATION, or with ERROR_ACCESS_DENIED where `deniedIsHeld` (a replace
// or delete of a file held open is denied), for at most kHeldFileWait. An open that is denied is
// refused for good: the process may not read the file, or a folder stands in its place. Returns 0
// on success, else the error of the last attempt.
template <class Attempt>
DWORD retryWhileHeld(Attempt attempt, bool deniedIsHeld = true) {
  auto giveUp = std::chrono::steady_clock::now() + kHeldFileWait;
  for (;;) {
    if (attempt()) return 0;
    DWORD error = GetLastError();
    bool held = error == ERROR_SHARING_VIOLATION || (deniedIsHeld && error == ERROR_ACCESS_DENIED);
    if (!held || std::chrono::steady_clock::now() >= giveUp) return error;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// held: other handles kept the file from being opened for kHeldFileWait; denied: the process may
// not read it, or it is a folder.
enum class tFileRead { done, missing, failed, tooLarge, noMemory, held, denied };

// The file's bytes, at most `maximum` of them: a larger file is tooLarge, and `bytes` then holds
// what was read. The file is shared with every other reader and writer, and a replace of it
// waits until the read has closed it, so the bytes are one whole version.
tFileRead readWholeFile(const char16_t* path, size_t maximum, nQOULVS100::tVector<uInt8>& bytes);

// An environment variable's value as the system holds it, in UTF-16; empty when it is not set.
// False without memory for it.
bool readEnvironment(const char16_t* variable, nQOULVS100::tCaseInsensitiveBasicString& value);

}  // namespace nQOMSAI100
