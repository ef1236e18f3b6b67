// Task handles, control and waits, through the shared library.
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "api/fixture.h"
#include "platform/win32.h"

namespace {

using testing_support::lastErrorText;

// Drives the library's exported task functions and checks the code each call returns, along with
// the last error text, the done flag and callback counts where they matter. The first test walks
// one shared table of calls with handles that name no live task. The others build tasks through
// the fixture's helpers, then check names in error texts, a finite run to its end, the binding of
// a task to the thread that registered a synchronous callback, and the waking of a blocked read.
// Where threads are used, each is joined before its results are read.
class TaskLife : public testing_support::Tasks {};

// Every function of a task, called with one handle; each must refuse a bad one.
const std::vector<std::pair<const char*, std::function<int32(TaskHandle)>>>& taskFunctions() {
  // Built once, on the first call, and handed out by reference. Each entry wraps one function so
  // that the handle is the only argument left open; a further function joins the handle test by
  // one more entry here.
  static const std::vector<std::pair<const char*, std::function<int32(TaskHandle)>>> functions = {
      {"ClearTask", [](TaskHandle t) { return UlvixClearTask(t); }},
      {"StartTask", [](TaskHandle t) { return UlvixStartTask(t); }},
      {"StopTask", [](TaskHandle t) { return UlvixStopTask(t); }},
      {"TaskControl", [](TaskHandle t) { return UlvixTaskControl(t, Ulvix_Val_Task_Verify); }},
      {"WaitUntilTaskDone", [](TaskHandle t) { return UlvixWaitUntilTaskDone(t, 0.1); }},
      {"IsTaskDone",
       [](TaskHandle t) {
         bool32 done;
         return UlvixIsTaskDone(t, &done);
       }},
      {"WaitForNextSampleClock",
       [](TaskHandle t) { return UlvixWaitForNextSampleClock(t, 0.1, nullptr); }},
      {"WaitForValidTimestamp",
       [](TaskHandle t) {
         UlvixAbsoluteTime time;
         return UlvixWaitForValidTimestamp(t, 12491, 0.1, &time);
       }},
      {"CfgSampClkTiming",
       [](TaskHandle t) {
         return UlvixCfgSampClkTiming(t, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                                      10);
       }},
      {"CfgImplicitTiming",
       [](TaskHandle t) { return UlvixCfgImplicitTiming(t, Ulvix_Val_FiniteSamples, 10); }},
      {"CreateAIVoltageChan",
       [](TaskHandle t) {
         return UlvixCreateAIVoltageChan(t, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, "");
       }},
      {"CreateAOVoltageChan",
       [](TaskHandle t) {
         return UlvixCreateAOVoltageChan(t, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, "");
       }},
      {"ReadAnalogF64",
       [](TaskHandle t) {
         float64 data[4];
         // Starts at 7 so that the 0 expected below can only come from the call, which has to
         // write the count even when it refuses the handle.
         int32 read = 7;
         int32 code = UlvixReadAnalogF64(t, 1, 0.1, 0, data, 4, &read, nullptr);
         EXPECT_EQ(read, 0);
         return code;
       }},
      {"ReadAnalogScalarF64",
       [](TaskHandle t) {
         float64 value;
         return UlvixReadAnalogScalarF64(t, 0.1, &value, nullptr);
       }},
      {"ReadRaw",
       [](TaskHandle t) {
         int16 data[4];
         int32 read, bytes;
         // The buffer size goes in as bytes here, 8 for four int16 values, whereas ReadAnalogF64
         // above is given 4, the number of elements.
         return UlvixReadRaw(t, 1, 0.1, data, sizeof data, &read, &bytes, nullptr);
       }},
      {"WriteAnalogF64",
       [](TaskHandle t) {
         float64 data[1] = {0};
         return UlvixWriteAnalogF64(t, 1, 0, 0.1, 0, data, nullptr, nullptr);
       }},
      {"WriteAnalogScalarF64",
       [](TaskHandle t) { return UlvixWriteAnalogScalarF64(t, 0, 0.1, 0, nullptr); }},
      {"WriteRaw",
       [](TaskHandle t) {
         int16 data[1] = {0};
         return UlvixWriteRaw(t, 1, 0, 0.1, data, nullptr, nullptr);
       }},
      {"RegisterDoneEvent",
       [](TaskHandle t) { return UlvixRegisterDoneEvent(t, 0, nullptr, nullptr); }},
      {"RegisterEveryNSamplesEvent",
       [](TaskHandle t) { return UlvixRegisterEveryNSamplesEvent(t, 1, 10, 0, nullptr, nullptr); }},
      {"RegisterSignalEvent",
       [](TaskHandle t) { return UlvixRegisterSignalEvent(t, 12487, 0, nullptr, nullptr); }},
      {"CfgPipelinedSampClkTiming",
       [](TaskHandle t) {
         return UlvixCfgPipelinedSampClkTiming(t, "", 1000, Ulvix_Val_RisingEdge,
                                               Ulvix_Val_FiniteSamples, 10);
       }},
      {"CfgHandshakingTiming",
       [](TaskHandle t) { return UlvixCfgHandshakingTiming(t, Ulvix_Val_FiniteSamples, 10); }},
      {"CfgChangeDetectionTiming",
       [](TaskHandle t) {
         return UlvixCfgChangeDetectionTiming(t, "", "", Ulvix_Val_FiniteSamples, 10);
       }},
      {"CfgBurstHandshakingTimingImportClock",
       [](TaskHandle t) {
         return UlvixCfgBurstHandshakingTimingImportClock(t, Ulvix_Val_FiniteSamples, 10, 1000, "",
                                                          Ulvix_Val_RisingEdge, 0, 0);
       }},
      {"CfgBurstHandshakingTimingExportClock",
       [](TaskHandle t) {
         return UlvixCfgBurstHandshakingTimingExportClock(t, Ulvix_Val_FiniteSamples, 10, 1000, "",
                                                          0, 0, 0);
       }},
      {"GetStartTrigTrigWhen",
       [](TaskHandle t) {
         UlvixAbsoluteTime time;
         return UlvixGetStartTrigTrigWhen(t, &time);
       }},
      {"SetStartTrigTrigWhen",
       [](TaskHandle t) { return UlvixSetStartTrigTrigWhen(t, UlvixAbsoluteTime{}); }},
      {"ResetStartTrigTrigWhen", [](TaskHandle t) { return UlvixResetStartTrigTrigWhen(t); }},
      {"InternalDisableChannel",
       [](TaskHandle t) { return UlvixInternalDisableChannel(t, "in0"); }},
      {"GetNthTaskChannel",
       [](TaskHandle t) {
         char name[16];
         return UlvixGetNthTaskChannel(t, 1, name, sizeof name);
       }},
      {"GetNthTaskReadChannel",
       [](TaskHandle t) { return UlvixGetNthTaskReadChannel(t, 1, 0, 0); }},
      {"GetNthTaskDevice", [](TaskHandle t) { return UlvixGetNthTaskDevice(t, 1, nullptr, 0); }},
      {"GetTaskName", [](TaskHandle t) { return UlvixGetTaskName(t, nullptr, 0); }},
      {"GetReadChannelsToRead",
       [](TaskHandle t) { return UlvixGetReadChannelsToRead(t, nullptr, 0); }},
      {"SetReadChannelsToRead", [](TaskHandle t) { return UlvixSetReadChannelsToRead(t, ""); }},
      {"ResetReadChannelsToRead", [](TaskHandle t) { return UlvixResetReadChannelsToRead(t); }},
      {"GetChanIsGlobal", [](TaskHandle t) { return UlvixGetChanIsGlobal(t, "", nullptr); }},
      {"GetKondiCalEnable",
       [](TaskHandle t) {
         bool32 value;
         return UlvixGetKondiCalEnable(t, "", &value);
       }},
      {"SetKondiCalEnable", [](TaskHandle t) { return UlvixSetKondiCalEnable(t, "", 1); }},
      {"InternalReadAnalogWaveform",
       [](TaskHandle t) {
         float64 data[4];
         int64 t0[1], dt[1];
         return UlvixInternalReadAnalogWaveform(t, 1, 0.1, 0, t0, dt, 1, data, 4, nullptr, nullptr);
       }},
  };
  return functions;
}

TEST_F(TaskLife, NullForeignAndClearedHandlesAreRefusedEverywhere) {
  // The address of a local variable gives a handle that is not null yet was never returned by a
  // create call.
  int foreign = 0;
  TaskHandle cleared = newTask();
  // Has to succeed before the loop runs, or the calls below would act on a live task.
  ASSERT_EQ(clear(cleared), 0);
  for (TaskHandle handle : {TaskHandle(nullptr), TaskHandle(&foreign), cleared}) {
    for (const auto& [name, function] : taskFunctions()) {
      // Only the sign is checked, so functions may refuse with different codes. ClearTask comes
      // first in the table, so the cleared handle also gets a second clear, which must fail too.
      EXPECT_LT(function(handle), 0) << name << " with " << handle;
    }
  }
}

TEST_F(TaskLife, CreateNeedsAPlaceForTheHandleAndKeepsTheNameInTheLastError) {
  EXPECT_EQ(UlvixCreateTask("a task", nullptr), -200604);
  // No task came into being, yet the error text must quote the name that was passed, with its
  // inner blank kept.
  EXPECT_NE(lastErrorText().find("Task Name: a task"), std::string::npos) << lastErrorText();
}

TEST_F(TaskLife, FailedCallNamesItsTask) {
  // The blanks around and inside this name are deliberate: the error text below has to show it as
  // "namedtask", with all of them gone.
  TaskHandle task = newTask("  named task ");
  EXPECT_LT(UlvixCreateAIVoltageChan(task, "Sim9/in0", "", -1, -10, 10, Ulvix_Val_Volts, ""), 0);
  EXPECT_NE(lastErrorText().find("Task Name: namedtask"), std::string::npos) << lastErrorText();
}

TEST_F(TaskLife, FiniteAcquisitionRunsToDone) {
  TaskHandle task = inputTask("Sim1/in0");
  // 100 samples at 10000 per second make a run of about 10 ms.
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 10000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100),
      0);
  // Neither 0 nor 1, so the 1 expected below proves that the call wrote the flag.
  bool32 done = 7;
  EXPECT_EQ(UlvixIsTaskDone(task, &done), 0);
  EXPECT_EQ(done, 1u) << "a task that has not started is not running";
  ASSERT_EQ(UlvixStartTask(task), 0);
  // The wait has no time limit; it returns because the acquisition is finite.
  EXPECT_EQ(UlvixWaitUntilTaskDone(task, Ulvix_Val_WaitInfinitely), 0) << lastErrorText();
  EXPECT_EQ(UlvixIsTaskDone(task, &done), 0);
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(UlvixIsTaskDone(task, nullptr), -200604);
  // A task that has already run to its end still accepts a stop.
  EXPECT_EQ(UlvixStopTask(task), 0);
}

