// A task's life under threads, as a rig lives it: callbacks that end their own task or another's,
// device resets against starts, calls queued on a task that is stopped, registrations against
// clears. Each case runs enough rounds to show its race; none may crash, hang, or let a callback
// begin after the stop, abort, clear or reset that ended its run has returned.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "platform/win32.h"

namespace {

using std::chrono::steady_clock;
using testing_support::lastErrorText;
using testing_support::spinAtRandom;

// Waits until the condition holds; false after `seconds`.
template <class Condition>
bool waitFor(Condition condition, float64 seconds = 30) {
  auto until = steady_clock::now() + std::chrono::duration<float64>(seconds);
  while (!condition()) {
    if (steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// A wait that fails means a thread of the library is stuck: the process cannot go on.
template <class Condition>
void waitOrEnd(Condition condition, const char* what) {
  if (waitFor(condition)) return;
  std::fprintf(stderr, "stuck: %s\n", what);
  std::fflush(stderr);
  std::_Exit(3);
}

TaskHandle clockedInput(const char* channel, float64 rate, int32 mode, uInt64 samples) {
  TaskHandle task = nullptr;
  EXPECT_EQ(UlvixCreateTask("", &task), 0);
  EXPECT_EQ(UlvixCreateAIVoltageChan(task, channel, "", Ulvix_Val_Cfg_Default, -10, 10,
                                     Ulvix_Val_Volts, nullptr),
            0);
  EXPECT_EQ(UlvixCfgSampClkTiming(task, "", rate, Ulvix_Val_RisingEdge, mode, samples), 0)
      << lastErrorText();
  return task;
}

int32 stopTask(TaskHandle task) {
  return UlvixStopTask(task);
}
int32 abortTask(TaskHandle task) {
  return UlvixTaskControl(task, Ulvix_Val_Task_Abort);
}
int32 clearTask(TaskHandle task) {
  return UlvixClearTask(task);
}
int32 resetSim1(TaskHandle) {
  return UlvixResetDevice("Sim1");
}

struct tEnd {
  const char* name;
  int32 (*call)(TaskHandle);
};
constexpr tEnd kEnds[] = {
    {"stop", stopTask}, {"abort", abortTask}, {"clear", clearTask}, {"reset", resetSim1}};

// A callback that ends its own task on its third entry; an entry after that end has returned is
// late.
struct tOwnEnd {
  TaskHandle task = nullptr;
  int32 (*end)(TaskHandle) = nullptr;
  std::atomic<int> entries{0}, late{0};
  std::atomic<bool> ended{false};
  void enter() {
    if (ended) ++late;
    if (entries++ == 2) {
      end(task);
      ended = true;
    }
  }
};

int32 ULVIX_CDECL ownEndEveryN(TaskHandle, int32, uInt32, void* data) {
  static_cast<tOwnEnd*>(data)->enter();
  return 0;
}
int32 ULVIX_CDECL ownEndSignal(TaskHandle, int32, void* data) {
  static_cast<tOwnEnd*>(data)->enter();
  return 0;
}

TEST(TaskLife, ACallbackThatEndsItsOwnTaskIsItsRunsLast) {
  constexpr int kRounds = 40;
  for (const tEnd& end : kEnds)
    for (bool signal : {false, true}) {
      SCOPED_TRACE(std::string(end.name) + (signal ? ", sample clock signal" : ", every sample"));
      std::deque<tOwnEnd> rounds(kRounds);  // outlives every round's callbacks
      for (tOwnEnd& round : rounds) {
        round.task = clockedInput("Sim1/in0", 10000, Ulvix_Val_ContinuousSamples, 1000);
        round.end = end.call;
        ASSERT_EQ(signal
                      ? UlvixRegisterSignalEvent(round.task, Ulvix_Val_SampleClock, 0, ownEndSignal,
                                                 &round)
                      : UlvixRegisterEveryNSamplesEvent(round.task, Ulvix_Val_Acquired_Into_Buffer,
                                                        1, 0, ownEndEveryN, &round),
                  0)
            << lastErrorText();
        ASSERT_EQ(UlvixStartTask(round.task), 0) << lastErrorText();
        waitOrEnd([&] { return round.ended.load(); }, "a callback ending its own task");
        if (end.call != clearTask) {
          EXPECT_EQ(UlvixClearTask(round.task), 0) << lastErrorText();
        }
      }
      int late = 0;
      for (const tOwnEnd& round : rounds) late += round.late;
      EXPECT_EQ(late, 0) << "callbacks that began after their task's end, in " << kRounds
                         << " rounds";
    }
}

// Two tasks whose callbacks, once both have begun, end each other.
struct tPair {
  TaskHandle task[2] = {};
  int32 (*end)(TaskHandle) = nullptr;
  std::atomic<bool> entered[2] = {false, false}, acted[2] = {false, false};
  std::atomic<int> late[2] = {0, 0};
};
struct tMember {
  tPair* pair;
  int at;
};

int32 ULVIX_CDECL endTheOther(TaskHandle, int32, uInt32, void* data) {
  auto [pair, at] = *static_cast<tMember*>(data);
  int other = 1 - at;
  if (pair->acted[other]) ++pair->late[at];  // began after the other's end of it returned
  if (pair->entered[at].exchange(true)) return 0;
  waitFor([&] { return pair->entered[other].load(); }, 2);
  pair->end(pair->task[other]);
  pair->acted[at] = true;
  return 0;
}

TEST(TaskLife, TwoTasksWhoseCallbacksEndEachOtherBothEnd) {
  constexpr int kPairs = 60;
  for (const tEnd& end : kEnds) {
    SCOPED_TRACE(end.name);
    int late = 0;
    for (int round = 0; round < kPairs; ++round) {
      auto pair = std::make_unique<tPair>();
      pair->end = end.call;
      tMember members[2] = {{pair.get(), 0}, {pair.get(), 1}};
      for (int at : {0, 1}) {
        pair->task[at] =
            clockedInput(at ? "Sim1/in1" : "Sim1/in0", 1000, Ulvix_Val_ContinuousSamples, 1000);
        ASSERT_EQ(UlvixRegisterEveryNSamplesEvent(pair->task[at], Ulvix_Val_Acquired_Into_Buffer, 1,
                                                  0, endTheOther, &members[at]),
                  0);
      }
      for (int at : {0, 1}) ASSERT_EQ(UlvixStartTask(pair->task[at]), 0) << lastErrorText();
      // Every callback that began has acted, and one at least began.
      waitOrEnd(
          [&] {
            return (pair->acted[0] || pair->acted[1]) && (pair->acted[0] || !pair->entered[0]) &&
                   (pair->acted[1] || !pair->entered[1]);
          },
          "two callbacks ending each other");
      for (int at : {0, 1}) {
        bool clearedByTheOther = end.call == clearTask && pair->acted[1 - at];
        if (!clearedByTheOther) {
          EXPECT_EQ(UlvixClearTask(pair->task[at]), 0) << lastErrorText();
        }
      }
      late += pair->late[0] + pair->late[1];
    }
    EXPECT_EQ(late, 0) << "callbacks that began after their task was ended";
  }
}

// Dispatches the messages queued for this thread.
void pumpPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

bool messageQueued() {
  MSG message;
  return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) != 0;
}

int32 ULVIX_CDECL countEveryN(TaskHandle, int32, uInt32, void* data) {
  ++*static_cast<std::atomic<int>*>(data);
  return 0;
}
int32 ULVIX_CDECL countDoneOf(TaskHandle, int32, void* data) {
  ++*static_cast<std::atomic<int>*>(data);
  return 0;
}

// A task on Sim2 whose callback, on the framework's thread, resets Sim1 when asked to, and reads
// what was acquired, so that the run never overruns.
struct tResetInCallback {
  TaskHandle task = nullptr;
  std::atomic<bool> asked{false};
  std::atomic<int32> result{1};
  int32 reset() {
    result = 1;
    asked = true;
    waitOrEnd([this] { return result != 1; }, "a reset from a callback");
    return result;
  }
};

int32 ULVIX_CDECL resetWhenAsked(TaskHandle task, int32, uInt32, void* data) {
  auto* resetter = static_cast<tResetInCallback*>(data);
  if (resetter->asked.exchange(false)) resetter->result = UlvixResetDevice("Sim1");
  float64 samples[1000];
  UlvixReadAnalogF64(task, Ulvix_Val_Auto, 0, 0, samples, 1000, nullptr, nullptr);
  return 0;
}

// A run's synchronous callbacks, queued on the registering thread while it does not pump, are
// dropped at dispatch once the end of the run has returned: a stop or abort from that thread, or
// a reset of the device from that thread, from another or from a callback on the framework's
// thread, whose fence reaches the registering thread's window all the same. So is the done
// event of a finite run that ended by itself. Each round's next run shows that the fence came.
TEST(TaskLife, QueuedSynchronousCallbacksOfAnEndedRunAreDropped) {
  tResetInCallback resetter;
  resetter.task = clockedInput("Sim2/in0", 1000, Ulvix_Val_ContinuousSamples, 1000);
  ASSERT_EQ(UlvixRegisterEveryNSamplesEvent(resetter.task, Ulvix_Val_Acquired_Into_Buffer, 1, 0,
                                            resetWhenAsked, &resetter),
            0);
  ASSERT_EQ(UlvixStartTask(resetter.task), 0) << lastErrorText();
  const std::pair<const char*, std::function<int32(TaskHandle)>> ends[] = {
      {"stop", stopTask},
      {"abort", abortTask},
      {"reset", resetSim1},
      {"reset from another thread",
       [](TaskHandle) {
         int32 result = 1;
         std::thread([&result] { result = UlvixResetDevice("Sim1"); }).join();
         return result;
       }},
      {"reset from a callback", [&resetter](TaskHandle) { return resetter.reset(); }},
  };
  constexpr int kRounds = 300;
  for (bool finite : {false, true})
    for (const auto& [name, end] : ends) {
      SCOPED_TRACE(std::string(name) + (finite ? ", done event" : ", every 10 samples"));
      std::atomic<int> calls = 0;
      TaskHandle task = clockedInput("Sim1/in0", 10000,
                                     finite ? Ulvix_Val_FiniteSamples : Ulvix_Val_ContinuousSamples,
                                     finite ? 20 : 10000);
      ASSERT_EQ(finite ? UlvixRegisterDoneEvent(task, Ulvix_Val_SynchronousEventCallbacks,
                                                countDoneOf, &calls)
                       : UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 10,
                                                         Ulvix_Val_SynchronousEventCallbacks,
                                                         countEveryN, &calls),
                0);
      int late = 0;
      for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
        ASSERT_TRUE(waitFor(messageQueued)) << "no callback queued in round " << round;
        ASSERT_EQ(end(task), 0) << lastErrorText();
        calls = 0;
        pumpPending();
        late += calls;
      }
      EXPECT_EQ(late, 0) << "callbacks of ended runs, in " << kRounds << " rounds";
      EXPECT_EQ(UlvixClearTask(task), 0);
      pumpPending();  // the clear's fence
    }
  EXPECT_EQ(UlvixClearTask(resetter.task), 0);
}

// The registering thread stops a finite run with a callback queued and starts the task again,
// then is busy for a while, dispatching nothing, as a program that goes on with its work: the
// stopped run's callbacks are dropped, and every callback of the new run comes, once, its done
// callback last, also those that came while the thread was busy.
TEST(TaskLife, EveryCallbackOfARestartedRunComesOnce) {
  constexpr int kSamples = 300, kEveryN = 10;
  for (int busyMs : {0, 100, 1000}) {
    SCOPED_TRACE("busy for " + std::to_string(busyMs) + " ms after the restart");
    std::atomic<int> everyN = 0, done = 0;
    TaskHandle task = clockedInput("Sim1/in0", 1000, Ulvix_Val_FiniteSamples, kSamples);
    ASSERT_EQ(
        UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, kEveryN,
                                        Ulvix_Val_SynchronousEventCallbacks, countEveryN, &everyN),
        0);
    ASSERT_EQ(UlvixRegisterDoneEvent(task, Ulvix_Val_SynchronousEventCallbacks, countDoneOf, &done),
              0);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    ASSERT_TRUE(waitFor(messageQueued)) << "no callback of the first run queued";
    ASSERT_EQ(UlvixStopTask(task), 0);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    auto until = steady_clock::now() + std::chrono::milliseconds(busyMs);
    while (steady_clock::now() < until) {
    }
    EXPECT_TRUE(waitFor([&] {
      pumpPending();
      return done > 0;
    })) << "no done callback";
    pumpPending();
    EXPECT_EQ(everyN, kSamples / kEveryN);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UlvixClearTask(task), 0);
    pumpPending();  // the clear's fence
  }
}

