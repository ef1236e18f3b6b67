// Saves killed between writing their files and moving them in place, in other processes: until
// they die their files are in use and stay; after, a save or load of the object finds it as it
// was, and the next listing of the data folder deletes them.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "api/held_save.h"
#include "fixture.h"

namespace {

using testing_support::lastErrorText;
using testing_support::tHeldSave;

// The files of the data folder that saves of the object left before their replace.
size_t leftoversOf(const std::string& file) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::getenv("QOULV_DATA_DIR"))) {
    std::u8string units = entry.path().filename().u8string();
    std::string name(units.begin(), units.end());
    count += name.starts_with(file + ".") && name.ends_with(".new");
  }
  return count;
}

class InterruptedSave : public testing_support::Tasks {
 protected:
  void TearDown() override {
    Tasks::TearDown();
    UlvixDeleteSavedTask("Abbruch");
  }
  // The channels of the task saved as "Abbruch", loaded in this process.
  uInt32 savedChannels() {
    TaskHandle loaded = nullptr;
    EXPECT_EQ(UlvixLoadTask("Abbruch", &loaded), 0) << lastErrorText();
    uInt32 channels = 0;
    if (loaded) UlvixGetTaskNumChans(adopt(loaded), &channels);
    return channels;
  }
};

TEST_F(InterruptedSave, WhatAKilledSaveLeftGoesAtTheNextListing) {
  TaskHandle task = inputTask("Sim1/in0");
  auto load = [this] { return savedChannels() == 1 ? 0 : -1; };
  auto save = [task] { return UlvixSaveTask(task, "Abbruch", "", Ulvix_Val_Save_Overwrite); };
  for (const auto& next : {std::function<int32()>(load), std::function<int32()>(save)}) {
    ASSERT_EQ(UlvixSaveTask(task, "Abbruch", "", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
    // Two at once, whose threads may have the same ID and so start from the same file name.
    tHeldSave first("Abbruch"), second("Abbruch");
    ASSERT_EQ(leftoversOf("task-abbruch.ini"), 2u);
    EXPECT_EQ(savedChannels(), 1u);
    EXPECT_GT(UlvixGetSysTasks(nullptr, 0), 0);
    EXPECT_EQ(leftoversOf("task-abbruch.ini"), 2u) << "a save in progress lost its file";
    first.kill();
    second.kill();
    EXPECT_EQ(next(), 0) << lastErrorText();
    EXPECT_GT(UlvixGetSysTasks(nullptr, 0), 0);
    EXPECT_EQ(leftoversOf("task-abbruch.ini"), 0u);
    EXPECT_EQ(savedChannels(), 1u);
  }
}

}  // namespace
