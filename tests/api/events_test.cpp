// Event callbacks through the shared library: on the framework's thread and through the hidden
// window, in both calling conventions, and never after a stop or clear.
#include <atomic>
#include <thread>

#include "api/fixture.h"
#include "platform/win32.h"

namespace {

using testing_support::lastErrorText;

struct tSeen {
  std::atomic<int> calls{0};
  std::atomic<DWORD> thread{0};
  std::atomic<uInt32> nSamples{0};
  TaskHandle stopFromInside = nullptr;
  TaskHandle clearFromInside = nullptr;
  TaskHandle askFromInside = nullptr;
  std::atomic<int32> insideResult{1};
};

int32 note(TaskHandle task, uInt32 n, void* data) {
  auto* seen = static_cast<tSeen*>(data);
  seen->thread = GetCurrentThreadId();
  seen->nSamples = n;
  if (seen->stopFromInside == task) seen->insideResult = UlvixStopTask(task);
  if (seen->clearFromInside == task) seen->insideResult = UlvixClearTask(task);
  float64 rate = 0;
  if (seen->askFromInside == task) seen->insideResult = UlvixGetSampClkRate(task, &rate);
  ++seen->calls;
  return 0;
}

int32 ULVIX_CDECL everyN(TaskHandle task, int32, uInt32 n, void* data) {
  return note(task, n, data);
}
int32 ULVIX_CALL everyNStdcall(TaskHandle task, int32, uInt32 n, void* data) {
  return note(task, n, data);
}
int32 ULVIX_CDECL done(TaskHandle task, int32 status, void* data) {
  static_cast<tSeen*>(data)->insideResult = status;
  return note(task, 0, data);
}

void waitForCalls(const tSeen& seen, int calls) {
  while (seen.calls < calls) std::this_thread::yield();
}

// Dispatches this thread's messages until the condition holds.
template <class Condition>
void pumpUntil(Condition condition) {
  MSG message;
  while (!condition() && GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
}

void pumpPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

class Events : public testing_support::Tasks {
 protected:
  TaskHandle continuousInput(float64 rate = 2000) {
    TaskHandle task = inputTask("Sim1/in0");
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "", rate, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 10000),
              0);
    return task;
  }
  int32 everyNOn(TaskHandle task, uInt32 options, UlvixEveryNSamplesEventCallbackPtr callback,
                 tSeen& seen) {
    return UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 20, options,
                                           callback, &seen);
  }
};

TEST_F(Events, AsynchronousCallbacksRunOnTheFrameworksThreadInBothConventions) {
  struct {
    uInt32 options;
    UlvixEveryNSamplesEventCallbackPtr callback;
  } cases[] = {{0, everyN},
               {Ulvix_Val_StdcallEventCallbacks,
                reinterpret_cast<UlvixEveryNSamplesEventCallbackPtr>(&everyNStdcall)}};
  for (const auto& c : cases) {
    tSeen seen;
    TaskHandle task = continuousInput();
    ASSERT_EQ(everyNOn(task, c.options, c.callback, seen), 0) << lastErrorText();
    ASSERT_EQ(UlvixStartTask(task), 0);
    waitForCalls(seen, 3);
    EXPECT_EQ(UlvixStopTask(task), 0);
    EXPECT_NE(seen.thread.load(), GetCurrentThreadId());
    EXPECT_EQ(seen.nSamples.load(), 20u);
  }
}

TEST_F(Events, SynchronousCallbacksRunOnTheRegisteringThreadInBothConventions) {
  for (uInt32 convention : {0u, static_cast<uInt32>(Ulvix_Val_StdcallEventCallbacks)}) {
    tSeen seen;
    TaskHandle task = continuousInput();
    auto callback =
        convention ? reinterpret_cast<UlvixEveryNSamplesEventCallbackPtr>(&everyNStdcall) : everyN;
    ASSERT_EQ(everyNOn(task, Ulvix_Val_SynchronousEventCallbacks | convention, callback, seen), 0);
    ASSERT_EQ(UlvixStartTask(task), 0);
    pumpUntil([&] { return seen.calls >= 3; });
    EXPECT_EQ(seen.thread.load(), GetCurrentThreadId());
    EXPECT_EQ(UlvixStopTask(task), 0);
  }
}

