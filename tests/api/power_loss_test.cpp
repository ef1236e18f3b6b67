// What a power loss keeps of a save or delete that has answered 0, on the host: the names in a
// folder reach the disk only when the folder itself is flushed, so each such call must flush the
// data folder after its last move or delete there, and the folder's parent after making it. The
// dynamic linker looks in the program first, so the calls that change a name and fsync, as the
// platform library makes them, are these, which note what they did and then do it; fsync refuses
// a folder's flush with the error a test sets, as file systems that take none do; and unlink and
// access refuse to change the folder that a test names (api/disk_calls.h).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "api/disk_calls.h"
#include "api/fixture.h"

namespace {

// One call: a name changed in the folder with that inode, or a folder flushed.
struct tDiskCall {
  bool flush;
  ino_t folder;
};

std::mutex journalLock;
std::vector<tDiskCall> journal;        // guarded by journalLock
std::atomic<int> folderFlushError{0};  // what fsync gives for a folder; 0 flushes it
std::mutex refusedLock;
std::string refusedFolder;  // guarded by refusedLock, as refusedError; empty refuses nothing
int refusedError = 0;

// The error with which a change to the folder is refused; 0 for a folder that may be changed.
int refusalOf(const std::string& folder) {
  std::error_code failed;
  std::string named = std::filesystem::weakly_canonical(folder, failed).string();
  std::lock_guard<std::mutex> hold(refusedLock);
  return !refusedFolder.empty() && named == refusedFolder ? refusedError : 0;
}

std::string folderOf(const char* path) {
  std::string folder(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  size_t slash = folder.find_last_of('/');
  return slash == std::string::npos ? "." : folder.substr(0, slash ? slash : 1);
}

ino_t inodeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

void noteNameChange(const char* path) {
  ino_t folder = inodeOf(folderOf(path));
  std::lock_guard<std::mutex> hold(journalLock);
  journal.push_back({false, folder});
}

template <class T>
T real(const char* name) {
  return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The program is built with hidden symbols; these stand for the system's, so they are seen.
extern "C" {

[[gnu::visibility("default")]] int rename(const char* from, const char* to) {
  int result = real<int (*)(const char*, const char*)>("rename")(from, to);
  if (result == 0) noteNameChange(to);
  return result;
}

[[gnu::visibility("default")]] int renameat2(int fromFolder, const char* from, int toFolder,
                                             const char* to, unsigned flags) {
  int result = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
      fromFolder, from, toFolder, to, flags);
  if (result == 0) noteNameChange(to);
  return result;
}

[[gnu::visibility("default")]] int link(const char* from, const char* to) {
  int result = real<int (*)(const char*, const char*)>("link")(from, to);
  if (result == 0) noteNameChange(to);
  return result;
}

[[gnu::visibility("default")]] int unlink(const char* path) {
  if (int error = refusalOf(folderOf(path))) {
    errno = error;
    return -1;
  }
  int result = real<int (*)(const char*)>("unlink")(path);
  if (result == 0) noteNameChange(path);
  return result;
}

[[gnu::visibility("default")]] int mkdir(const char* path, mode_t mode) {
  int result = real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
  if (result == 0) noteNameChange(path);
  return result;
}

[[gnu::visibility("default")]] int access(const char* path, int mode) {
  if (int error = (mode & W_OK) ? refusalOf(path) : 0) {
    errno = error;
    return -1;
  }
  return faccessat(AT_FDCWD, path, mode, 0);
}

[[gnu::visibility("default")]] int fsync(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    if (int error = folderFlushError.load()) {
      errno = error;
      return -1;
    }
    std::lock_guard<std::mutex> hold(journalLock);
    journal.push_back({true, status.st_ino});
  }
  return real<int (*)(int)>("fsync")(descriptor);
}

}  // extern "C"

void testing_support::refuseChangesTo(const std::string& folder, int error) {
  std::error_code failed;
  std::string named =
      folder.empty() ? "" : std::filesystem::weakly_canonical(folder, failed).string();
  std::lock_guard<std::mutex> hold(refusedLock);
  refusedFolder = named;
  refusedError = error;
}

namespace {

// Whether, of the calls since `from`, a name changed in the folder and the folder was flushed
// after the last such change.
bool flushedAfterLastChange(size_t from, ino_t folder) {
  std::lock_guard<std::mutex> hold(journalLock);
  bool changed = false, flushed = false;
  for (size_t at = from; at < journal.size(); ++at) {
    if (journal[at].folder != folder) continue;
    changed = changed || !journal[at].flush;
    flushed = journal[at].flush ? changed : false;
  }
  return changed && flushed;
}

size_t journalSize() {
  std::lock_guard<std::mutex> hold(journalLock);
  return journal.size();
}

// A new save, a replacing save and a delete each put their change of the folder on the disk
// before they answer 0.
TEST(PowerLoss, AnAnsweredSaveOrDeleteIsOnTheDisk) {
  const char* folder = std::getenv("QOULV_DATA_DIR");
  ASSERT_NE(folder, nullptr);
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("Dauer", &task), 0);
  UlvixDeleteSavedTask("Dauer");
  ino_t inode = inodeOf(folder);
  ASSERT_NE(inode, 0u);
  struct {
    const char* call;
    int32 (*run)(TaskHandle);
  } const calls[] = {
      {"new save", [](TaskHandle t) { return UlvixSaveTask(t, nullptr, "", 0); }},
      {"replacing save",
       [](TaskHandle t) { return UlvixSaveTask(t, nullptr, "", Ulvix_Val_Save_Overwrite); }},
      {"delete", [](TaskHandle) { return UlvixDeleteSavedTask("Dauer"); }},
  };
  for (const auto& each : calls) {
    size_t from = journalSize();
    ASSERT_EQ(each.run(task), 0) << each.call;
    EXPECT_TRUE(flushedAfterLastChange(from, inode)) << each.call;
  }
  UlvixClearTask(task);
}

// A folder beside the process's data folder that no call has used yet.
std::filesystem::path freshFolder(const char* name) {
  std::filesystem::path folder = std::filesystem::path(std::getenv("QOULV_DATA_DIR")) / ".." / name;
  std::filesystem::remove_all(folder);
  return folder;
}

// The first save into a data folder that does not exist yet makes the folder, whose name is on
// the disk only once its parent is flushed, however the folder is written; the first use of a
// folder holding a file of an earlier version moves it to its name of today, which is on the disk
// only once the folder is flushed.
TEST(PowerLoss, ANewDataFolderAndTheMovesOfEarlierFilesAreOnTheDisk) {
  const std::string kept = std::getenv("QOULV_DATA_DIR");
  std::filesystem::path made = freshFolder("powerloss-made"),
                        earlier = freshFolder("powerloss-old");
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("Prüfung", &task), 0);
  for (const char* trailing : {"", "/", "//"}) {
    SCOPED_TRACE(trailing);
    std::filesystem::remove_all(made);
    ino_t parent = inodeOf(made.parent_path());
    setenv("QOULV_DATA_DIR", (made.string() + trailing).c_str(), 1);
    size_t from = journalSize();
    EXPECT_EQ(UlvixSaveTask(task, nullptr, "", 0), 0) << testing_support::lastErrorText();
    EXPECT_TRUE(flushedAfterLastChange(from, parent)) << "the folder made";
    EXPECT_TRUE(std::filesystem::exists(made / "task-pr%u00FCfung.ini"));
  }

