// The three forms a task is saved in, each loaded back as a task of its own: the file of a
// saved task, the text of UlvixInternalSaveTaskToString and the INI text.
#pragma once

#include <array>
#include <string>

#include "api/fixture.h"
#include "platform/win32.h"

namespace testing_support {

// A task's whole text form, which holds every attribute that was set.
inline std::string serialised(TaskHandle task) {
  int32 size = UlvixInternalSaveTaskToString(task, nullptr, 0, nullptr, 0);
  EXPECT_GT(size, 0) << lastErrorText();
  std::string text(size > 0 ? size : 1, '\0');
  EXPECT_EQ(UlvixInternalSaveTaskToString(task, nullptr, 0, text.data(), text.size()), 0);
  return text.c_str();
}

// The two exports that keep their decorated names, looked up as a caller must look them up.
struct tIniFunctions {
  using tCreate = int32(ULVIX_CALL*)(const UlvixWideChar*, const UlvixWideChar*, TaskHandle*);
  using tGet = int32(ULVIX_CALL*)(const UlvixWideChar*, TaskHandle*, UlvixWideChar*, uInt32);
  tIniFunctions() : library(LoadLibraryA(QOZKA_LIBRARY)) {
    create = reinterpret_cast<tCreate>(
        reinterpret_cast<void*>(GetProcAddress(library, "_UlvixCreateTaskFromINI@12")));
    get = reinterpret_cast<tGet>(
        reinterpret_cast<void*>(GetProcAddress(library, "_UlvixGetTaskAsINI@16")));
  }
  ~tIniFunctions() { FreeLibrary(library); }
  HMODULE library;
  tCreate create = nullptr;
  tGet get = nullptr;
};

// The task loaded back from its saved file, named `savedName`, from its text and from its INI
// text, in that order; NULL, with the test failed, where a form fails. The caller clears them.
inline std::array<TaskHandle, 3> loadedCopies(TaskHandle task, const char* savedName) {
  std::array<TaskHandle, 3> copies{};
  EXPECT_EQ(UlvixLoadTask(savedName, &copies[0]), 0) << lastErrorText();
  EXPECT_EQ(UlvixInternalCreateTaskFromString(serialised(task).c_str(), 0, "", &copies[1]), 0)
      << lastErrorText();
  tIniFunctions ini;
  int32 size = ini.get ? ini.get(nullptr, &task, nullptr, 0) : 0;
  std::basic_string<UlvixWideChar> text(size > 0 ? size : 1, u'\0');
  EXPECT_EQ(ini.get ? ini.get(nullptr, &task, text.data(), static_cast<uInt32>(text.size())) : -1,
            0);
  EXPECT_EQ(ini.create ? ini.create(text.c_str(), nullptr, &copies[2]) : -1, 0) << lastErrorText();
  return copies;
}

}  // namespace testing_support