TEST_F(TaskLife, OnlyTheRegisteringThreadControlsATaskWithSynchronousCallbacks) {
  TaskHandle task = inputTask("Sim1/in0");
  auto callback = [](TaskHandle, int32, void*) -> int32 { return 0; };
  // Registering with the synchronous option binds the task to the calling thread, here the test's
  // own.
  ASSERT_EQ(UlvixRegisterDoneEvent(task, Ulvix_Val_SynchronousEventCallbacks, callback, nullptr),
            0);
  std::thread([task] {
    EXPECT_EQ(UlvixStartTask(task), -200979);
    // The refused clear must leave the task intact, since the registering thread starts and stops
    // it below.
    EXPECT_EQ(UlvixClearTask(task), -200979);
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), 0) << "verify is not bound";
    // Registration from another thread is refused with its own code, -200990, not the -200979 that
    // start and clear give.
    EXPECT_EQ(UlvixRegisterDoneEvent(
                  task, Ulvix_Val_SynchronousEventCallbacks,
                  [](TaskHandle, int32, void*) -> int32 { return 0; }, nullptr),
              -200990);
  }).join();
  EXPECT_EQ(UlvixStartTask(task), 0);
  EXPECT_EQ(UlvixStopTask(task), 0);
}

TEST_F(TaskLife, RegisteringThreadStaysItsTasksThreadAfterItEnded) {
  TaskHandle task = inputTask("Sim1/in0");
  std::thread([task] {
    // A failed ASSERT leaves only this lambda; the test body goes on after the join.
    ASSERT_EQ(UlvixRegisterDoneEvent(
                  task, Ulvix_Val_SynchronousEventCallbacks,
                  [](TaskHandle, int32, void*) -> int32 { return 0; }, nullptr),
              0);
  }).join();
  // The test's thread never registered anything, so it is refused although the thread that did has
  // ended.
  EXPECT_EQ(UlvixStartTask(task), -200979);
}

