// Files, folders and the environment, over POSIX. Paths arrive in UTF-16 and reach the system in
// UTF-8.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "host.h"

namespace platform {
namespace {

// Whether `path` names the file open on `descriptor`: a move or a delete since it was opened
// may have given the name to another file, or to none.
bool namesFile(const std::string& path, int descriptor) {
  struct stat named, opened;
  return stat(path.c_str(), &named) == 0 && fstat(descriptor, &opened) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

struct tFile final : tHandle {
  tFile(int descriptor, std::string deletedOnClose)
      : descriptor(descriptor), deletedOnClose(std::move(deletedOnClose)) {}
  // The open judged that the process may delete the file (mayDelete), as Windows does there.
  ~tFile() override {
    if (!deletedOnClose.empty() && namesFile(deletedOnClose, descriptor))
      unlink(deletedOnClose.c_str());
    close(descriptor);  // which lets go of its lock
  }
  int descriptor;
  std::string deletedOnClose;  // the path of FILE_FLAG_DELETE_ON_CLOSE; empty without it
};

struct tSearch final : tHandle {
  explicit tSearch(DIR* folder) : folder(folder) {}
  ~tSearch() override { closedir(folder); }
  DIR* folder;
};

// The UTF-8 form of a NUL-terminated UTF-16 text; false for one that has no such form.
bool utf8Of(LPCWSTR wide, std::string& text) {
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return false;
  text.resize(static_cast<size_t>(bytes));
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
  text.pop_back();  // the NUL
  return true;
}

// Sets the Windows error that matches errno, and gives `result`.
template <class T>
T failed(T result) {
  switch (errno) {
    case ENOENT:
      SetLastError(ERROR_FILE_NOT_FOUND);
      break;
    case ENOTDIR:
      SetLastError(ERROR_PATH_NOT_FOUND);
      break;
    case EEXIST:
      SetLastError(ERROR_ALREADY_EXISTS);
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      SetLastError(ERROR_ACCESS_DENIED);
      break;
    case EINVAL:
      SetLastError(ERROR_INVALID_PARAMETER);
      break;
    case ENOTSUP:
      SetLastError(ERROR_NOT_SUPPORTED);
      break;
    default:
      SetLastError(ERROR_GEN_FAILURE);
  }
  return result;
}

int openFlags(DWORD access, DWORD disposition, DWORD attributes) {
  if (attributes & FILE_FLAG_BACKUP_SEMANTICS) return O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  int flags = (access & GENERIC_READ) && (access & GENERIC_WRITE) ? O_RDWR
              : (access & GENERIC_WRITE)                          ? O_WRONLY
                                                                  : O_RDONLY;
  if (disposition == CREATE_NEW) flags |= O_CREAT | O_EXCL;
  if (disposition == CREATE_ALWAYS) flags |= O_CREAT | O_TRUNC;
  return flags | O_CLOEXEC;
}

// Whether the process may delete the file at `path`, as Windows judges at the open of a handle
// that asks to: a file of a folder that the process may not change it may not.
bool mayDelete(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

// The next entry of the search into `found`; false at the end.
bool nextEntry(tSearch& search, WIN32_FIND_DATAW& found) {
  errno = 0;
  dirent* entry = readdir(search.folder);
  if (!entry) {
    if (errno) return failed(false);
    SetLastError(ERROR_NO_MORE_FILES);
    return false;
  }
  found.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
  int units = MultiByteToWideChar(CP_UTF8, 0, entry->d_name, -1, found.cFileName, MAX_PATH);
  if (units == 0) found.cFileName[0] = 0;  // a name too long for the record reads as empty
  return true;
}

}  // namespace
}  // namespace platform

using namespace platform;

extern "C" {

// The share rule that the host keeps is a lock of the file: exclusive for a handle that shares
// nothing, which is refused at once while another holds the file, shared for one that writes,
// which waits while a handle that shares nothing holds it. Windows opens and locks in one step;
// here the holder of the lock waited for may delete or move the file meanwhile, and the name is
// then opened again.
HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share, void*, DWORD disposition,
                          DWORD flags, HANDLE) {
  std::string path;
  if (!utf8Of(name, path)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  bool folder = flags & FILE_FLAG_BACKUP_SEMANTICS;
  int lock = folder ? 0 : share == 0 ? LOCK_EX | LOCK_NB : access & GENERIC_WRITE ? LOCK_SH : 0;
  for (;;) {
    int descriptor = open(path.c_str(), openFlags(access, disposition, flags), 0644);
    if (descriptor < 0 && errno == EEXIST)  // CREATE_NEW's own error, not CreateDirectoryW's
      return SetLastError(ERROR_FILE_EXISTS), INVALID_HANDLE_VALUE;
    if (descriptor < 0) return failed(INVALID_HANDLE_VALUE);
    if ((access & DELETE) && !mayDelete(path)) {
      int error = errno;
      close(descriptor);
      errno = error;
      return failed(INVALID_HANDLE_VALUE);
    }
    if (lock && flock(descriptor, lock) != 0) {
      DWORD error = errno == EWOULDBLOCK ? ERROR_SHARING_VIOLATION : ERROR_GEN_FAILURE;
      close(descriptor);
      return SetLastError(error), INVALID_HANDLE_VALUE;
    }
    if (!lock || namesFile(path, descriptor))
      return new tFile(descriptor, flags & FILE_FLAG_DELETE_ON_CLOSE ? path : std::string());
    close(descriptor);
  }
}

BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD bytes, DWORD* read, void*) {
  ssize_t count = ::read(static_cast<tFile*>(file)->descriptor, buffer, bytes);
  if (count < 0) return failed(FALSE);
  if (read) *read = static_cast<DWORD>(count);
  return TRUE;
}

BOOL WINAPI WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* written, void*) {
  ssize_t count = ::write(static_cast<tFile*>(file)->descriptor, buffer, bytes);
  if (count < 0) return failed(FALSE);
  if (written) *written = static_cast<DWORD>(count);
  return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE file) {
  return fsync(static_cast<tFile*>(file)->descriptor) == 0 ? TRUE : failed(FALSE);
}

BOOL WINAPI GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
  struct stat status;
  if (fstat(static_cast<tFile*>(file)->descriptor, &status) != 0) return failed(FALSE);
  information->dwVolumeSerialNumber = static_cast<DWORD>(status.st_dev);
  information->nFileIndexHigh = static_cast<DWORD>(static_cast<uint64_t>(status.st_ino) >> 32);
  information->nFileIndexLow = static_cast<DWORD>(status.st_ino);
  return TRUE;
}

