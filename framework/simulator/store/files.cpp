// Reading a whole file, in pieces, and the environment, through the platform's calls.
#include "files.h"

#include "platform/win32.h"

namespace nQOMSAI100 {

tFileRead readWholeFile(const char16_t* path, size_t maximum, nQOULVS100::tVector<uInt8>& bytes) {
  bytes.clear();
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD error = retryWhileHeld(
      [&] {
        // A save that has just replaced the file may still hold it open for writing.
        file = CreateFileW(platform::asWCHAR(path), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
      },
      false);
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return tFileRead::missing;
  if (error == ERROR_SHARING_VIOLATION) return tFileRead::held;
  if (error == ERROR_ACCESS_DENIED) return tFileRead::denied;
  if (error) return tFileRead::failed;
  // Read a piece at a time into the stack, so that a small file costs a small copy.
  uInt8 piece[8192];
  tFileRead result = tFileRead::done;
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, piece, sizeof piece, &read, nullptr)) {
      result = tFileRead::failed;
      break;
    }
    if (!bytes.append(piece, read)) {
      result = tFileRead::noMemory;
      break;
    }
    if (bytes.size() > maximum) {
      result = tFileRead::tooLarge;
      break;
    }
    // A file gives fewer bytes than asked only at its end, which saves a read that gives none.
    if (read < sizeof piece) break;
  }
  CloseHandle(file);
  return result;
}

bool readEnvironment(const char16_t* variable, nQOULVS100::tCaseInsensitiveBasicString& value) {
  value.clear();
  DWORD units = GetEnvironmentVariableW(platform::asWCHAR(variable), nullptr, 0);
  if (units == 0) return true;
  if (!value.resize(units)) return false;
  DWORD written =
      GetEnvironmentVariableW(platform::asWCHAR(variable), platform::asWCHAR(value.data()), units);
  return value.resize(written < units ? written : 0);
}

}  // namespace nQOMSAI100
