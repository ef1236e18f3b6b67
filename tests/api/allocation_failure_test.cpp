// Each allocation of a whole measurement, and of a save and a load, fails in turn: the first,
// then the second, and so on until a run needs fewer allocations than the one armed. Every call
// must then give -50352 or its right result, and a call that fails must leave the task and the
// data folder as it found them; the run must leave nothing allocated, no task locked and no file
// behind; and the same scenario must work again, unarmed, at once.
//
// Each run happens on a thread of its own and what it leaves is cleared from another, so that a
// task lock kept by a failed call shows as a hang, and the threads' own records (their last
// errors) are gone when the live allocations are counted.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "api/fixture.h"
#include "ulvix_attributes.h"

namespace {

using testing_support::lastErrorText;

constexpr int32 kOutOfMemory = -50352;
constexpr int32 kSavedTaskNotFound = -300064;
constexpr const char* kSavedName = "allocfailsaved";

std::string stateOf(const std::vector<TaskHandle>& tasks);

// One run of a scenario: the first failure, what the successful calls gave, and the tasks that
// are still to be cleared. The unarmed run that the others are held to also notes the state
// before each call, which a failed call must leave as it found it.
struct tRun {
  bool notesStates = false;
  std::vector<std::string> statesBefore;
  int32 failure = 0;
  std::string failedCall, error;
  std::vector<std::string> results;
  std::vector<TaskHandle> tasks;
  size_t calls = 0;

