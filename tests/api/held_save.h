// A process saving a task, stopped inside the save, between writing its new file and moving it
// in place (tests/c/interrupted_save.c), for the tests that kill it there. Each build starts and
// kills it in its own way: held_save_host.cpp, held_save_win32.cpp.
#pragma once

#include <string>

namespace testing_support {

class tHeldSave {
 public:
  // Starts the process saving the task as `name`, and returns once it says that it stopped.
  explicit tHeldSave(const std::string& name);
  ~tHeldSave() { kill(); }
  tHeldSave(const tHeldSave&) = delete;
  tHeldSave& operator=(const tHeldSave&) = delete;
  // Kills the process, and returns once it has ended.
  void kill();

 private:
  void* process_ = nullptr;
};

// The line that the process writes once it has stopped inside the save.
inline bool saysStopped(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line == "replacing";
}

}  // namespace testing_support
