// The calls that take no task lock (creating, loading, clearing and controlling a task, asking
// whether it is done, its INI text, logging, the buffer configuration, and a watchdog's control
// and expiration states), each against every call that changes the same task on another thread:
// a channel creation, a Set, a start and stop, a clear, a device reset, and the same call. Each
// call works or answers an error code; nothing crashes, and the sanitizer builds see no race.
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "fixture.h"
#include "ulvix_attributes.h"

namespace {

using std::chrono::steady_clock;
using testing_support::spinAtRandom;

// The task that both threads work on: the task of the round, or the last that a call which makes
// tasks has made, which clears the one it replaces.
struct tShared {
  std::atomic<TaskHandle> task{nullptr};
  void replace(TaskHandle made) { UlvixClearTask(task.exchange(made)); }
};

// An analog input on Sim1/in0, so that a reset of Sim1 reaches it.
TaskHandle inputTask() {
  TaskHandle task = nullptr;
  UlvixCreateTask("", &task);
  UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10, 10, Ulvix_Val_Volts,
                           nullptr);
  return task;
}

TaskHandle watchdogTask() {
  TaskHandle task = nullptr;
  UlvixCreateWatchdogTimerTaskEx("Sim1", "", &task, 10);
  return task;
}

// The task that a creation gives, or nullptr.
template <class Create>
TaskHandle made(Create create) {
  TaskHandle task = nullptr;
  create(&task);
  return task;
}

// Line `k` of the 64 digital lines of Sim1, so that each call of a round names a new one.
std::string digitalLine(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "Sim1/port%d/line%d", k / 32 % 2, k % 32);
  return name;
}

std::string numbered(const char* format, int k) {
  char name[32];
  std::snprintf(name, sizeof name, format, k);
  return name;
}

// One call that takes no task lock, made with the number of the call in the round on the task
// that `make` gives the round; without `call`, the call is `make`, each call a new task.
struct tUnlocked {
  const char* name;
  TaskHandle (*make)();
  void (*call)(TaskHandle task, int k);

  void callOnce(tShared& shared, int k) const {
    if (call) return call(shared.task, k);
    shared.replace(make());
  }
};

const tUnlocked kUnlocked[] = {
    {"UlvixCreateTask, UlvixClearTask",
     [] { return made([](TaskHandle* task) { UlvixCreateTask("", task); }); }, nullptr},
    {"UlvixLoadTask",
     [] { return made([](TaskHandle* task) { UlvixLoadTask("unlocked", task); }); }, nullptr},
    {"UlvixCreateWatchdogTimerTask",
     [] {
       return made([](TaskHandle* task) {
         UlvixCreateWatchdogTimerTask("Sim1", "", task, 10, "Sim1/port0/line0:3", Ulvix_Val_Low,
                                      "Sim1/port1/line7", Ulvix_Val_High, nullptr);
       });
     },
     nullptr},
    {"UlvixSwitchCreateScanList",
     [] {
       return made([](TaskHandle* task) {
         UlvixSwitchCreateScanList("SimSwitch1/r0->SimSwitch1/c0", task);
       });
     },
     nullptr},
    {"UlvixStartTask, UlvixStopTask", inputTask,
     [](TaskHandle task, int) {
       UlvixStartTask(task);
       UlvixStopTask(task);
     }},
    {"UlvixTaskControl", inputTask,
     [](TaskHandle task, int k) {
       constexpr int32 actions[] = {Ulvix_Val_Task_Verify, Ulvix_Val_Task_Commit,
                                    Ulvix_Val_Task_Reserve, Ulvix_Val_Task_Unreserve,
                                    Ulvix_Val_Task_Abort};
       UlvixTaskControl(task, actions[k % 5]);
     }},
    {"UlvixIsTaskDone", inputTask,
     [](TaskHandle task, int) {
       bool32 done = 0;
       UlvixIsTaskDone(task, &done);
     }},
    {"UlvixGetTaskAsINI", inputTask,
     [](TaskHandle task, int) {
       int32 size = UlvixGetTaskAsINI(nullptr, &task, nullptr, 0);
       std::vector<UlvixWideChar> text(size > 0 ? size + 4096 : 1);
       UlvixGetTaskAsINI(nullptr, &task, text.data(), static_cast<uInt32>(text.size()));
     }},
    {"UlvixConfigureLogging", inputTask,
     [](TaskHandle task, int k) {
       UlvixConfigureLogging(task, numbered("unlocked%d.log", k).c_str(), Ulvix_Val_LogOff, "group",
                             Ulvix_Val_LogOpenOrCreate);
     }},
    {"UlvixStartNewFile", inputTask,
     [](TaskHandle task, int k) {
       UlvixStartNewFile(task, numbered("unlocked%d.log", k).c_str());
     }},
    {"UlvixCfgInputBuffer", inputTask,
     [](TaskHandle task, int k) { UlvixCfgInputBuffer(task, 1000 + k); }},
    {"UlvixCfgOutputBuffer", inputTask,
     [](TaskHandle task, int k) { UlvixCfgOutputBuffer(task, 1000 + k); }},
    {"UlvixCfgWatchdogDOExpirStates", watchdogTask,
     [](TaskHandle task, int k) {
       const int32 states[] = {Ulvix_Val_Low};
       UlvixCfgWatchdogDOExpirStates(task, digitalLine(k).c_str(), states, 1);
     }},
    {"UlvixCfgWatchdogAOExpirStates", watchdogTask,
     [](TaskHandle task, int k) {
       const float64 states[] = {1.5};
       const int32 types[] = {Ulvix_Val_Voltage};
       UlvixCfgWatchdogAOExpirStates(task, numbered("Sim1/out%d", k % 4).c_str(), states, types, 1);
     }},
    {"UlvixCfgWatchdogCOExpirStates", watchdogTask,
     [](TaskHandle task, int k) {
       const int32 states[] = {Ulvix_Val_NoChange};
       UlvixCfgWatchdogCOExpirStates(task, numbered("Sim1/ctr%d", k % 4).c_str(), states, 1);
     }},
    {"UlvixControlWatchdogTask", watchdogTask,
     [](TaskHandle task, int k) {
       UlvixControlWatchdogTask(task, k % 2 ? Ulvix_Val_ResetTimer : Ulvix_Val_ClearExpiration);
     }},
};