// Starts and stops of a clocked output, and of two pulse outputs on one counter, against device
// resets: a start completes before a reset, which then aborts it, or comes after it, and no two
// tasks ever run on one counter.
TEST(TaskLife, DeviceResetsAgainstStartsKeepEachTaskWhole) {
  std::atomic<bool> resetting = true;
  std::thread resets([&] {
    while (resetting) {
      UlvixResetDevice("Sim1");
      auto pause = steady_clock::now() + std::chrono::microseconds(50);
      while (steady_clock::now() < pause) {
      }
    }
  });

  TaskHandle output = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &output), 0);
  ASSERT_EQ(UlvixCreateAOVoltageChan(output, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, nullptr),
            0);
  ASSERT_EQ(UlvixCfgSampClkTiming(output, "", 1000, Ulvix_Val_RisingEdge,
                                  Ulvix_Val_ContinuousSamples, 100),
            0);
  float64 wave[100] = {};
  int32 written = 0;
  ASSERT_EQ(
      UlvixWriteAnalogF64(output, 100, 0, 10, Ulvix_Val_GroupByChannel, wave, &written, nullptr), 0)
      << lastErrorText();
  for (int round = 0; round < 3000; ++round) {
    UlvixStartTask(output);
    UlvixStopTask(output);
  }

  TaskHandle pulses[2] = {};
  for (TaskHandle& task : pulses) {
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    ASSERT_EQ(UlvixCreateCOPulseChanFreq(task, "Sim1/ctr0", "", Ulvix_Val_Hertz, Ulvix_Val_LevelLow,
                                         0, 1000, 0.5),
              0)
        << lastErrorText();
  }
  int tries = 0, both = 0;
  for (auto until = steady_clock::now() + std::chrono::seconds(20);
       tries < 40000 && (steady_clock::now() < until || tries < 2000); ++tries) {
    UlvixStartTask(pulses[0]);
    UlvixStartTask(pulses[1]);
    bool32 done[2] = {1, 1};
    for (int at : {0, 1}) UlvixIsTaskDone(pulses[at], &done[at]);
    if (!done[0] && !done[1]) ++both;
    for (TaskHandle task : pulses) UlvixStopTask(task);
  }
  resetting = false;
  resets.join();
  EXPECT_EQ(both, 0) << "times two tasks ran on Sim1/ctr0, in " << tries << " tries";
  std::printf("%d tries of two starts on one counter against resets\n", tries);

  // The output still starts and generates.
  ASSERT_EQ(UlvixStartTask(output), 0) << lastErrorText();
  bool32 done = 1;
  EXPECT_EQ(UlvixIsTaskDone(output, &done), 0);
  EXPECT_FALSE(done);
  for (TaskHandle task : {output, pulses[0], pulses[1]}) EXPECT_EQ(UlvixClearTask(task), 0);
}

