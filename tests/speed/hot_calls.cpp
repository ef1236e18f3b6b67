// The hot calls, each repeated with callgrind counting only the calls themselves: every call's
// loop ends in a dump named after it, which instruction_budgets.py reads, and a line on the
// standard output giving the calls and the samples of each call, by which it divides the count.
// Outside valgrind the client requests do nothing, and the program only checks that each call
// succeeds.
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ulvix.h"

namespace {

constexpr int kRepeats = 200;
constexpr uInt32 kChannels = 8, kSamples = 4096;

void check(int32 code, const char* what) {
  if (code == 0) return;
  std::fprintf(stderr, "%s failed with %d\n", what, static_cast<int>(code));
  std::exit(1);
}

TaskHandle inputTask(const char* channels) {
  TaskHandle task = nullptr;
  check(UlvixCreateTask("", &task), "UlvixCreateTask");
  check(UlvixCreateAIVoltageChan(task, channels, "", Ulvix_Val_Cfg_Default, -10, 10,
                                 Ulvix_Val_Volts, nullptr),
        "UlvixCreateAIVoltageChan");
  return task;
}

TaskHandle outputTask(const char* channels) {
  TaskHandle task = nullptr;
  check(UlvixCreateTask("", &task), "UlvixCreateTask");
  check(UlvixCreateAOVoltageChan(task, channels, "", -10, 10, Ulvix_Val_Volts, nullptr),
        "UlvixCreateAOVoltageChan");
  return task;
}

TaskHandle clocked(TaskHandle task, float64 rate, int32 mode, uInt64 samples) {
  check(UlvixCfgSampClkTiming(task, "", rate, Ulvix_Val_RisingEdge, mode, samples),
        "UlvixCfgSampClkTiming");
  return task;
}

// Calls `call` kRepeats times, counted, after one uncounted call that makes what a first call
// makes (streams, scalers, attribute objects); `between` runs uncounted before each call.
template <class Call, class Between>
void count(const char* name, uInt32 samples, Call call, Between between) {
  between();
  call();
  for (int k = 0; k < kRepeats; ++k) {
    between();
    CALLGRIND_TOGGLE_COLLECT;
    int32 code = call();
    CALLGRIND_TOGGLE_COLLECT;
    check(code, name);
  }
  CALLGRIND_DUMP_STATS_AT(name);
  std::printf("%s\t%d\t%u\n", name, kRepeats, static_cast<unsigned>(samples));
}

template <class Call>
void count(const char* name, uInt32 samples, Call call) {
  count(name, samples, call, [] {});
}

void countReads() {
  TaskHandle task = inputTask("Sim1/in0:7");
  std::vector<float64> data(size_t{kChannels} * kSamples);
  int32 read = 0;
  float64 value = 0;
  TaskHandle one = inputTask("Sim1/in0");
  count("UlvixReadAnalogScalarF64", 1,
        [&] { return UlvixReadAnalogScalarF64(one, 10, &value, nullptr); });
  for (auto [name, layout] : {std::pair{"UlvixReadAnalogF64 by channel", Ulvix_Val_GroupByChannel},
                              std::pair{"UlvixReadAnalogF64 by scan", Ulvix_Val_GroupByScanNumber}})
    count(name, kChannels * kSamples, [&, layout = layout] {
      return UlvixReadAnalogF64(task, kSamples, 10, layout, data.data(), kChannels * kSamples,
                                &read, nullptr);
    });
  UlvixClearTask(one);
  UlvixClearTask(task);
}

// Waits, uncounted, until the acquisition holds n unread samples a channel, so that a read of n
// takes them without waiting.
void waitForSamples(TaskHandle task, uInt32 n) {
  uInt32 available = 0;
  do {
    check(UlvixGetReadAvailSampPerChan(task, &available), "UlvixGetReadAvailSampPerChan");
    std::this_thread::yield();
  } while (available < n);
}

// A continuous acquisition on a 1 MHz clock of four waveforms and of the four inputs that read
// back Sim1's outputs, which generate meanwhile, started first so that every sample reads the
// generation. Each read takes samples acquired already: the clock runs ahead of the reads, which
// callgrind slows, and a wait before each makes sure of it; the buffer has room for 100 s, so
// that the acquisition cannot overrun.
void countClockedRead() {
  TaskHandle output = clocked(outputTask("Sim1/out0:3"), 1e6, Ulvix_Val_ContinuousSamples, 1000);
  std::vector<float64> waveform(4 * 1000);
  for (size_t k = 0; k < waveform.size(); ++k) waveform[k] = static_cast<float64>(k % 1000) / 100;
  int32 written = 0;
  check(UlvixWriteAnalogF64(output, 1000, 0, 10, Ulvix_Val_GroupByChannel, waveform.data(),
                            &written, nullptr),
        "UlvixWriteAnalogF64");
  check(UlvixStartTask(output), "UlvixStartTask");

  TaskHandle task =
      clocked(inputTask("Sim1/in0:3, Sim1/in28:31"), 1e6, Ulvix_Val_ContinuousSamples, 1000);
  check(UlvixCfgInputBuffer(task, 100000000), "UlvixCfgInputBuffer");
  check(UlvixStartTask(task), "UlvixStartTask");
  std::vector<float64> data(size_t{kChannels} * kSamples);
  int32 read = 0;
  count(
      "UlvixReadAnalogF64 continuous, 4 of 8 read back", kChannels * kSamples,
      [&] {
        return UlvixReadAnalogF64(task, kSamples, 10, Ulvix_Val_GroupByChannel, data.data(),
                                  kChannels * kSamples, &read, nullptr);
      },
      [&] { waitForSamples(task, kSamples); });
  UlvixClearTask(task);
  UlvixClearTask(output);
}

void countAttributes() {
  TaskHandle task = inputTask("Sim1/in0:7");
  float64 rate = 0, maximum = 5;
  count("UlvixGetSampClkRate", 1, [&] { return UlvixGetSampClkRate(task, &rate); });
  count("UlvixGetAIMax", 1, [&] { return UlvixGetAIMax(task, "Sim1/in3", &maximum); });
  // Each Set a change, as a program that steps a range makes.
  count("UlvixSetAIMax on 8 channels", 1, [&] {
    maximum = maximum == 5 ? 6 : 5;
    return UlvixSetAIMax(task, "", maximum);
  });
  UlvixClearTask(task);
}

// A clocked write into the output buffer; an uncounted start and stop before each makes the next
// write start a new buffer.
void countWrite() {
  TaskHandle task =
      clocked(outputTask("Sim1/out0:3, Sim2/out0:3"), 1000, Ulvix_Val_FiniteSamples, kSamples);
  std::vector<float64> data(size_t{kChannels} * kSamples);
  for (size_t k = 0; k < data.size(); ++k) data[k] = static_cast<float64>(k % 2001) / 100 - 10;
  int32 written = 0;
  count(
      "UlvixWriteAnalogF64 by channel", kChannels * kSamples,
      [&] {
        return UlvixWriteAnalogF64(task, kSamples, 0, 10, Ulvix_Val_GroupByChannel, data.data(),
                                   &written, nullptr);
      },
      [&] {
        UlvixStartTask(task);
        UlvixStopTask(task);
      });
  UlvixClearTask(task);
}

// A store of 1,000 saved tasks, in a data folder of its own on a memory file system where there
// is one, so that the saves' flushes cost little; removed at the end.
void countStore() {
  const char* memory = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  std::filesystem::path folder =
      std::filesystem::path(memory) / ("qozka-hot-calls-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  setenv("QOULV_DATA_DIR", folder.c_str(), 1);
  constexpr uInt32 kSaved = 1000;
  TaskHandle task = inputTask("Sim1/in0:3");
  for (uInt32 k = 0; k < kSaved; ++k)
    check(UlvixSaveTask(task, ("saved " + std::to_string(k)).c_str(), "", 0), "UlvixSaveTask");
  count(
      "UlvixSaveTask new, 1,000 tasks saved", 1, [&] { return UlvixSaveTask(task, "new", "", 0); },
      [] { UlvixDeleteSavedTask("new"); });
  TaskHandle loaded = nullptr;
  count(
      "UlvixLoadTask, 1,000 tasks saved", 1, [&] { return UlvixLoadTask("saved 1", &loaded); },
      [&] { UlvixClearTask(loaded); });
  UlvixClearTask(loaded);
  std::vector<char> names;
  count("UlvixGetSysTasks, size and fetch, per task of 1,000", kSaved + 1, [&] {
    int32 size = UlvixGetSysTasks(nullptr, 0);
    names.resize(size > 0 ? static_cast<size_t>(size) : 1);
    return size > 0 ? UlvixGetSysTasks(names.data(), static_cast<uInt32>(size)) : size;
  });
  UlvixClearTask(task);
  std::filesystem::remove_all(folder);
}

// The creation of a linear scale among 10,000 made before it.
void countScaleCreation() {
  char name[32];
  uInt32 made = 0;
  auto next = [&] { std::snprintf(name, sizeof name, "scale %u", static_cast<unsigned>(made++)); };
  for (next(); made <= 10000; next())
    check(UlvixCreateLinScale(name, 2, 1, Ulvix_Val_Volts, "V"), "UlvixCreateLinScale");
  count(
      "UlvixCreateLinScale, 10,000 scales made", 1,
      [&] { return UlvixCreateLinScale(name, 2, 1, Ulvix_Val_Volts, "V"); }, next);
}

}  // namespace

int main() {
  countReads();
  countClockedRead();
  countAttributes();
  countWrite();
  countStore();
  countScaleCreation();
  return 0;
}
