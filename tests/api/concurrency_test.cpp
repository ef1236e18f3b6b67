// Threads that create, read, set attributes, register callbacks, start, stop, abort and clear
// tasks at random, on tasks of their own and on tasks they share, for a bounded number of steps.
// Each call works or answers an error code; nothing crashes, hangs or leaves a task unusable,
// and the sanitizer builds see no race.
#include <array>
#include <atomic>
#include <random>

#include "fixture.h"
#include "ulvix_attributes.h"

namespace {

using testing_support::lastErrorText;

std::atomic<int> callbacksRun{0};

int32 ULVIX_CDECL countSamples(TaskHandle, int32, uInt32, void*) {
  callbacksRun.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

TaskHandle continuousInput(const char* channel) {
  TaskHandle task = nullptr;
  if (UlvixCreateTask("", &task) != 0) return nullptr;
  UlvixCreateAIVoltageChan(task, channel, "", Ulvix_Val_Cfg_Default, -10, 10, Ulvix_Val_Volts,
                           nullptr);
  UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples, 1000);
  return task;
}

// One step of a thread: an action on one of the shared tasks or on its own task, which it makes
// and clears as it goes.
void step(std::mt19937& random, TaskHandle sharedTask, TaskHandle& own, const char* ownChannel) {
  TaskHandle task = random() % 2 ? sharedTask : own;
  float64 samples[20], rate = 0;
  int32 read = 0;
  switch (random() % 10) {
    case 0:
      if (!own) own = continuousInput(ownChannel);
      break;
    case 1:
      UlvixStartTask(task);
      break;
    case 2:
      UlvixReadAnalogF64(task, 10, 0.0, Ulvix_Val_GroupByChannel, samples, 20, &read, nullptr);
      break;
    case 3:
      UlvixSetAIMax(task, "", random() % 2 ? 5.0 : 10.0);
      break;
    case 4:
      UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 50, 0,
                                      random() % 3 ? countSamples : nullptr, nullptr);
      break;
    case 5:
      UlvixStopTask(task);
      break;
    case 6:
      UlvixTaskControl(task, Ulvix_Val_Task_Abort);
      break;
    case 7:
      if (own && random() % 4 == 0) {
        UlvixClearTask(own);
        own = nullptr;
      }
      break;
    default:
      UlvixGetSampClkRate(task, &rate);
  }
}

TEST(Concurrency, ThreadsActOnSharedAndOwnTasksAtRandom) {
  constexpr int kThreads = 4, kSteps = 300;
  const std::array<TaskHandle, 2> shared = {continuousInput("Sim1/in0:1"),
                                            continuousInput("Sim1/in2")};
  ASSERT_TRUE(shared[0] && shared[1]);
  const char* ownChannels[kThreads] = {"Sim2/in0", "Sim2/in1", "Sim2/in2", "Sim2/in3"};
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; ++k)
    threads.emplace_back([&, k] {
      std::mt19937 random(20261229u + k);
      TaskHandle own = nullptr;
      for (int at = 0; at < kSteps; ++at) step(random, shared[k % 2], own, ownChannels[k]);
      if (own) {
        EXPECT_EQ(UlvixClearTask(own), 0) << lastErrorText();
      }
    });
  for (std::thread& thread : threads) thread.join();

  // The shared tasks still work: each runs and reads once more, and is then cleared.
  for (TaskHandle task : shared) {
    UlvixStopTask(task);
    EXPECT_EQ(UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 50, 0, nullptr,
                                              nullptr),
              0);
    EXPECT_EQ(UlvixSetAIMax(task, "", 10.0), 0) << lastErrorText();
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    float64 samples[20];
    int32 read = 0;
    EXPECT_EQ(
        UlvixReadAnalogF64(task, 5, 10.0, Ulvix_Val_GroupByChannel, samples, 20, &read, nullptr), 0)
        << lastErrorText();
    EXPECT_EQ(read, 5);
    EXPECT_EQ(UlvixClearTask(task), 0);
  }
}

}  // namespace