// Counts its calls in the atomic that the registration passed as data, so that counter must
// outlive the callbacks.
int32 ULVIX_CDECL countCallback(TaskHandle, int32, uInt32, void* data) {
  ++*static_cast<std::atomic<int>*>(data);
  return 0;
}

// An ended thread's ID is given to a later thread. That thread is another thread all the same:
// the task stays bound to the one that ended.
TEST_F(TaskLife, ALaterThreadWithTheEndedRegisteringThreadsIDIsAnotherThread) {
  TaskHandle task = inputTask("Sim1/in0");
  // At 10000 samples per second, an event every 10 samples comes about once per millisecond.
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 10000, Ulvix_Val_RisingEdge,
                                  Ulvix_Val_ContinuousSamples, 10000),
            0);
  std::atomic<int> calls = 0;
  // Stays 0 if an assertion leaves the thread's lambda early; no Windows thread has that ID, so
  // the search below would then find no match.
  DWORD ended = 0;
  std::thread([&] {
    ASSERT_EQ(
        UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 10,
                                        Ulvix_Val_SynchronousEventCallbacks, countCallback, &calls),
        0);
    ASSERT_EQ(UlvixStartTask(task), 0);
    // Synchronous callbacks arrive through the message loop of the registering thread, so it must
    // dispatch messages to be called. The count is checked again after each dispatch, and the loop
    // ends once it reaches 3.
    MSG message;
    while (calls < 3 && GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
    EXPECT_EQ(UlvixStopTask(task), 0);
    ended = GetCurrentThreadId();
  }).join();

  constexpr int kMostThreads = 20000;  // Windows gives an ID again after a few hundred threads
  int made = 0;
  bool reused = false;
  // The test of reused comes first, so made does not grow after a match: a match in the third
  // thread leaves it at 3.
  while (!reused && made++ < kMostThreads) {
    // Each thread is joined before the next is made, which frees its ID for reuse and lets reused
    // be a plain bool.
    std::thread([&] {
      if (GetCurrentThreadId() != ended) return;
      reused = true;
      // The ID matches the ended thread's, yet the codes must be those any foreign thread gets, so
      // comparing IDs alone cannot decide who owns a task.
      EXPECT_EQ(UlvixStartTask(task), -200979);
      EXPECT_EQ(UlvixStopTask(task), -200979);
      EXPECT_EQ(UlvixClearTask(task), -200979);
      EXPECT_EQ(UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 10,
                                                Ulvix_Val_SynchronousEventCallbacks, countCallback,
                                                &calls),
                -200990);
    }).join();
  }
  // Without this, a run in which no ID came back would pass with nothing checked.
  ASSERT_TRUE(reused) << "no thread of " << kMostThreads << " got the ended thread's ID";
  std::printf("the ended thread's ID came back with the %dth thread made after it\n", made);
}

