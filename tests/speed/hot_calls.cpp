// The hot calls, each repeated with callgrind counting only the calls themselves: every call's
// loop ends in a dump named after it, which instruction_budgets.py reads, and a line on the
// standard output giving the calls and the samples of each call, by which it divides the count.
// Outside valgrind the client requests do nothing, and the program only checks that each call
// succeeds.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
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
  TaskHandle task = nullptr;
  check(UlvixCreateTask("", &task), "UlvixCreateTask");
  check(UlvixCreateAOVoltageChan(task, "Sim1/out0:3, Sim2/out0:3", "", -10, 10, Ulvix_Val_Volts,
                                 nullptr),
        "UlvixCreateAOVoltageChan");
  check(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                              kSamples),
        "UlvixCfgSampClkTiming");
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

}  // namespace

int main() {
  countReads();
  countAttributes();
  countWrite();
  return 0;
}
