// The costs of the read and write paths and of attribute accessors, each against a yardstick
// measured in the same run:
// a memcpy of the same bytes, and locking and unlocking a free mutex; and the calls that four
// threads on four tasks make against one thread on one. The ratios are printed at the end; the
// allocations of repeated reads and writes are counted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qo/seam.h"
#include "ulvix.h"

namespace {

constexpr uInt32 channels = 8, samples = 65536;
constexpr size_t bytes = size_t{channels} * samples * sizeof(float64);

TaskHandle inputTask(const char* channelNames) {
  TaskHandle task = nullptr;
  UlvixCreateTask("", &task);
  UlvixCreateAIVoltageChan(task, channelNames, "", Ulvix_Val_Cfg_Default, -10, 10, Ulvix_Val_Volts,
                           nullptr);
  return task;
}

void memcpyOfTheSameBytes(benchmark::State& state) {
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void readLayout(benchmark::State& state, bool32 layout) {
  TaskHandle task = inputTask("Sim1/in0:7");
  std::vector<float64> data(size_t{channels} * samples);
  int32 read = 0;
  for (auto _ : state) {
    if (UlvixReadAnalogF64(task, samples, 10, layout, data.data(), channels * samples, &read,
                           nullptr) != 0)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(data.data());
  }
  UlvixClearTask(task);
}

// The binary read moves the channels' codes, 2 bytes each, against a memcpy of as many bytes.
constexpr size_t binaryBytes = size_t{channels} * samples * sizeof(int16);

void memcpyOfTheBinaryBytes(benchmark::State& state) {
  std::vector<char> from(binaryBytes, 1), to(binaryBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), binaryBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void readBinaryByChannel(benchmark::State& state) {
  TaskHandle task = inputTask("Sim1/in0:7");
  std::vector<int16> data(size_t{channels} * samples);
  int32 read = 0;
  for (auto _ : state) {
    if (UlvixReadBinaryI16(task, samples, 10, Ulvix_Val_GroupByChannel, data.data(),
                           channels * samples, &read, nullptr) != 0)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(data.data());
  }
  UlvixClearTask(task);
}

void readByChannel(benchmark::State& state) {
  readLayout(state, Ulvix_Val_GroupByChannel);
}
void readByScan(benchmark::State& state) {
  readLayout(state, Ulvix_Val_GroupByScanNumber);
}

// A clocked write of 8 x 65,536 samples by channel into the output buffer, which a start would
// generate; each iteration starts the buffer afresh.
void writeByChannel(benchmark::State& state) {
  TaskHandle task = nullptr;
  UlvixCreateTask("", &task);
  UlvixCreateAOVoltageChan(task, "Sim1/out0:3, Sim2/out0:3", "", -10, 10, Ulvix_Val_Volts, nullptr);
  UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, samples);
  std::vector<float64> data(size_t{channels} * samples, 1.0);
  int32 written = 0;
  for (auto _ : state) {
    if (UlvixWriteAnalogF64(task, samples, 0, 10, Ulvix_Val_GroupByChannel, data.data(), &written,
                            nullptr) != 0)
      state.SkipWithError("write failed");
    state.PauseTiming();
    UlvixStartTask(task);  // the next write starts a new buffer
    UlvixStopTask(task);
    state.ResumeTiming();
  }
  UlvixClearTask(task);
}

void lockAndUnlockAFreeMutex(benchmark::State& state) {
  std::mutex mutex;
  for (auto _ : state) {
    mutex.lock();
    mutex.unlock();
    benchmark::ClobberMemory();
  }
}

// Each thread on a task of its own, of a channel of its own: calls on different tasks share no
// lock, so four threads should make close to four times the calls of one. The time per call is
// the run's wall time over the calls of all threads.
TaskHandle taskOfThisThread(const benchmark::State& state) {
  return inputTask(("Sim1/in" + std::to_string(state.thread_index())).c_str());
}

// Also run on four threads at once.
void readScalar(benchmark::State& state) {
  TaskHandle task = taskOfThisThread(state);
  float64 value = 0;
  for (auto _ : state) {
    if (UlvixReadAnalogScalarF64(task, 10, &value, nullptr) != 0)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(value);
  }
  UlvixClearTask(task);
}

// The Get of a timing attribute, with one task alive and with 1,000.
void getSampClkRate(benchmark::State& state) {
  std::vector<TaskHandle> others(static_cast<size_t>(state.range(0)) - 1);
  for (TaskHandle& other : others) other = inputTask("Sim2/in0");
  TaskHandle task = inputTask("Sim1/in0");
  float64 rate = 0;
  for (auto _ : state) {
    if (UlvixGetSampClkRate(task, &rate) != 0) state.SkipWithError("get failed");
    benchmark::DoNotOptimize(rate);
  }
  UlvixClearTask(task);
  for (TaskHandle other : others) UlvixClearTask(other);
}

// The Get of a channel attribute of one channel named, repeated.
void getAIMax(benchmark::State& state) {
  TaskHandle task = inputTask("Sim1/in0:7");
  float64 maximum = 0;
  for (auto _ : state) {
    if (UlvixGetAIMax(task, "Sim1/in3", &maximum) != 0) state.SkipWithError("get failed");
    benchmark::DoNotOptimize(maximum);
  }
  UlvixClearTask(task);
}

// A Set on every channel of a task of 8 or 64 channels, each Set a change.
void setAIMax(benchmark::State& state) {
  TaskHandle task = inputTask(state.range(0) == 8 ? "Sim1/in0:7" : "Sim1/in0:31, Sim2/in0:31");
  float64 maximum = 5;
  for (auto _ : state) {
    maximum = maximum == 5 ? 6 : 5;
    if (UlvixSetAIMax(task, "", maximum) != 0) state.SkipWithError("set failed");
  }
  UlvixClearTask(task);
}

// A channel attribute read through its accessor and through the generic Get of the group, for
// the group's first ID and its last: the dispatch costs the same wherever the ID is.
template <bool generic>
void getFirstChanAttribute(benchmark::State& state) {
  TaskHandle task = inputTask("Sim1/in0:7");
  int32 justification = 0;
  for (auto _ : state) {
    int32 code = generic ? UlvixGetChanAttribute(task, "Sim1/in3",
                                                 Ulvix_Attr_AIRawSampJustification, &justification)
                         : UlvixGetAIRawSampJustification(task, "Sim1/in3", &justification);
    if (code != 0) state.SkipWithError("get failed");
    benchmark::DoNotOptimize(justification);
  }
  UlvixClearTask(task);
}

template <bool generic>
void getLastChanAttribute(benchmark::State& state) {
  TaskHandle task = nullptr;
  UlvixCreateTask("", &task);
  UlvixCreateAIPowerChan(task, "Sim1/supply", "", 0, 0, 0);
  int32 sense = 0;
  for (auto _ : state) {
    int32 code = generic ? UlvixGetChanAttribute(task, "", Ulvix_Attr_PwrRemoteSense, &sense)
                         : UlvixGetPwrRemoteSense(task, "", &sense);
    if (code != 0) state.SkipWithError("get failed");
    benchmark::DoNotOptimize(sense);
  }
  UlvixClearTask(task);
}

// A task attribute's Get and a channel attribute's, each thread on its own task.
void getSampClkRateOnOwnTask(benchmark::State& state) {
  TaskHandle task = taskOfThisThread(state);
  float64 rate = 0;
  for (auto _ : state) {
    if (UlvixGetSampClkRate(task, &rate) != 0) state.SkipWithError("get failed");
    benchmark::DoNotOptimize(rate);
  }
  UlvixClearTask(task);
}

void getAIMaxOnOwnTask(benchmark::State& state) {
  TaskHandle task = taskOfThisThread(state);
  std::string channel = "Sim1/in" + std::to_string(state.thread_index());
  float64 maximum = 0;
  for (auto _ : state) {
    if (UlvixGetAIMax(task, channel.c_str(), &maximum) != 0) state.SkipWithError("get failed");
    benchmark::DoNotOptimize(maximum);
  }
  UlvixClearTask(task);
}

// The store of saved objects with n tasks saved, in a data folder of its own on a memory file
// system where there is one, so that the figures are the store's and not the disk's flushes.
void useStoreOf(int64_t n) {
  const char* memory = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  std::filesystem::path folder =
      std::filesystem::path(memory) / ("qozka-bench-store-" + std::to_string(n));
  std::filesystem::create_directories(folder);
  setenv("QOULV_DATA_DIR", folder.c_str(), 1);
  auto files = std::distance(std::filesystem::directory_iterator(folder), {});
  if (files >= n) return;  // saved by an earlier run
  TaskHandle task = inputTask("Sim1/in0:3");
  for (int64_t k = 0; k < n; ++k)
    UlvixSaveTask(task, ("saved " + std::to_string(k)).c_str(), "", Ulvix_Val_Save_Overwrite);
  UlvixClearTask(task);
}

// A save of a new name, of a task of four channels (its delete is not counted).
void saveNewTask(benchmark::State& state) {
  useStoreOf(state.range(0));
  TaskHandle task = inputTask("Sim1/in0:3");
  for (auto _ : state) {
    if (UlvixSaveTask(task, "new", "", 0) != 0) state.SkipWithError("save failed");
    state.PauseTiming();
    UlvixDeleteSavedTask("new");
    state.ResumeTiming();
  }
  UlvixClearTask(task);
}

// A load of one saved task (its clear is not counted).
void loadTask(benchmark::State& state) {
  useStoreOf(state.range(0));
  for (auto _ : state) {
    TaskHandle task = nullptr;
    if (UlvixLoadTask("saved 0", &task) != 0) state.SkipWithError("load failed");
    state.PauseTiming();
    UlvixClearTask(task);
    state.ResumeTiming();
  }
}

// The list of saved tasks, its size asked and then fetched, as a program gets it.
void listTasks(benchmark::State& state) {
  useStoreOf(state.range(0));
  std::vector<char> names;
  for (auto _ : state) {
    int32 size = UlvixGetSysTasks(nullptr, 0);
    names.resize(static_cast<size_t>(size > 0 ? size : 1));
    if (size <= 0 || UlvixGetSysTasks(names.data(), static_cast<uInt32>(size)) != 0)
      state.SkipWithError("listing failed");
  }
}

// The creation of a linear scale with n scales made before it, 200 times (each makes another).
void createScale(benchmark::State& state) {
  static int64_t made = 0;
  for (; made < state.range(0); ++made)
    UlvixCreateLinScale(("scale " + std::to_string(made)).c_str(), 2, 1, Ulvix_Val_Volts, "V");
  for (auto _ : state) {
    if (UlvixCreateLinScale(("scale " + std::to_string(made++)).c_str(), 2, 1, Ulvix_Val_Volts,
                            "V") != 0)
      state.SkipWithError("creation failed");
  }
}

BENCHMARK(memcpyOfTheSameBytes);
BENCHMARK(readByChannel);
BENCHMARK(readByScan);
BENCHMARK(writeByChannel);
BENCHMARK(memcpyOfTheBinaryBytes);
BENCHMARK(readBinaryByChannel);
BENCHMARK(lockAndUnlockAFreeMutex);
BENCHMARK(readScalar);
BENCHMARK(getSampClkRate)->Arg(1)->Arg(1000);
BENCHMARK(getAIMax);
BENCHMARK(setAIMax)->Arg(8)->Arg(64);
BENCHMARK(getFirstChanAttribute<false>);
BENCHMARK(getFirstChanAttribute<true>);
BENCHMARK(getLastChanAttribute<false>);
BENCHMARK(getLastChanAttribute<true>);
BENCHMARK(saveNewTask)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK(loadTask)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK(listTasks)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK(createScale)->Arg(10)->Arg(10000)->Iterations(200);
BENCHMARK(readScalar)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(getSampClkRateOnOwnTask)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(getAIMaxOnOwnTask)->Threads(1)->Threads(4)->UseRealTime();

// Keeps each benchmark's time per iteration for the ratios.
class tRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // `measured` per `per` against `yardstick` per `yardstickPer`.
  void ratio(const char* what, const char* measured, const char* yardstick, double most,
             double per = 1, double yardstickPer = 1) {
    double value = (seconds_[measured] / per) / (seconds_[yardstick] / yardstickPer);
    std::printf("%-58s %6.2f  (at most %g)\n", what, value, most);
  }
  // The calls per second of `faster` against those of `slower`.
  void speedUp(const char* what, const char* faster, const char* slower, double least) {
    std::printf("%-58s %6.2f  (at least %g)\n", what, seconds_[slower] / seconds_[faster], least);
  }

 private:
  std::map<std::string, double> seconds_;
};

// Allocations made by `count` repeated calls, after one call to warm up.
template <class Call>
uInt64 allocationsOf(Call call, int count) {
  call();
  uInt64 before = nQOSEAM100::allocationCount();
  for (int at = 0; at < count; ++at) call();
  return nQOSEAM100::allocationCount() - before;
}

void reportAllocations() {
  TaskHandle input = inputTask("Sim1/in0:7");
  TaskHandle output = nullptr;
  UlvixCreateTask("", &output);
  UlvixCreateAOVoltageChan(output, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, nullptr);
  std::vector<float64> data(size_t{channels} * 1000);
  uInt64 reads = allocationsOf(
      [&] {
        UlvixReadAnalogF64(input, 1000, 10, 0, data.data(), channels * 1000, nullptr, nullptr);
      },
      100);
  uInt64 writes =
      allocationsOf([&] { UlvixWriteAnalogScalarF64(output, 1, 10, 1.0, nullptr); }, 100);
  float64 rate = 0, maximum = 0;
  uInt64 gets = allocationsOf([&] { UlvixGetSampClkRate(input, &rate); }, 100);
  uInt64 channelGets = allocationsOf([&] { UlvixGetAIMax(input, "Sim1/in3", &maximum); }, 100);
  std::printf("%-58s %6llu  (at most 0)\n", "heap allocations in 100 repeated reads",
              static_cast<unsigned long long>(reads));
  std::printf("%-58s %6llu  (at most 0)\n", "heap allocations in 100 repeated writes",
              static_cast<unsigned long long>(writes));
  std::printf("%-58s %6llu  (at most 0)\n", "heap allocations in 100 UlvixGetSampClkRate",
              static_cast<unsigned long long>(gets));
  std::printf("%-58s %6llu  (at most 0)\n", "heap allocations in 100 UlvixGetAIMax",
              static_cast<unsigned long long>(channelGets));
  UlvixClearTask(input);
  UlvixClearTask(output);
}

// Counter pair reads allocate nothing, of arrays as of one pair.
void reportCounterAllocations() {
  TaskHandle counters = nullptr;
  UlvixCreateTask("", &counters);
  UlvixCreateCIPulseChanTime(counters, "Sim1/ctr0:3", "", 1e-7, 1, Ulvix_Val_Seconds);
  std::vector<float64> high(4), low(4);
  uInt64 pairReads = allocationsOf(
      [&] { UlvixReadCtrTime(counters, 1, 10, 1, high.data(), low.data(), 4, nullptr, nullptr); },
      100);
  UlvixClearTask(counters);
  UlvixCreateTask("", &counters);
  UlvixCreateCIPulseChanTime(counters, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds);
  uInt64 scalarReads = allocationsOf(
      [&] { UlvixReadCtrTimeScalar(counters, 10, high.data(), low.data(), nullptr); }, 100);
  std::printf("%-58s %6llu  (at most 0)\n", "heap allocations in 100 UlvixReadCtrTime",
              static_cast<unsigned long long>(pairReads));
  std::printf("%-58s %6llu  (at most 0)\n", "heap allocations in 100 UlvixReadCtrTimeScalar",
              static_cast<unsigned long long>(scalarReads));
  UlvixClearTask(counters);
}

}  // namespace

