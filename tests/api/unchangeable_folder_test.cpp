// A data folder that the process may not change, as for a user without write access to it or on
// a read-only mount, which the program's own system calls stand for (api/disk_calls.h): the
// process of the administrator that runs the tests may change every folder.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "api/disk_calls.h"
#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// A delete answers -300068 at once, and not -300070 after waiting for a program that holds the
// file: its report names the object and the folder, and the file stays, loading as before.
TEST(UnchangeableFolder, ADeleteIsRefusedAtOnceNamingTheFolderAndTheFileStays) {
  const char* folder = std::getenv("QOULV_DATA_DIR");
  ASSERT_NE(folder, nullptr);
  const std::filesystem::path file = std::filesystem::path(folder) / "task-fest.ini";
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("Fest", &task), 0);
  ASSERT_EQ(UlvixSaveTask(task, nullptr, "", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
  for (int error : {EACCES, EROFS}) {
    SCOPED_TRACE(error);
    testing_support::refuseChangesTo(folder, error);
    int32 deleted = UlvixDeleteSavedTask("Fest");
    std::string report = lastErrorText();
    testing_support::refuseChangesTo("", 0);
    EXPECT_EQ(deleted, -300068) << report;
    EXPECT_NE(report.find("Saved Object: Fest\n"), std::string::npos) << report;
    EXPECT_NE(report.find(std::string("File Path: ") + folder + "\n"), std::string::npos) << report;
    EXPECT_TRUE(std::filesystem::exists(file));
    char author[8] = "?";
    EXPECT_EQ(UlvixGetPersistedTaskAuthor("Fest", author, sizeof author), 0) << lastErrorText();
  }
  EXPECT_EQ(UlvixDeleteSavedTask("Fest"), 0) << lastErrorText();
  UlvixClearTask(task);
}

}  // namespace
