// A saved object's file that the process may not delete, in the win32 build, where the file's
// read-only attribute makes one, as a folder that the process may not change does for every file
// in it: its delete answers -300068 at once, and not -300070 after waiting for a program that
// holds the file; its report names the object and the folder, and the file stays, loading.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

TEST(UndeletableFile, ADeleteIsRefusedAtOnceNamingTheFolderAndTheFileStays) {
  const char* folder = std::getenv("QOULV_DATA_DIR");
  ASSERT_NE(folder, nullptr);
  const std::string file = std::string(folder) + "/task-fest.ini";
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("Fest", &task), 0);
  ASSERT_EQ(UlvixSaveTask(task, nullptr, "", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  int32 deleted = UlvixDeleteSavedTask("Fest");
  std::string report = lastErrorText();
  char author[8] = "?";
  int32 read = UlvixGetPersistedTaskAuthor("Fest", author, sizeof author);
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(deleted, -300068) << report;
  EXPECT_NE(report.find("Saved Object: Fest\n"), std::string::npos) << report;
  EXPECT_NE(report.find(std::string("File Path: ") + folder + "\n"), std::string::npos) << report;
  EXPECT_EQ(read, 0) << lastErrorText();
  EXPECT_EQ(UlvixDeleteSavedTask("Fest"), 0) << lastErrorText();
  UlvixClearTask(task);
}

}  // namespace