// A read that waits for the task lock behind another read when the task is stopped, aborted or
// reset ends with that end's error, as the read that waited in the run does, and the task stays
// stopped.
TEST(TaskLife, AReadQueuedWhenTheTaskEndsEndsWithIt) {
  const struct {
    tEnd end;
    int32 code;
  } cases[] = {{kEnds[0], -300013}, {kEnds[1], -300017}, {kEnds[3], -300017}};
  for (const auto& [end, code] : cases) {
    SCOPED_TRACE(end.name);
    for (int round = 0; round < 5; ++round) {
      TaskHandle task = clockedInput("Sim1/in0", 1000, Ulvix_Val_ContinuousSamples, 1000);
      ASSERT_EQ(UlvixStartTask(task), 0);
      int32 results[2] = {1, 1};
      auto read = [&](int at) {
        std::vector<float64> data(2000);
        results[at] = UlvixReadAnalogF64(task, 2000, 10.0, 0, data.data(), 2000, nullptr, nullptr);
      };
      testing_support::startJournal();
      std::thread first(read, 0);
      testing_support::waitForOperation("waitForSamples");
      std::thread second(read, 1);
      testing_support::waitForOperation("waitForTaskLock");
      EXPECT_EQ(end.call(task), 0) << lastErrorText();
      first.join();
      second.join();
      nQOSEAM100::reset();
      EXPECT_EQ(results[0], code);
      EXPECT_EQ(results[1], code);
      bool32 done = 0;
      EXPECT_EQ(UlvixIsTaskDone(task, &done), 0);
      EXPECT_TRUE(done) << "the queued read started the task again";
      EXPECT_EQ(UlvixClearTask(task), 0);
    }
  }
}