// rename() replaces an existing file in one step. Without MOVEFILE_REPLACE_EXISTING the move
// must not replace a file that another move puts there meanwhile, so the test for one and the
// move are one step too: renameat2's, or where the file system lacks it, a new link, which
// fails on an existing name, before the old name goes.
BOOL WINAPI MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  std::string source, target;
  if (!utf8Of(from, source) || !utf8Of(to, target))
    return SetLastError(ERROR_PATH_NOT_FOUND), FALSE;
  if (flags & MOVEFILE_REPLACE_EXISTING)
    return rename(source.c_str(), target.c_str()) == 0 ? TRUE : failed(FALSE);
  if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return TRUE;
  if (errno != EINVAL && errno != ENOSYS) return failed(FALSE);
  if (link(source.c_str(), target.c_str()) != 0) return failed(FALSE);
  unlink(source.c_str());
  return TRUE;
}

BOOL WINAPI DeleteFileW(LPCWSTR name) {
  std::string path;
  if (!utf8Of(name, path)) return SetLastError(ERROR_FILE_NOT_FOUND), FALSE;
  return unlink(path.c_str()) == 0 ? TRUE : failed(FALSE);
}

BOOL WINAPI CreateDirectoryW(LPCWSTR name, void*) {
  std::string path;
  if (!utf8Of(name, path)) return SetLastError(ERROR_PATH_NOT_FOUND), FALSE;
  return mkdir(path.c_str(), 0755) == 0 ? TRUE : failed(FALSE);
}

DWORD WINAPI GetFileAttributesW(LPCWSTR name) {
  std::string path;
  struct stat status;
  if (!utf8Of(name, path)) return SetLastError(ERROR_PATH_NOT_FOUND), INVALID_FILE_ATTRIBUTES;
  if (stat(path.c_str(), &status) != 0) return failed(INVALID_FILE_ATTRIBUTES);
  return S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL WINAPI GetFileAttributesExW(LPCWSTR name, GET_FILEEX_INFO_LEVELS, void* data) {
  std::string path;
  struct stat status;
  if (!utf8Of(name, path)) return SetLastError(ERROR_PATH_NOT_FOUND), FALSE;
  if (stat(path.c_str(), &status) != 0) return failed(FALSE);
  // In Windows' units: 100 ns from 1601 on.
  uint64_t written =
      (static_cast<uint64_t>(status.st_mtim.tv_sec) + 11'644'473'600u) * 10'000'000u +
      static_cast<uint64_t>(status.st_mtim.tv_nsec) / 100;
  auto& attributes = *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(data);
  attributes.dwFileAttributes =
      S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  attributes.ftLastWriteTime = {static_cast<DWORD>(written), static_cast<DWORD>(written >> 32)};
  return TRUE;
}

HANDLE WINAPI FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found) {
  std::string path;
  if (!utf8Of(pattern, path) || path.size() < 2 || path.compare(path.size() - 2, 2, "/*") != 0) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  path.resize(path.size() - 2);
  DIR* folder = opendir(path.c_str());
  if (!folder) return failed(INVALID_HANDLE_VALUE);
  auto* search = new tSearch(folder);
  if (nextEntry(*search, *found)) return search;
  delete search;
  return INVALID_HANDLE_VALUE;
}

BOOL WINAPI FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found) {
  return nextEntry(*static_cast<tSearch*>(search), *found) ? TRUE : FALSE;
}

BOOL WINAPI FindClose(HANDLE search) {
  delete static_cast<tSearch*>(search);
  return TRUE;
}

DWORD WINAPI GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
  std::string key;
  const char* value = utf8Of(name, key) ? std::getenv(key.c_str()) : nullptr;
  if (!value) return SetLastError(ERROR_ENVVAR_NOT_FOUND), 0;
  int needed = MultiByteToWideChar(CP_UTF8, 0, value, -1, nullptr, 0);
  if (needed <= 0) return 0;
  if (static_cast<DWORD>(needed) > size) return static_cast<DWORD>(needed);
  MultiByteToWideChar(CP_UTF8, 0, value, -1, buffer, static_cast<int>(size));
  return static_cast<DWORD>(needed - 1);
}

BOOL WINAPI SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value) {
  std::string key, text;
  if (!utf8Of(name, key) || key.empty() || key.find('=') != std::string::npos ||
      (value && !utf8Of(value, text)))
    return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
  int result = value ? setenv(key.c_str(), text.c_str(), 1) : unsetenv(key.c_str());
  return result == 0 ? TRUE : failed(FALSE);
}

}  // extern "C"