int main(int argc, char** argv) {
  std::thread([] {}).join();  // a process that has started a thread, as the yardstick asks
  benchmark::Initialize(&argc, argv);
  tRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.ratio("UlvixReadAnalogF64, 8 x 65,536 by channel / memcpy", "readByChannel",
                 "memcpyOfTheSameBytes", 1.5);
  reporter.ratio("UlvixReadAnalogF64, 8 x 65,536 by scan / memcpy", "readByScan",
                 "memcpyOfTheSameBytes", 3);
  reporter.ratio("UlvixWriteAnalogF64, 8 x 65,536 by channel / memcpy", "writeByChannel",
                 "memcpyOfTheSameBytes", 3);
  reporter.ratio("UlvixReadBinaryI16, 8 x 65,536 by channel / memcpy", "readBinaryByChannel",
                 "memcpyOfTheBinaryBytes", 3);
  reporter.ratio("UlvixReadAnalogScalarF64 / lock and unlock of a free mutex", "readScalar",
                 "lockAndUnlockAFreeMutex", 10);
  reporter.ratio("UlvixGetSampClkRate, 1 task / free mutex", "getSampClkRate/1",
                 "lockAndUnlockAFreeMutex", 5);
  reporter.ratio("UlvixGetSampClkRate, 1,000 tasks / 1 task", "getSampClkRate/1000",
                 "getSampClkRate/1", 1);
  reporter.ratio("UlvixGetAIMax, one channel named / free mutex", "getAIMax",
                 "lockAndUnlockAFreeMutex", 8);
  reporter.ratio("UlvixSetAIMax per channel, 64 channels / 8 channels", "setAIMax/64", "setAIMax/8",
                 1.5, 64, 8);
  reporter.ratio("UlvixGetChanAttribute / its accessor, the group's first ID",
                 "getFirstChanAttribute<true>", "getFirstChanAttribute<false>", 1.5);
  reporter.ratio("UlvixGetChanAttribute / its accessor, the group's last ID",
                 "getLastChanAttribute<true>", "getLastChanAttribute<false>", 1.5);
  reporter.ratio("UlvixSaveTask new, 10,000 tasks saved / 10", "saveNewTask/10000",
                 "saveNewTask/10", 1.5);
  reporter.ratio("UlvixLoadTask, 10,000 tasks saved / 10", "loadTask/10000", "loadTask/10", 1.5);
  reporter.ratio("UlvixGetSysTasks per task, 10,000 saved / a load", "listTasks/10000",
                 "loadTask/10000", 0.5, 10000);
  reporter.ratio("UlvixCreateLinScale, 10,000 scales made / 10", "createScale/10000/iterations:200",
                 "createScale/10/iterations:200", 1.5);
  reporter.speedUp("UlvixReadAnalogScalarF64 calls, 4 threads / 1 thread",
                   "readScalar/real_time/threads:4", "readScalar/real_time/threads:1", 3.5);
  reporter.speedUp("UlvixGetSampClkRate calls, 4 threads / 1 thread",
                   "getSampClkRateOnOwnTask/real_time/threads:4",
                   "getSampClkRateOnOwnTask/real_time/threads:1", 3.5);
  reporter.speedUp("UlvixGetAIMax calls, 4 threads / 1 thread",
                   "getAIMaxOnOwnTask/real_time/threads:4", "getAIMaxOnOwnTask/real_time/threads:1",
                   3.5);
  reportAllocations();
  reportCounterAllocations();
  return 0;
}