// Eight hundred tasks with callbacks run at once, each with its event thread, and each task's
// callbacks come: the address space of a 32-bit program holds their stacks, also under Wine,
// which gives a thread at least 1 MB of stack and about as much again of its own.
TEST(TaskLife, EightHundredTasksWithCallbacksRunAtOnce) {
  constexpr int kTasks = 800;
  std::vector<TaskHandle> tasks;
  std::vector<std::atomic<int>> calls(kTasks);
  std::string refusal;
  while (tasks.size() < kTasks && refusal.empty()) {
    tasks.push_back(clockedInput("Sim1/in0", 1000, Ulvix_Val_ContinuousSamples, 1000));
    ASSERT_EQ(UlvixRegisterEveryNSamplesEvent(tasks.back(), Ulvix_Val_Acquired_Into_Buffer, 100, 0,
                                              countEveryN, &calls[tasks.size() - 1]),
              0);
    if (UlvixStartTask(tasks.back()) != 0) refusal = lastErrorText();
  }
  // Past the first refusal the process has no room for another thread: the tasks go first.
  auto allCalledBack = [&] {
    return std::all_of(calls.begin(), calls.end(), [](auto& n) { return n > 0; });
  };
  if (refusal.empty()) waitOrEnd(allCalledBack, "a callback of every task");
  for (TaskHandle task : tasks) EXPECT_EQ(UlvixClearTask(task), 0);
  EXPECT_EQ(refusal, "") << "the start of task " << tasks.size();
}