TEST_F(Events, NoCallbackAfterStopOrClear) {
  for (uInt32 options : {0u, static_cast<uInt32>(Ulvix_Val_SynchronousEventCallbacks)}) {
    for (bool clearIt : {false, true}) {
      tSeen seen;
      TaskHandle task = continuousInput(20000);
      ASSERT_EQ(everyNOn(task, options, everyN, seen), 0);
      ASSERT_EQ(UlvixStartTask(task), 0);
      if (options) {
        pumpUntil([&] { return seen.calls >= 2; });
      } else {
        waitForCalls(seen, 2);
      }
      EXPECT_EQ(clearIt ? clear(task) : UlvixStopTask(task), 0);
      int after = seen.calls;
      pumpPending();  // messages queued before the stop are dropped at dispatch
      EXPECT_EQ(seen.calls.load(), after) << options << " " << clearIt;
    }
  }
}

TEST_F(Events, StopAndClearWorkFromInsideACallback) {
  for (uInt32 options : {0u, static_cast<uInt32>(Ulvix_Val_SynchronousEventCallbacks)}) {
    for (bool clearIt : {false, true}) {
      tSeen seen;
      TaskHandle task = continuousInput();
      (clearIt ? seen.clearFromInside : seen.stopFromInside) = task;
      ASSERT_EQ(everyNOn(task, options, everyN, seen), 0);
      ASSERT_EQ(UlvixStartTask(task), 0);
      if (options) {
        pumpUntil([&] { return seen.calls >= 1; });
      } else {
        waitForCalls(seen, 1);
      }
      if (clearIt) clear(task);  // the fixture must not clear it again
      EXPECT_EQ(seen.insideResult.load(), 0) << options << " " << clearIt;
      pumpPending();
      EXPECT_EQ(seen.calls.load(), 1) << "nothing after the stop inside the callback";
    }
  }
}

// A read of a task that is not running runs it for the read's length and stops it, holding the
// task lock. A callback of that run that calls an export on the task waits for the lock
// meanwhile, so the stop must not wait for the callback.
TEST_F(Events, AReadThatRunsTheTaskDoesNotWaitForItsCallback) {
  tSeen seen;
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 2000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 200), 0);
  seen.askFromInside = task;
  ASSERT_EQ(everyNOn(task, 0, everyN, seen), 0);
  float64 samples[200];
  int32 read = 0;
  ASSERT_EQ(
      UlvixReadAnalogF64(task, 200, 10.0, Ulvix_Val_GroupByChannel, samples, 200, &read, nullptr),
      0)
      << lastErrorText();
  EXPECT_EQ(read, 200);
  waitForCalls(seen, 1);
  EXPECT_EQ(seen.insideResult.load(), 0) << "the callback's call on the task";
  EXPECT_EQ(clear(task), 0);  // waits for a callback still running, which uses `seen`
}

// A stop without registering thread queues no fence; the task must not stay suppressed for a
// synchronous registration made afterwards.
TEST_F(Events, SynchronousRegistrationAfterAStopGetsItsCallbacks) {
  tSeen seen;
  TaskHandle task = continuousInput();
  ASSERT_EQ(UlvixStartTask(task), 0);
  ASSERT_EQ(UlvixStopTask(task), 0);
  ASSERT_EQ(everyNOn(task, Ulvix_Val_SynchronousEventCallbacks, everyN, seen), 0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  pumpUntil([&] { return seen.calls >= 2; });
  EXPECT_EQ(UlvixStopTask(task), 0);
}

TEST_F(Events, DoneEventCarriesTheFinalStatus) {
  tSeen seen;
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 10000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100),
      0);
  ASSERT_EQ(UlvixRegisterDoneEvent(task, Ulvix_Val_SynchronousEventCallbacks, done, &seen), 0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  pumpUntil([&] { return seen.calls >= 1; });
  EXPECT_EQ(seen.insideResult.load(), 0);
}

