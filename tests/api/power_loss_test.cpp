// What a power loss keeps of a save or delete that has answered 0, on the host: the names in a
// folder reach the disk only when the folder itself is flushed, so each such call must flush the
// data folder after its last move or delete there. The dynamic linker looks in the program first,
// so the calls that change a name and fsync, as the platform library makes them, are these,
// which note what they did and then do it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "ulvix.h"

namespace {

// One call: a name changed in the folder with that inode, or a folder flushed.
struct tDiskCall {
  bool flush;
  ino_t folder;
};

std::mutex journalLock;
std::vector<tDiskCall> journal;  // guarded by journalLock

ino_t inodeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

void noteNameChange(const char* path) {
  std::string folder(path);
  folder.resize(folder.find_last_of('/') == std::string::npos ? 0 : folder.find_last_of('/'));
  std::lock_guard<std::mutex> hold(journalLock);
  journal.push_back({false, inodeOf(folder.empty() ? "." : folder)});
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
  int result = real<int (*)(const char*)>("unlink")(path);
  if (result == 0) noteNameChange(path);
  return result;
}

[[gnu::visibility("default")]] int fsync(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    std::lock_guard<std::mutex> hold(journalLock);
    journal.push_back({true, status.st_ino});
  }
  return real<int (*)(int)>("fsync")(descriptor);
}

}  // extern "C"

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

}  // namespace