// A callback that stops and starts its own task and works on: the new run's callbacks wait for
// it, as one callback of a task runs at a time.
struct tRestart {
  TaskHandle task = nullptr;
  std::atomic<int> inside{0}, overlaps{0}, entries{0};
  std::atomic<bool> restarted{false};
};

int32 ULVIX_CDECL restartAndWork(TaskHandle task, int32, uInt32, void* data) {
  auto* state = static_cast<tRestart*>(data);
  if (state->inside++ > 0) ++state->overlaps;
  if (state->entries++ == 0) {
    UlvixStopTask(task);
    UlvixStartTask(task);
    state->restarted = true;
    auto until = steady_clock::now() + std::chrono::milliseconds(20);
    while (steady_clock::now() < until) {
    }
  }
  --state->inside;
  return 0;
}

TEST(TaskLife, ACallbackThatRestartsItsTaskRunsAlone) {
  for (int round = 0; round < 10; ++round) {
    tRestart state;
    state.task = clockedInput("Sim1/in0", 1000, Ulvix_Val_ContinuousSamples, 1000);
    ASSERT_EQ(UlvixRegisterEveryNSamplesEvent(state.task, Ulvix_Val_Acquired_Into_Buffer, 2, 0,
                                              restartAndWork, &state),
              0);
    ASSERT_EQ(UlvixStartTask(state.task), 0);
    waitOrEnd([&] { return state.entries > 3; }, "the restarted run's callbacks");
    EXPECT_EQ(UlvixClearTask(state.task), 0);
    EXPECT_EQ(state.overlaps, 0) << "round " << round;
  }
}