// A clear or an abort goes through at once while a read blocks in the task; the read, woken,
// ends with an error.
TEST_F(TaskLife, ClearAndAbortEndABlockedReadWithAnError) {
  const std::pair<const char*, std::function<int32(TaskHandle)>> interruptions[] = {
      {"clear", [this](TaskHandle t) { return clear(t); }},
      {"abort", [](TaskHandle t) { return UlvixTaskControl(t, Ulvix_Val_Task_Abort); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    // Each interruption needs its own task, since a clear ends the handle.
    TaskHandle task = inputTask("Sim1/in0");
    // At 10 samples per second the 1000 samples asked for below would take 100 seconds, longer
    // than the read's 30 second timeout, so the read cannot complete normally.
    ASSERT_EQ(
        UlvixCfgSampClkTiming(task, "", 10, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples, 100),
        0);
    ASSERT_EQ(UlvixStartTask(task), 0);
    int32 result = 0;
    // Started before the reader thread, so that its readSamples operation cannot come too early to
    // be seen.
    testing_support::startJournal();
    std::thread reader([&] {
      float64 data[1000];
      result = UlvixReadAnalogF64(task, 1000, 30.0, 0, data, 1000, nullptr, nullptr);
    });
    // Holds the interruption back until the reader has reached its read; otherwise the clear or
    // abort could come first and no blocked read would be woken.
    testing_support::waitForOperation("readSamples");
    // An EXPECT, not an ASSERT: returning here would destroy a thread not yet joined, which
    // terminates the program.
    EXPECT_EQ(interrupt(task), 0);
    nQOSEAM100::reset();
    // The reader writes result, so it may be read only after this join.
    reader.join();
    EXPECT_LT(result, 0);
  }
}

}  // namespace