  void before() {
    if (notesStates) statesBefore.push_back(stateOf(tasks));
  }
  // False once a call has failed: the scenario goes no further.
  bool ok(int32 code, const char* call) {
    ++calls;
    if (code >= 0) return true;
    failure = code;
    failedCall = call;
    error = lastErrorText();
    return false;
  }
  void saw(const std::string& result) { results.push_back(result); }
  void saw(float64 value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    saw(text);
  }
  void cleared(TaskHandle task) { std::erase(tasks, task); }
};

#define CALL(run, function, ...) ((run).before(), (run).ok(function(__VA_ARGS__), #function))

bool made(tRun& run, TaskHandle task) {
  run.saw(task ? "a task" : "no task");
  run.tasks.push_back(task);
  return task != nullptr;
}

bool cleared(tRun& run, TaskHandle task) {
  if (!CALL(run, UlvixClearTask, task)) return false;
  run.cleared(task);
  return true;
}

bool textOf(tRun& run, TaskHandle task, int32(ULVIX_CALL* get)(TaskHandle, char[], uInt32),
            const char* call) {
  char text[256] = "";
  run.before();
  if (!run.ok(get(task, text, sizeof text), call)) return false;
  run.saw(text);
  return true;
}

// An input task of two channels on a finite sample clock, as both scenarios make it.
bool configured(tRun& run, TaskHandle& task, const char* name) {
  return CALL(run, UlvixCreateTask, name, &task) && made(run, task) &&
         CALL(run, UlvixCreateAIVoltageChan, task, "Sim1/in0:1", "", Ulvix_Val_Cfg_Default, -10, 10,
              Ulvix_Val_Volts, nullptr) &&
         CALL(run, UlvixCfgSampClkTiming, task, "", 10000, Ulvix_Val_RisingEdge,
              Ulvix_Val_FiniteSamples, 4);
}

// What a task shows of its configuration.
bool described(tRun& run, TaskHandle task) {
  uInt32 channels = 0;
  float64 rate = 0;
  if (!CALL(run, UlvixGetTaskNumChans, task, &channels)) return false;
  run.saw(channels);
  if (!CALL(run, UlvixGetSampClkRate, task, &rate)) return false;
  run.saw(rate);
  return textOf(run, task, UlvixGetTaskChannels, "UlvixGetTaskChannels");
}

void measurement(tRun& run) {
  TaskHandle task = nullptr;
  if (!configured(run, task, "allocfail") || !described(run, task) ||
      !CALL(run, UlvixStartTask, task))
    return;
  float64 data[8] = {};
  int32 read = -1;
  if (!CALL(run, UlvixReadAnalogF64, task, 4, 10.0, Ulvix_Val_GroupByChannel, data, 8, &read,
            nullptr))
    return;
  run.saw(read);
  for (float64 sample : data) run.saw(sample);
  if (CALL(run, UlvixStopTask, task)) cleared(run, task);
}

void saveAndLoad(tRun& run) {
  TaskHandle task = nullptr;
  if (!configured(run, task, "allocfail") ||
      !CALL(run, UlvixSaveTask, task, kSavedName, "a tester", Ulvix_Val_Save_Overwrite) ||
      !cleared(run, task))
    return;
  TaskHandle loaded = nullptr;
  if (!CALL(run, UlvixLoadTask, kSavedName, &loaded) || !made(run, loaded) ||
      !textOf(run, loaded, UlvixGetTaskName, "UlvixGetTaskName") || !described(run, loaded) ||
      !cleared(run, loaded))
    return;
  CALL(run, UlvixDeleteSavedTask, kSavedName);
}

// The files of the data folder, which the tests give the suite for itself alone.
std::vector<std::string> dataFiles() {
  std::vector<std::string> names;
  const char* folder = std::getenv("QOULV_DATA_DIR");
  std::error_code none;
  if (folder)
    for (const auto& entry : std::filesystem::directory_iterator(folder, none))
      names.push_back(entry.path().filename().string());
  return names;
}

// What the last task of the list shows of itself, and the files of the data folder.
std::string stateOf(const std::vector<TaskHandle>& tasks) {
  std::string state = "files:";
  for (const std::string& name : dataFiles()) state += " " + name;
  if (tasks.empty()) return state + "; no task";
  uInt32 channels = 0;
  float64 rate = 0;
  uInt64 samples = 0;
  char names[256] = "";
  UlvixGetTaskNumChans(tasks.back(), &channels);
  UlvixGetTaskChannels(tasks.back(), names, sizeof names);
  UlvixGetSampClkRate(tasks.back(), &rate);
  UlvixGetSampQuantSampPerChan(tasks.back(), &samples);
  return state + "; " + std::to_string(channels) + " channels (" + names + ") at " +
         std::to_string(rate) + " Hz, " + std::to_string(samples) + " samples";
}

// Runs the scenario on a thread of its own, with the nth allocation from its start failing
// (none for 0); `reached` tells whether the scenario came to that allocation.
tRun runOnThread(void (*scenario)(tRun&), uInt64 nth = 0, bool* reached = nullptr) {
  tRun run;
  run.notesStates = nth == 0;
  std::thread([&] {
    uInt64 before = nQOSEAM100::allocationCount();
    nQOSEAM100::failAllocation(nth);
    scenario(run);
    nQOSEAM100::reset();
    if (reached) *reached = nQOSEAM100::allocationCount() - before >= nth;
  }).join();
  return run;
}

// From a thread that is not the run's: notes the state that the run left, then clears the tasks
// it left and deletes its saved task. A clear takes no task lock, so a call that does comes
// first: it waits for ever on a lock that the run kept.
std::string clearLeftovers(const tRun& run, uInt64 nth) {
  std::string state;
  std::thread([&] {
    state = stateOf(run.tasks);
    for (TaskHandle task : run.tasks) {
      bool32 done = 0;
      EXPECT_EQ(UlvixIsTaskDone(task, &done), 0) << "allocation " << nth << ": " << lastErrorText();
      EXPECT_EQ(UlvixClearTask(task), 0) << "allocation " << nth << ": " << lastErrorText();
    }
    int32 deleted = UlvixDeleteSavedTask(kSavedName);
    EXPECT_TRUE(deleted == 0 || deleted == kSavedTaskNotFound)
        << "allocation " << nth << ": " << deleted << " " << lastErrorText();
  }).join();
  return state;
}

bool startsWith(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

void failEachAllocation(void (*scenario)(tRun&)) {
  // The first two runs also make what the framework keeps for the process once it is first
  // used, on the way to a success and on that to an error.
  const tRun expected = runOnThread(scenario);
  ASSERT_EQ(expected.failure, 0) << expected.failedCall << ": " << expected.error;
  ASSERT_TRUE(expected.tasks.empty());
  clearLeftovers(runOnThread(scenario, 1), 1);
  uInt64 nth = 1;
  for (bool reached = true; reached; ++nth) {
    uInt64 live = nQOSEAM100::liveAllocations();
    tRun run = runOnThread(scenario, nth, &reached);
    std::string left = clearLeftovers(run, nth);
    EXPECT_EQ(nQOSEAM100::liveAllocations(), live)
        << "allocation " << nth << " (" << run.failedCall << ") left memory behind";
    EXPECT_TRUE(run.failure == 0 || run.failure == kOutOfMemory)
        << "allocation " << nth << ": " << run.failedCall << " gave " << run.failure << "\n"
        << run.error;
    if (run.failure == 0) {
      EXPECT_EQ(run.results, expected.results)
          << "allocation " << nth << " failed unseen and changed a result";
    } else {
      EXPECT_TRUE(startsWith(expected.results, run.results))
          << "allocation " << nth << ": a call before " << run.failedCall << " gave a wrong result";
      EXPECT_EQ(left, expected.statesBefore.at(run.calls - 1))
          << "allocation " << nth << ": " << run.failedCall << " failed half done";
    }
    EXPECT_EQ(dataFiles(), std::vector<std::string>()) << "allocation " << nth;

    tRun again = runOnThread(scenario);
    EXPECT_EQ(again.failure, 0) << "after allocation " << nth << ": " << again.failedCall << "\n"
                                << again.error;
    EXPECT_EQ(again.results, expected.results) << "after allocation " << nth;
    clearLeftovers(again, nth);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GT(nth, 10u) << "the scenario made hardly any allocation";
}

TEST(AllocationFailure, EachAllocationOfAMeasurement) {
  failEachAllocation(measurement);
}

TEST(AllocationFailure, EachAllocationOfASaveAndALoad) {
  failEachAllocation(saveAndLoad);
}

int32 addInputs(TaskHandle task) {
  return UlvixCreateAIVoltageChan(task, "Sim1/in0:1", "", Ulvix_Val_Cfg_Default, -10, 10,
                                  Ulvix_Val_Volts, nullptr);
}

// A channel creation that gets no memory adds no channel, and leaves nothing on the task that
// would fail the next one: the same task then takes the same channels.
TEST(AllocationFailure, AFailedChannelCreationLeavesTheTaskAsItWas) {
  for (uInt64 nth = 1;; ++nth) {
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    uInt64 before = nQOSEAM100::allocationCount();
    nQOSEAM100::failAllocation(nth);
    int32 code = addInputs(task);
    nQOSEAM100::reset();
    bool reached = nQOSEAM100::allocationCount() - before >= nth;
    uInt32 channels = 7;
    EXPECT_EQ(UlvixGetTaskNumChans(task, &channels), 0);
    EXPECT_EQ(channels, code == 0 ? 2u : 0u) << "allocation " << nth << " gave " << code;
    if (code != 0) {
      EXPECT_EQ(addInputs(task), 0) << "allocation " << nth << ": " << lastErrorText();
    }
    UlvixClearTask(task);
    if (!reached || testing::Test::HasFailure()) break;
  }
}

}  // namespace
