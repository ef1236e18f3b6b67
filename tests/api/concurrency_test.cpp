// Threads that create, read, set attributes, register callbacks, start, stop, abort and clear
// tasks at random, on tasks of their own and on tasks they share, for a bounded number of steps.
// Each call works or answers an error code; nothing crashes, hangs or leaves a task unusable,
// and the sanitizer builds see no race.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "ulvix_attributes.h"

namespace {

using testing_support::lastErrorText;

#ifdef __SANITIZE_THREAD__
constexpr bool kUnderThreadSanitizer = true;
#else
constexpr bool kUnderThreadSanitizer = false;
#endif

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

// A stop or an abort that comes as a read begins ends the read: it returns its samples, had they
// all come before the stop, or the stop's error, never its timeout. Each run starts the task and
// reads 200 samples at 20 kHz (10 ms) with a timeout of 0.25 s, far past its samples, and another
// thread ends the task up to a millisecond after the read began; a read that missed the stop
// waits out its timeout. The runs are bounded in time, with a floor on their number.
TEST(Concurrency, AStopOrAnAbortAsAReadBeginsEndsTheRead) {
  using std::chrono::steady_clock;
  constexpr int kRuns = 3000, kLeastRuns = 500;
  constexpr auto kAllSamples = std::chrono::milliseconds(10);  // 200 samples at 20 kHz
  constexpr float64 kTimeout = 0.25;
  const struct {
    const char* name;
    int32 (*end)(TaskHandle);
    int32 code;
  } ends[] = {
      {"stop", [](TaskHandle task) { return UlvixStopTask(task); }, -300013},
      {"abort", [](TaskHandle task) { return UlvixTaskControl(task, Ulvix_Val_Task_Abort); },
       -300017}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10, 10,
                                       Ulvix_Val_Volts, nullptr),
              0);
    ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 20000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000),
              0);
    std::mt19937 random(20261229u);
    // Delays spread evenly over their logarithm, as many below 10 us as from 100 us to 1 ms:
    // the read reaches its wait within microseconds in a fast build, later in an emulated one.
    std::uniform_real_distribution<float64> exponent(0, 3);
    auto until = steady_clock::now() + std::chrono::seconds(30);
    int runs = 0, missed = 0, unexpected = 0;
    for (; runs < kRuns && (steady_clock::now() < until || runs < kLeastRuns); ++runs) {
      auto started = steady_clock::now();
      ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
      UlvixAbsoluteTime ourStart{}, lastStart{};
      ASSERT_EQ(UlvixGetStartTrigTimestampVal(task, &ourStart), 0);
      std::atomic<bool> reading = false;
      int32 result = 0, read = -1;
      std::thread reader([&] {
        float64 data[200];
        reading = true;
        result = UlvixReadAnalogF64(task, 200, kTimeout, 0, data, 200, &read, nullptr);
      });
      auto delay = std::chrono::duration<float64, std::micro>(std::pow(10.0, exponent(random)) - 1);
      while (!reading) std::this_thread::yield();
      for (auto at = steady_clock::now() + delay; steady_clock::now() < at;) {
      }
      EXPECT_EQ(end.end(task), 0) << lastErrorText();
      bool allCameBefore = steady_clock::now() - started >= kAllSamples;
      reader.join();
      // A whole read: its samples all came before the stop, or the read asked for the task only
      // after the stop and ran it for its own length, which moved the time of the last start.
      ASSERT_EQ(UlvixGetStartTrigTimestampVal(task, &lastStart), 0);
      bool ownRun = std::memcmp(&ourStart, &lastStart, sizeof lastStart) != 0;
      if (result == -300015)
        ++missed;
      else if (result != end.code && !(result == 0 && read == 200 && (allCameBefore || ownRun)))
        ++unexpected;
    }
    std::printf("%s: %d runs\n", end.name, runs);
    EXPECT_EQ(missed, 0) << "reads that waited out their timeout, of " << runs << " runs";
    EXPECT_EQ(unexpected, 0) << "of " << runs << " runs";
    EXPECT_EQ(UlvixClearTask(task), 0);
  }
}

