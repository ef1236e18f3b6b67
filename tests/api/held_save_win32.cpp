// The held save's process in the win32 build: created with its standard output on a pipe, ended
// with TerminateProcess.
#include <windows.h>

#include "api/held_save.h"
#include "gtest/gtest.h"

namespace testing_support {

tHeldSave::tHeldSave(const std::string& name) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  EXPECT_TRUE(CreatePipe(&read, &write, &inherited, 0));
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = write;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // Found beside this program, where the build puts both.
  std::string command = QOZKA_INTERRUPTED_SAVE " save \"" + name + "\"";
  PROCESS_INFORMATION created{};
  EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &created))
      << GetLastError();
  CloseHandle(write);
  if (created.hProcess) {
    CloseHandle(created.hThread);
    process_ = created.hProcess;
  }
  std::string line;
  char unit = 0;
  DWORD got = 0;
  while (line.size() < 16 && ReadFile(read, &unit, 1, &got, nullptr) && got == 1 && unit != '\n')
    line += unit;
  CloseHandle(read);
  EXPECT_TRUE(saysStopped(line)) << "the save did not stop before its replace";
}

void tHeldSave::kill() {
  if (!process_) return;
  EXPECT_TRUE(TerminateProcess(process_, 9));
  EXPECT_EQ(WaitForSingleObject(process_, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  EXPECT_EQ(code, 9u) << "the saving process ended before it was killed";
  CloseHandle(process_);
  process_ = nullptr;
}

}  // namespace testing_support