// A registering thread that does not dispatch while a finite run acquires finds one message for
// all its every-N callbacks, and dispatching it runs the callback once for each event. The done
// callback, on the framework's thread, comes after the last every-N event.
TEST_F(Events, SynchronousCallbacksGatherWhileTheThreadDoesNotDispatch) {
  tSeen seen, finished;
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 10000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 2000),
      0);
  ASSERT_EQ(everyNOn(task, Ulvix_Val_SynchronousEventCallbacks, everyN, seen), 0);
  ASSERT_EQ(UlvixRegisterDoneEvent(task, 0, done, &finished), 0);
  pumpPending();
  ASSERT_EQ(UlvixStartTask(task), 0);
  waitForCalls(finished, 1);
  int messages = 0;
  for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++messages)
    DispatchMessageA(&message);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(seen.calls, 2000 / 20);
  EXPECT_EQ(finished.insideResult.load(), 0);
}

// A thread that dispatches while the events come loses none of them to the gathering: an
// every-1 callback of a finite run of 2000 samples at 20 kHz runs 2000 times, in each round.
TEST_F(Events, SynchronousCallbacksDispatchedAsTheyComeAreNoneLost) {
  constexpr int kRounds = 5, kSamples = 2000;
  for (int round = 0; round < kRounds; ++round) {
    tSeen seen, finished;
    TaskHandle task = inputTask("Sim1/in0");
    ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 20000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                                    kSamples),
              0);
    ASSERT_EQ(UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 1,
                                              Ulvix_Val_SynchronousEventCallbacks, everyN, &seen),
              0);
    ASSERT_EQ(UlvixRegisterDoneEvent(task, 0, done, &finished), 0);
    ASSERT_EQ(UlvixStartTask(task), 0);
    while (finished.calls == 0) pumpPending();
    pumpPending();
    EXPECT_EQ(seen.calls, kSamples) << "round " << round;
    EXPECT_EQ(clear(task), 0);
  }
}

// A start whose event thread the system refuses says so first, and not what the code's general
// text says first: that no error was recorded.
TEST_F(Events, ARefusedEventThreadIsReportedFirstAsSuch) {
  tSeen seen;
  TaskHandle task = continuousInput();
  ASSERT_EQ(everyNOn(task, 0, everyN, seen), 0);
  constexpr int32 kNotEnoughMemory = 8;  // the system's error
  nQOSEAM100::raiseOnOperation("CreateThread", kNotEnoughMemory);
  EXPECT_EQ(UlvixStartTask(task), -50352);
  nQOSEAM100::reset();
  std::string text = lastErrorText();
  EXPECT_EQ(text.rfind("The system refused to start a thread that the task needs", 0), 0u) << text;
  EXPECT_NE(text.find("the system refused it (error 8)"), std::string::npos) << text;
  EXPECT_EQ(UlvixStartTask(task), 0) << "the next start gets its thread";
}

TEST_F(Events, RegistrationArgumentsAreTested) {
  tSeen seen;
  TaskHandle task = continuousInput();
  EXPECT_EQ(UlvixRegisterEveryNSamplesEvent(task, 3, 10, 0, everyN, &seen), -200077);
  EXPECT_NE(lastErrorText().find("Argument Position: 2"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixRegisterEveryNSamplesEvent(task, 3, 10, 0, nullptr, &seen), -200077);
  EXPECT_EQ(everyNOn(task, 0, everyN, seen), 0);
  EXPECT_EQ(everyNOn(task, 0, nullptr, seen), 0) << "a NULL callback unregisters";
}

}  // namespace