// A logging configuration, which takes no task lock, changes the settings while another thread's
// reads judge them: the mark of the change is never lost to a verdict in progress, so that this
// thread's next read refuses to log, and reads again once logging is off. The rounds are bounded
// in time, with a floor on their number.
TEST(Concurrency, ALoggingChangeDuringReadsIsJudgedByTheNextRead) {
  using std::chrono::steady_clock;
  constexpr int kRounds = 2000, kLeastRounds = 200;
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in3", "", Ulvix_Val_Cfg_Default, -10, 10,
                                     Ulvix_Val_Volts, nullptr),
            0);
  std::atomic<bool> done = false;
  std::atomic<int> otherReads = 0;
  std::thread reader([&] {
    for (float64 value = 0; !done; otherReads.fetch_add(1, std::memory_order_relaxed))
      UlvixReadAnalogScalarF64(task, 10, &value, nullptr);
  });
  auto until = steady_clock::now() + std::chrono::seconds(20);
  int rounds = 0, wrong = 0;
  float64 value = 0;
  for (; rounds < kRounds && (steady_clock::now() < until || rounds < kLeastRounds); ++rounds) {
    ASSERT_EQ(UlvixConfigureLogging(task, "run.log", Ulvix_Val_LogAndRead, "", Ulvix_Val_LogCreate),
              0);
    wrong += UlvixReadAnalogScalarF64(task, 10, &value, nullptr) != -300006;
    ASSERT_EQ(UlvixConfigureLogging(task, "", Ulvix_Val_LogOff, "", Ulvix_Val_LogCreate), 0);
    wrong += UlvixReadAnalogScalarF64(task, 10, &value, nullptr) != 0;
  }
  done = true;
  reader.join();
  std::printf("%d rounds, %d reads of the other thread\n", rounds, otherReads.load());
  EXPECT_EQ(wrong, 0) << "reads that judged the settings wrongly, of " << 2 * rounds;
  EXPECT_EQ(UlvixClearTask(task), 0);
}

// A refused reservation names the task that holds the line while another thread makes, reserves
// and clears that holder: the holder is read only while it lives, and named only then.
TEST(Concurrency, ARefusedReservationNamesAHolderThatIsBeingCleared) {
  using std::chrono::steady_clock;
  constexpr int kRefusals = 3000, kLeastRefusals = 300;
  std::atomic<bool> done = false;
  std::atomic<int> holders = 0;
  std::thread holding([&] {
    for (; !done; holders.fetch_add(1, std::memory_order_relaxed)) {
      TaskHandle holder = nullptr;
      if (UlvixCreateTask("holder", &holder) != 0) continue;
      UlvixCreateAOVoltageChan(holder, "Sim2/out2", "", -5, 5, Ulvix_Val_Volts, nullptr);
      UlvixTaskControl(holder, Ulvix_Val_Task_Reserve);
      UlvixClearTask(holder);
    }
  });
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAOVoltageChan(task, "Sim2/out2", "", -5, 5, Ulvix_Val_Volts, nullptr), 0);
  auto until = steady_clock::now() + std::chrono::seconds(20);
  int rounds = 0, refused = 0, unnamed = 0;
  for (; refused < kRefusals && (steady_clock::now() < until || refused < kLeastRefusals);
       ++rounds) {
    int32 code = UlvixTaskControl(task, Ulvix_Val_Task_Reserve);
    if (code == -300022) {
      ++refused;
      std::string report = lastErrorText();
      unnamed += report.find("Reserved By Task: holder\n") == std::string::npos;
      EXPECT_EQ(report.find("Reserved By Task: "), report.rfind("Reserved By Task: ")) << report;
      continue;
    }
    ASSERT_EQ(code, 0) << lastErrorText();
    ASSERT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Unreserve), 0) << lastErrorText();
  }
  done = true;
  holding.join();
  std::printf("%d rounds, %d refused (%d of them with the holder gone), %d holders\n", rounds,
              refused, unnamed, holders.load());
  EXPECT_EQ(UlvixClearTask(task), 0);
}