// What the other thread does to the task again and again, `k` counting its calls.
struct tCounterpart {
  const char* name;
  void (*act)(const tUnlocked& unlocked, tShared& shared, int k, std::mt19937& random);
};

const tCounterpart kCounterparts[] = {
    {"channel creation",
     [](const tUnlocked&, tShared& shared, int k, std::mt19937&) {
       UlvixCreateAIVoltageChan(shared.task, numbered("Sim1/in%d", 1 + k % 27).c_str(), "",
                                Ulvix_Val_Cfg_Default, -10, 10, Ulvix_Val_Volts, nullptr);
     }},
    {"a Set",
     [](const tUnlocked&, tShared& shared, int k, std::mt19937&) {
       UlvixSetWatchdogDOExpirState(shared.task, digitalLine(63 - k % 64).c_str(), Ulvix_Val_High);
       UlvixSetAIMax(shared.task, "", k % 2 ? 5.0 : 10.0);
     }},
    {"a start and stop",
     [](const tUnlocked&, tShared& shared, int, std::mt19937&) {
       UlvixStartTask(shared.task);
       UlvixStopTask(shared.task);
     }},
    {"a clear",
     [](const tUnlocked&, tShared& shared, int, std::mt19937& random) {
       static thread_local TaskHandle cleared = nullptr;
       TaskHandle task = shared.task;
       if (!task || task == cleared) return std::this_thread::yield();
       spinAtRandom(random, 100);
       UlvixClearTask(task);
       cleared = task;
     }},
    {"a device reset",
     [](const tUnlocked&, tShared&, int, std::mt19937&) { UlvixResetDevice("Sim1"); }},
    // As two threads configure one watchdog's expiration states, each on lines of its own.
    {"the same call", [](const tUnlocked& unlocked, tShared& shared, int k,
                         std::mt19937&) { unlocked.callOnce(shared, 32 + k % 32); }},
};

// The saved task that UlvixLoadTask loads.
class UnlockedCalls : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    TaskHandle task = inputTask();
    ASSERT_EQ(UlvixSaveTask(task, "unlocked", "", Ulvix_Val_Save_Overwrite), 0)
        << testing_support::lastErrorText();
    UlvixClearTask(task);
  }
  static void TearDownTestSuite() { UlvixDeleteSavedTask("unlocked"); }
};

TEST_F(UnlockedCalls, HoldAgainstEveryChangeOfTheirTaskOnAnotherThread) {
  // Calls of each pair: bounded in time, with a floor, for the emulated build is slow.
  constexpr int kCalls = 3000, kLeastCalls = 300, kCallsPerTask = 16;
  for (const tUnlocked& unlocked : kUnlocked)
    for (const tCounterpart& counterpart : kCounterparts) {
      SCOPED_TRACE(std::string(unlocked.name) + " against " + counterpart.name);
      tShared shared;
      std::atomic<bool> acting = true;
      std::thread other([&] {
        std::mt19937 random(20261229u);
        for (int k = 0; acting; ++k) counterpart.act(unlocked, shared, k, random);
      });
      auto until = steady_clock::now() + std::chrono::seconds(2);
      int calls = 0;
      while (calls < kCalls && (steady_clock::now() < until || calls < kLeastCalls)) {
        if (unlocked.call) shared.task = unlocked.make();
        for (int k = 0; k < kCallsPerTask; ++k, ++calls) unlocked.callOnce(shared, k);
        shared.replace(nullptr);
      }
      acting = false;
      other.join();
      std::printf("%s against %s: %d calls\n", unlocked.name, counterpart.name, calls);
    }
}

}  // namespace
