// Threads on the store of saved objects at once: at a data folder's first use in the process, and
// a delete against saves of the same name.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "platform/win32.h"
#include "qo/seam.h"

namespace {

namespace fs = std::filesystem;
using testing_support::lastErrorText;
using testing_support::startJournal;
using testing_support::waitForOperation;

void useDataFolder(const std::u16string& folder) {
  ASSERT_TRUE(SetEnvironmentVariableW(platform::asWCHAR(u"QOULV_DATA_DIR"),
                                      platform::asWCHAR(folder.c_str())));
}

// Runs both at once, as nearly as two threads start.
template <class First, class Second>
void together(First first, Second second) {
  std::atomic<int> ready{0};
  auto start = [&] {
    ready.fetch_add(1);
    while (ready.load() < 2) std::this_thread::yield();
  };
  std::thread other([&] { start(), second(); });
  start();
  first();
  other.join();
}

// No call sees a folder before its first use in the process has ended: a thread that asks for
// an object of an earlier version's file once another's listing has begun to move the folder's
// earlier files finds it, in each of a series of folders new to the process.
TEST(SavedThreads, NoCallSeesAFolderBeforeItsFirstUseHasEnded) {
  const fs::path home = std::getenv("QOULV_DATA_DIR");
  constexpr int kFolders = 2000, kEarlierFiles = 8;
  int missed = 0;
  for (int k = 0; k < kFolders; ++k) {
    const fs::path folder = home.parent_path() / ("threads-first-use-" + std::to_string(k));
    fs::create_directories(folder);
    for (char digit = '0'; digit < '0' + kEarlierFiles; ++digit)
      std::ofstream(folder / (u"task-pr\u00FCfung" + std::u16string(1, digit) + u".ini"))
          << "[saved]\nname = \"Pr\xC3\xBC"
             "fung"
          << digit << "\"\nauthor = \"old\"\n";
    useDataFolder(folder.u16string());
    char author[8] = "";
    int32 asked = 0;
    startJournal();
    together([] { UlvixGetSysTasks(nullptr, 0); },
             [&] {
               waitForOperation("readSavedObject");  // the listing's first use has begun
               asked = UlvixGetPersistedTaskAuthor("Prüfung7", author, sizeof author);
             });
    nQOSEAM100::reset();
    if (asked != 0) ++missed;
    useDataFolder(home.u16string());
    fs::remove_all(folder);
  }
  EXPECT_EQ(missed, 0) << "of " << kFolders;
}

// A delete that removed the version it found answers 0, though saves of the same name go on and
// give the name a version of their own at once.
TEST(SavedThreads, ADeleteAgainstSavesOfTheSameNameAnswersAtOnce) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            0);
  constexpr int kDeletes = 2000, kSavers = 4;
  std::atomic<bool> deleting{true};
  std::atomic<int> saves{0}, saveFailed{0};
  std::vector<std::thread> savers;
  for (int k = 0; k < kSavers; ++k)
    savers.emplace_back([&] {
      while (deleting) {
        if (UlvixSaveTask(task, "Wettlauf", "", Ulvix_Val_Save_Overwrite) != 0) ++saveFailed;
        saves.fetch_add(1);
      }
    });
  int removed = 0, failed = 0;
  for (int k = 0, seen = 0; k < kDeletes && failed == 0; ++k) {
    while (saves.load() == seen) std::this_thread::yield();  // a version to delete
    seen = saves.load();
    int32 code = UlvixDeleteSavedTask("Wettlauf");
    if (code == 0)
      ++removed;
    else if (code != -300064)
      ++failed, ADD_FAILURE() << "delete " << k << ": " << code << " " << lastErrorText();
  }
  deleting = false;
  for (std::thread& saver : savers) saver.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(saveFailed, 0);
  EXPECT_GT(removed, 0);
  std::printf("%d of %d deletes removed a version\n", removed, kDeletes);
  UlvixDeleteSavedTask("Wettlauf");
  UlvixClearTask(task);
}

}  // namespace
