// The held save's process on the host: spawned with its standard output on a pipe, killed with
// SIGKILL.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "api/held_save.h"
#include "gtest/gtest.h"

extern char** environ;

namespace testing_support {

tHeldSave::tHeldSave(const std::string& name) {
  int pipe[2];
  EXPECT_EQ(::pipe(pipe), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  char program[] = QOZKA_INTERRUPTED_SAVE, save[] = "save";
  std::string object = name;
  char* arguments[] = {program, save, object.data(), nullptr};
  pid_t child = 0;
  EXPECT_EQ(posix_spawn(&child, program, &actions, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  process_ = reinterpret_cast<void*>(static_cast<intptr_t>(child));
  FILE* out = fdopen(pipe[0], "r");
  char line[16] = "";
  EXPECT_TRUE(std::fgets(line, sizeof line, out) && saysStopped(line))
      << "the save did not stop before its replace";
  std::fclose(out);
}

void tHeldSave::kill() {
  auto child = static_cast<pid_t>(reinterpret_cast<intptr_t>(process_));
  if (child == 0) return;
  ::kill(child, SIGKILL);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the saving process ended before it was killed";
  process_ = nullptr;
}

}  // namespace testing_support