// A short call on a task that another thread reads back to back waits only for the read in
// progress: the task lock goes to the callers in the order they came, so the reader's next read
// does not take it from a caller that waited. One thread reads 10 samples at 1 kHz (10 ms) in a
// loop; the other makes a short call after every fifth read and counts the reads that ended
// while it waited: the one in progress, and one more when its end and its count straddle the
// call's start.
TEST(Concurrency, AShortCallWaitsOnlyForTheReadInProgress) {
  constexpr int kCalls = 40, kReadsApart = 5, kMostReadsWaited = 2;
  TaskHandle task = continuousInput("Sim1/in0");
  ASSERT_NE(task, nullptr);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  std::atomic<bool> done = false;
  std::atomic<int> reads = 0, failedReads = 0;
  std::thread reader([&] {
    float64 data[10];
    while (!done) {
      if (UlvixReadAnalogF64(task, 10, 10.0, 0, data, 10, nullptr, nullptr) != 0) ++failedReads;
      ++reads;
    }
  });
  int mostWaited = 0, failedCalls = 0;
  for (int call = 0; call < kCalls; ++call) {
    for (int next = reads + kReadsApart; reads < next;) std::this_thread::yield();
    int before = reads;
    float64 rate = 0;
    failedCalls += UlvixGetSampClkRate(task, &rate) != 0;
    mostWaited = std::max(mostWaited, reads - before);
  }
  done = true;
  reader.join();
  std::printf("%d reads; a short call waited for at most %d\n", reads.load(), mostWaited);
  EXPECT_LE(mostWaited, kMostReadsWaited) << "reads that ended while one short call waited";
  EXPECT_EQ(failedCalls, 0);
  EXPECT_EQ(failedReads, 0);
  EXPECT_EQ(UlvixClearTask(task), 0);
}

// Short calls from many threads on a task that another thread reads back to back: each waits for
// the reads that came before it, and a later read neither goes first nor holds back its return.
// A hand-over wakes the caller whose turn has come and few others: waking every waiter held the
// releasing caller back (under Wine) until a later read had ended. The reader counts the reads it
// issues, each of 10 samples at 1 kHz that holds the task lock until its samples have come, and
// those that have ended; each caller notes the reads issued as it enters and asks for the read
// position, which shows the reads that came before it. A position past those reads is a later
// read that went first; more reads ended at the return than issued at the entry, with the call
// served first, is a return that a later read held back.
TEST(Concurrency, ShortCallsFromManyThreadsReturnBeforeALaterReadEnds) {
  if (kUnderThreadSanitizer)
    GTEST_SKIP() << "its watch of every lock holds a caller back as long as a read lasts";
  constexpr int kCallers = 16, kReads = 300, kSamplesPerRead = 10;
  TaskHandle task = continuousInput("Sim1/in0");
  ASSERT_NE(task, nullptr);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  std::atomic<int> issued = 0, ended = 0, failedReads = 0, calls = 0, failedCalls = 0, late = 0,
                   passed = 0;
  std::thread reader([&] {
    float64 data[kSamplesPerRead];
    for (int read = 0; read < kReads; ++read) {
      ++issued;
      failedReads += UlvixReadAnalogF64(task, kSamplesPerRead, 10.0, 0, data, kSamplesPerRead,
                                        nullptr, nullptr) != 0;
      ++ended;
    }
  });
  std::vector<std::thread> callers;
  for (int caller = 0; caller < kCallers; ++caller)
    callers.emplace_back([&] {
      while (issued < kReads) {
        int issuedBefore = issued;
        uInt64 position = 0;
        failedCalls += UlvixGetReadCurrReadPos(task, &position) != 0;
        bool servedFirst = position <= static_cast<uInt64>(issuedBefore) * kSamplesPerRead;
        late += servedFirst && ended > issuedBefore;
        passed += !servedFirst;
        ++calls;
      }
    });
  reader.join();
  for (std::thread& caller : callers) caller.join();
  std::printf("%d calls from %d threads during %d reads, %d late, %d passed\n", calls.load(),
              kCallers, kReads, late.load(), passed.load());
  EXPECT_EQ(passed, 0) << "calls that a read issued after them went before, of " << calls;
  // A caller preempted between its return and its look at the reads counts as late too, so a
  // busy machine may show a few; a hand-over that wakes every waiter showed two to four in a
  // thousand under Wine, where a hand-over to the next caller shows none.
  EXPECT_LE(late * 1000, calls) << late
                                << " calls served first returned after a later read had ended, of "
                                << calls;
  EXPECT_EQ(failedCalls, 0);
  EXPECT_EQ(failedReads, 0);
  EXPECT_EQ(UlvixClearTask(task), 0);
}

}  // namespace
