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

// Under Windows' rules a file that any handle holds open cannot be replaced, and one opened
// without sharing what is asked cannot be opened: a load holding an object's file holds back a
// save's replace of it, and a save holds its new file until just after its replace. Each holds
// briefly, so `attempt` (a call that returns whether it succeeded) is made again while it fails
// with ERROR_SHARING_VIOLATION or ERROR_ACCESS_DENIED, for at most kHeldFileWait. Returns 0 on
// success, else the error of the last attempt.
template <class Attempt>
DWORD retryWhileHeld(Attempt attempt) {
  auto giveUp = std::chrono::steady_clock::now() + kHeldFileWait;
  for (;;) {
    if (attempt()) return 0;
    DWORD error = GetLastError();
    bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
    if (!held || std::chrono::steady_clock::now() >= giveUp) return error;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// held: other handles kept the file from being opened for kHeldFileWait.
enum class tFileRead { done, missing, failed, tooLarge, noMemory, held };

// The file's bytes, at most `maximum` of them: a larger file is tooLarge, and `bytes` then holds
// what was read. The file is shared with every other reader and writer, and a replace of it
// waits until the read has closed it, so the bytes are one whole version.
tFileRead readWholeFile(const char16_t* path, size_t maximum, nQOULVS100::tVector<uInt8>& bytes);

// An environment variable's value as the system holds it, in UTF-16; empty when it is not set.
// False without memory for it.
bool readEnvironment(const char16_t* variable, nQOULVS100::tCaseInsensitiveBasicString& value);

}  // namespace nQOMSAI100