std::atomic<int> doneEvents{0};
int32 ULVIX_CDECL countDone(TaskHandle, int32 status, void*) {
  if (status == 0) ++doneEvents;
  return 0;
}

// A finite run ends by itself, and gets its done event, whether a start or a read started it.
TEST(TaskLife, AFiniteRunThatEndsByItselfGetsItsDoneEvent) {
  for (bool readStarts : {true, false}) {
    SCOPED_TRACE(readStarts ? "started by the read" : "started by a start");
    int lost = 0;
    for (int round = 0; round < 20; ++round) {
      TaskHandle task = clockedInput("Sim1/in0", 10000, Ulvix_Val_FiniteSamples, 20);
      ASSERT_EQ(UlvixRegisterDoneEvent(task, 0, countDone, nullptr), 0);
      doneEvents = 0;
      if (!readStarts) {
        ASSERT_EQ(UlvixStartTask(task), 0);
      }
      float64 data[20];
      int32 read = 0;
      ASSERT_EQ(UlvixReadAnalogF64(task, 20, 10.0, 0, data, 20, &read, nullptr), 0)
          << lastErrorText();
      if (!waitFor([] { return doneEvents > 0; }, 10)) ++lost;
      EXPECT_EQ(UlvixClearTask(task), 0);
    }
    EXPECT_EQ(lost, 0) << "done events lost in 20 runs";
  }
}

// A cleared handle is not given to a task made later: calls on it answer -300000.
TEST(TaskLife, AClearedHandleDoesNotComeBack) {
  TaskHandle cleared = nullptr;
  ASSERT_EQ(UlvixCreateTask("first", &cleared), 0);
  ASSERT_EQ(UlvixClearTask(cleared), 0);
  for (int made = 0; made < 5000; ++made) {
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    ASSERT_NE(task, cleared) << "after " << made << " tasks";
    ASSERT_EQ(UlvixClearTask(task), 0);
  }
  float64 rate = 0;
  EXPECT_EQ(UlvixGetSampClkRate(cleared, &rate), -300000);
  EXPECT_EQ(UlvixClearTask(cleared), -300000);
}

// A clear while another thread adds channels to the task and reads and sets its attributes.
TEST(TaskLife, AClearWhileChannelsAreAddedEndsTheOtherCalls) {
  std::mt19937 random(20261229u);
  for (int round = 0; round < 400; ++round) {
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    std::atomic<bool> adding = false;
    std::thread adder([&] {
      char line[32];
      adding = true;
      for (int at = 0; at < 64; ++at) {
        std::snprintf(line, sizeof line, "Sim1/port%d/line%d", at / 32, at % 32);
        if (UlvixCreateDOChan(task, line, "", Ulvix_Val_ChanPerLine) != 0) return;
        float64 rate = 0;
        UlvixGetSampClkRate(task, &rate);
        UlvixSetSampClkRate(task, 1000);
      }
    });
    while (!adding) std::this_thread::yield();
    spinAtRandom(random, 300);
    EXPECT_EQ(UlvixClearTask(task), 0);
    adder.join();
  }
}