  std::filesystem::create_directory(earlier);
  std::filesystem::rename(made / "task-pr%u00FCfung.ini", earlier / "task-pr\u00FCfung.ini");
  setenv("QOULV_DATA_DIR", earlier.c_str(), 1);
  size_t from = journalSize();
  char author[8] = "?";
  EXPECT_EQ(UlvixGetPersistedTaskAuthor("Prüfung", author, sizeof author), 0);
  EXPECT_TRUE(std::filesystem::exists(earlier / "task-pr%u00FCfung.ini"));
  EXPECT_TRUE(flushedAfterLastChange(from, inodeOf(earlier))) << "the earlier file moved";
  setenv("QOULV_DATA_DIR", kept.c_str(), 1);
  UlvixClearTask(task);
}

// A file system that takes no folder flush refuses it with EINVAL or ENOTSUP: a save and a delete
// are then as durable as that file system makes them, and answer 0. Any other failure of the flush
// comes after the move, so the call says what did happen.
TEST(PowerLoss, AFolderFlushThatTheFileSystemDoesNotTakeIsNoFailure) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("Flush", &task), 0);
  const struct {
    int error;
    int32 code;
  } rows[] = {{EINVAL, 0}, {ENOTSUP, 0}, {EIO, -300068}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.error);
    UlvixDeleteSavedTask("Flush");
    folderFlushError = row.error;
    EXPECT_EQ(UlvixSaveTask(task, nullptr, "", Ulvix_Val_Save_Overwrite), row.code);
    EXPECT_EQ(UlvixSaveTask(task, nullptr, "", Ulvix_Val_Save_Overwrite), row.code);
    EXPECT_EQ(UlvixDeleteSavedTask("Flush"), row.code);
    folderFlushError = 0;
    EXPECT_EQ(UlvixDeleteSavedTask("Flush"), -300064) << "the delete took effect";
  }
  UlvixClearTask(task);
}

}  // namespace