int32 ULVIX_CDECL ignoreEveryN(TaskHandle, int32, uInt32, void*) {
  return 0;
}
int32 ULVIX_CDECL ignoreSignal(TaskHandle, int32, void*) {
  return 0;
}
int32 ULVIX_CDECL ignoreDone(TaskHandle, int32, void*) {
  return 0;
}

// A refused unregistration leaves the callback registered and the task bound to the thread that
// registered it: another thread still may not stop or clear it.
TEST(TaskLife, ARefusedUnregistrationKeepsTheBinding) {
  enum { everyN, signal, done };
  for (int event : {everyN, signal, done})
    for (const tEnd* end : {&kEnds[0], &kEnds[2]}) {
      SCOPED_TRACE(std::string(end->name) + " of event " + std::to_string(event));
      TaskHandle task = clockedInput("Sim1/in0", 1000, Ulvix_Val_ContinuousSamples, 1000);
      auto reg = [&](bool on) {
        switch (event) {
          case everyN:
            return UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 100, 1,
                                                   on ? ignoreEveryN : nullptr, nullptr);
          case signal:
            return UlvixRegisterSignalEvent(task, Ulvix_Val_SampleClock, 1,
                                            on ? ignoreSignal : nullptr, nullptr);
          default:
            return UlvixRegisterDoneEvent(task, 1, on ? ignoreDone : nullptr, nullptr);
        }
      };
      ASSERT_EQ(reg(true), 0) << lastErrorText();
      ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
      EXPECT_EQ(reg(false), -300012);
      int32 fromAnother = 0;
      std::thread([&] { fromAnother = end->call(task); }).join();
      EXPECT_EQ(fromAnother, -200979);
      EXPECT_EQ(UlvixStopTask(task), 0);
      EXPECT_EQ(UlvixClearTask(task), 0) << lastErrorText();
    }
}

// A registration racing a clear either comes first, and the clear lets go of its callback, or
// fails with -300000: it leaves no callback (the leak check of the sanitizer build sees one) and
// no binding of the dead handle to its thread behind. A synchronous registration that comes
// first binds the task to its thread, which then clears it.
TEST(TaskLife, ARegistrationAgainstAClearLeavesNothingBehind) {
  for (uInt32 options : {0u, 1u}) {
    SCOPED_TRACE(options ? "synchronous" : "on the framework's thread");
    std::mt19937 random(20261229u);
    for (int round = 0; round < 300; ++round) {
      TaskHandle task = clockedInput("Sim1/in0", 1000, Ulvix_Val_ContinuousSamples, 1000);
      std::atomic<bool> registeringNow = false;
      std::atomic<int32> cleared = 1;
      int32 registered = 1, clearedThere = 0;
      std::thread registering([&] {
        registeringNow = true;
        registered = UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 10,
                                                     options, ignoreEveryN, nullptr);
        while (cleared == 1) std::this_thread::yield();
        if (cleared == -200979) clearedThere = UlvixClearTask(task);
      });
      while (!registeringNow) std::this_thread::yield();
      spinAtRandom(random, 100);
      cleared = UlvixClearTask(task);
      registering.join();
      EXPECT_TRUE(registered == 0 || registered == -300000) << registered;
      if (cleared == -200979) {
        EXPECT_TRUE(options && registered == 0) << "bound by a registration that came first";
        EXPECT_EQ(clearedThere, 0);
      } else {
        EXPECT_EQ(cleared.load(), 0);
      }
      EXPECT_EQ(UlvixClearTask(task), -300000) << "the dead handle is bound to a thread";
    }
  }
}

}  // namespace
