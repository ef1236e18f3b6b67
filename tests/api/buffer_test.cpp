// The buffer sizes of a task and the two functions that configure them: what a size is until
// one is set, and what a set size bounds.
#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class Buffers : public testing_support::Tasks {
 protected:
  TaskHandle clocked(TaskHandle task, float64 rate, int32 mode, uInt64 samples) {
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "", rate, Ulvix_Val_RisingEdge, mode, samples), 0)
        << lastErrorText();
    return task;
  }
  int32 write(TaskHandle task, int32 samples) {
    std::vector<float64> values(samples, 1.0);
    int32 written = -1;
    return UlvixWriteAnalogF64(task, samples, 0, 10, Ulvix_Val_GroupByScanNumber, values.data(),
                               &written, nullptr);
  }
  // Waits until a continuous acquisition ends by itself, which must be by an overrun, and gives
  // the samples per channel that it acquired.
  uInt64 acquiredUntilOverrun(TaskHandle task) {
    bool32 done = 0;
    int32 code = 0;
    while ((code = UlvixIsTaskDone(task, &done)) == 0 && !done) std::this_thread::yield();
    EXPECT_EQ(code, -300016) << lastErrorText();
    uInt64 acquired = 0;
    EXPECT_EQ(UlvixGetReadTotalSampPerChanAcquired(task, &acquired), 0);
    return acquired;
  }
};

struct tBufferFunctions {
  const char* name;
  int32(ULVIX_CALL* configure)(TaskHandle, uInt32);
  int32(ULVIX_CALL* set)(TaskHandle, uInt32);
  int32(ULVIX_CALL* get)(TaskHandle, uInt32*);
  bool output;
};

const tBufferFunctions bufferFunctions[] = {
    {"input", UlvixCfgInputBuffer, UlvixSetBufInputBufSize, UlvixGetBufInputBufSize, false},
    {"output", UlvixCfgOutputBuffer, UlvixSetBufOutputBufSize, UlvixGetBufOutputBufSize, true},
};

TEST_F(Buffers, ConfiguringABufferIsItsSetterUnderAnotherName) {
  for (const auto& f : bufferFunctions) {
    SCOPED_TRACE(f.name);
    TaskHandle task = f.output ? outputTask("Sim1/out0") : inputTask("Sim1/in0");
    ASSERT_EQ(f.configure(task, 4321), 0) << lastErrorText();
    uInt32 size = 0;
    ASSERT_EQ(f.get(task, &size), 0);
    EXPECT_EQ(size, 4321u);
    TaskHandle cleared = newTask();
    ASSERT_EQ(clear(cleared), 0);
    int32 refused = f.configure(cleared, 10);
    EXPECT_LT(refused, 0);
    EXPECT_EQ(refused, f.set(cleared, 10));
    size = 7;
    EXPECT_EQ(f.get(cleared, &size), refused);
    EXPECT_EQ(size, 0u) << "a failed Get leaves 0";
    EXPECT_EQ(f.get(task, nullptr), -200604);
  }
}

TEST_F(Buffers, AnAutomaticInputBufferFollowsTheSampleClock) {
  TaskHandle task = inputTask("Sim1/in0");
  uInt32 size = 7;
  ASSERT_EQ(UlvixGetBufInputBufSize(task, &size), 0);
  EXPECT_EQ(size, 0u) << "no buffer without a clock";
  // An acquisition's samples per channel make it larger, up to what it can show: a finite one
  // holds all its samples.
  struct {
    float64 rate;
    int32 mode;
    uInt64 samples;
    uInt32 size;
  } cases[] = {{100, Ulvix_Val_ContinuousSamples, 1000, 10000},
               {1000, Ulvix_Val_ContinuousSamples, 50000, 50000},
               {1000, Ulvix_Val_FiniteSamples, 50000, 50000},
               {1000, Ulvix_Val_ContinuousSamples, 1099511627776, 4294967295u},
               {25000, Ulvix_Val_ContinuousSamples, 1000, 25000}};
  for (const auto& c : cases) {
    clocked(task, c.rate, c.mode, c.samples);
    ASSERT_EQ(UlvixGetBufInputBufSize(task, &size), 0);
    EXPECT_EQ(size, c.size) << c.rate << " " << c.samples;
  }
  ASSERT_EQ(UlvixCfgInputBuffer(task, 50), 0);
  ASSERT_EQ(UlvixResetBufInputBufSize(task), 0);
  ASSERT_EQ(UlvixGetBufInputBufSize(task, &size), 0);
  EXPECT_EQ(size, 25000u) << "a reset makes it automatic again";
}

// At 1 kHz an automatic buffer keeps 10 s of samples; one of 20 overruns at once.
TEST_F(Buffers, AnAcquisitionOverrunsWhatItsInputBufferHolds) {
  TaskHandle task = clocked(inputTask("Sim1/in0"), 1000, Ulvix_Val_ContinuousSamples, 1000);
  ASSERT_EQ(UlvixCfgInputBuffer(task, 20), 0);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(acquiredUntilOverrun(task), 21u)
      << "the clock stopped at the first sample that found no room";
  float64 data[30];
  int32 read = -1;
  EXPECT_EQ(UlvixReadAnalogF64(task, 10, 1, 0, data, 30, &read, nullptr), -300016);
  EXPECT_EQ(UlvixReadAnalogF64(task, Ulvix_Val_Auto, 1, 0, data, 30, &read, nullptr), -300016)
      << "a read of what is left asks for no more than the buffer held";
  ASSERT_EQ(UlvixStopTask(task), 0);

  EXPECT_EQ(UlvixCfgInputBuffer(task, 0), -300005)
      << "a clocked acquisition needs room for a sample";
  EXPECT_NE(lastErrorText().find("Property: BufInputBufSize"), std::string::npos)
      << lastErrorText();
  uInt32 size = 0;
  ASSERT_EQ(UlvixGetBufInputBufSize(task, &size), 0);
  EXPECT_EQ(size, 20u) << "the size refused leaves the one set";
  // Set before the timing makes the task clocked, the size is refused by its verification.
  TaskHandle onDemand = inputTask("Sim1/in1");
  ASSERT_EQ(UlvixCfgInputBuffer(onDemand, 0), 0) << lastErrorText();
  clocked(onDemand, 1000, Ulvix_Val_ContinuousSamples, 1000);
  EXPECT_EQ(UlvixStartTask(onDemand), -300005);
  EXPECT_NE(lastErrorText().find("Minimum Accepted: 1\n"), std::string::npos) << lastErrorText();
}

// After an overrun every read learns first that samples were lost, whatever its size: also one
// larger than the buffer, which is refused only once a stop has ended the overrun run.
TEST_F(Buffers, AfterAnOverrunAReadOfAnySizeReportsTheOverrun) {
  TaskHandle task = clocked(inputTask("Sim1/in0"), 1000, Ulvix_Val_ContinuousSamples, 1000);
  ASSERT_EQ(UlvixCfgInputBuffer(task, 20), 0);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  acquiredUntilOverrun(task);
  const struct {
    const char* what;
    int32 asked;
  } reads[] = {{"a read that fits", 10},
               {"the whole buffer", 20},
               {"one more than the buffer", 21},
               {"far more than the buffer", 1000}};
  std::vector<float64> data(1000);
  for (const auto& r : reads) {
    SCOPED_TRACE(r.what);
    int32 read = -1;
    EXPECT_EQ(UlvixReadAnalogF64(task, r.asked, 1, 0, data.data(), 1000, &read, nullptr), -300016)
        << lastErrorText();
    EXPECT_EQ(read, 0);
  }
  ASSERT_EQ(UlvixStopTask(task), 0);
  int32 read = -1;
  EXPECT_EQ(UlvixReadAnalogF64(task, 21, 1, 0, data.data(), 1000, &read, nullptr), -300201)
      << "the next run would never hold 21 either";
}

TEST_F(Buffers, AnOutputBufferOfASetSizeRefusesAWriteThatDoesNotFit) {
  TaskHandle task = clocked(outputTask("Sim1/out0"), 1000, Ulvix_Val_FiniteSamples, 100);
  uInt32 size = 0, space = 0;
  ASSERT_EQ(write(task, 150), 0) << "an automatic buffer holds what is written";
  ASSERT_EQ(UlvixGetBufOutputBufSize(task, &size), 0);
  EXPECT_EQ(size, 150u);

  ASSERT_EQ(UlvixCfgOutputBuffer(task, 200), 0);
  ASSERT_EQ(UlvixGetWriteSpaceAvail(task, &space), 0);
  EXPECT_EQ(space, 50u);
  EXPECT_EQ(write(task, 51), -300032);
  ASSERT_EQ(UlvixGetWriteSpaceAvail(task, &space), 0);
  EXPECT_EQ(space, 50u) << "a refused write keeps nothing";
  EXPECT_EQ(write(task, 50), 0) << lastErrorText();

  ASSERT_EQ(UlvixCfgOutputBuffer(task, 120), 0);
  EXPECT_EQ(UlvixStartTask(task), -300032) << "200 scans do not fit in 120";
  ASSERT_EQ(UlvixResetBufOutputBufSize(task), 0);
  ASSERT_EQ(UlvixGetBufOutputBufSize(task, &size), 0);
  EXPECT_EQ(size, 200u);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
}

// A buffer of n samples holds n unread: a read of exactly n succeeds, and the next sample past
// it overruns. At 1 MHz a read that waits for its last sample always wakes some ticks after it,
// which the samples it takes as they come leave room for. Each buffer takes a second or more to
// fill, so that a read woken late on a loaded machine still takes its samples before the buffer
// is full again.
TEST_F(Buffers, AReadOfTheWholeBufferFitsAndOneSampleMoreOverruns) {
  struct {
    uInt32 set;  // 0: automatic
    uInt32 size;
  } cases[] = {{2000000, 2000000}, {0, 1000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    TaskHandle task = clocked(inputTask("Sim1/in0"), 1e6, Ulvix_Val_ContinuousSamples, 1000);
    ASSERT_EQ(c.set ? UlvixCfgInputBuffer(task, c.set) : 0, 0);
    std::vector<float64> data(c.size);
    int32 read = -1;
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    ASSERT_EQ(UlvixReadAnalogF64(task, c.size, 10, 0, data.data(), c.size, &read, nullptr), 0)
        << lastErrorText();
    EXPECT_EQ(read, static_cast<int32>(c.size));
    EXPECT_EQ(acquiredUntilOverrun(task), 2 * uInt64{c.size} + 1)
        << "the buffer full again, and one sample more";
    clear(task);
  }
}

// A read of more samples than the buffer holds could never be served: it is refused before it
// waits, naming both counts, and the samples acquired stay for the next read.
TEST_F(Buffers, AReadLargerThanTheInputBufferIsRefusedAtOnce) {
  struct {
    uInt32 set;  // 0: sized by the samples per channel
    uInt32 asked;
    const char* report;
  } cases[] = {{100, 101, "Samples Per Channel Given: 101\nInput Buffer Size: 100"},
               {0, 12001, "Samples Per Channel Given: 12001\nInput Buffer Size: 12000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    TaskHandle task = clocked(inputTask("Sim1/in0"), 100, Ulvix_Val_ContinuousSamples, 12000);
    ASSERT_EQ(c.set ? UlvixCfgInputBuffer(task, c.set) : 0, 0);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    uInt32 available = 0;
    while (UlvixGetReadAvailSampPerChan(task, &available) == 0 && available < 5)
      std::this_thread::yield();
    std::vector<float64> data(c.asked);
    int32 read = -1;
    EXPECT_EQ(UlvixReadAnalogF64(task, c.asked, 10, 0, data.data(), c.asked, &read, nullptr),
              -300201);
    EXPECT_EQ(read, 0);
    EXPECT_NE(lastErrorText().find(c.report), std::string::npos) << lastErrorText();
    uInt64 position = 7;
    EXPECT_EQ(UlvixGetReadCurrReadPos(task, &position), 0);
    EXPECT_EQ(position, 0u) << "the refused read took nothing";
    EXPECT_EQ(UlvixReadAnalogF64(task, 5, 10, 0, data.data(), 5, &read, nullptr), 0)
        << lastErrorText();
    EXPECT_EQ(read, 5);
    clear(task);
  }
}

// A stop or an abort ends the run with the samples acquired and not read: none is left to read,
// the run's counts stay until the next start, and the next read begins at the first sample.
TEST_F(Buffers, AStopDropsTheSamplesAcquiredAndNotRead) {
  struct {
    const char* name;
    int32 action;
  } cases[] = {{"stop", Ulvix_Val_Task_Stop}, {"abort", Ulvix_Val_Task_Abort}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskHandle task = clocked(inputTask("Sim1/in0"), 1000, Ulvix_Val_ContinuousSamples, 1000);
    float64 first[10], data[10];
    int32 read = -1;
    ASSERT_EQ(UlvixReadAnalogF64(task, 10, 10, 0, first, 10, &read, nullptr), 0)
        << lastErrorText();  // a read of a task not running runs it for the read alone
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    ASSERT_EQ(UlvixReadAnalogF64(task, 4, 10, 0, data, 10, &read, nullptr), 0) << lastErrorText();
    uInt32 available = 0;
    while (UlvixGetReadAvailSampPerChan(task, &available) == 0 && available < 36)
      std::this_thread::yield();
    ASSERT_EQ(UlvixTaskControl(task, c.action), 0) << lastErrorText();
    EXPECT_EQ(UlvixGetReadAvailSampPerChan(task, &available), 0);
    EXPECT_EQ(available, 0u);
    uInt64 acquired = 0, position = 0;
    EXPECT_EQ(UlvixGetReadTotalSampPerChanAcquired(task, &acquired), 0);
    EXPECT_GE(acquired, 40u);
    EXPECT_EQ(UlvixGetReadCurrReadPos(task, &position), 0);
    EXPECT_EQ(position, 4u);
    ASSERT_EQ(UlvixReadAnalogF64(task, 10, 10, 0, data, 10, &read, nullptr), 0) << lastErrorText();
    EXPECT_TRUE(std::equal(data, data + 10, first)) << "the read began a run of its own";
    clear(task);
  }
}

// A running task's buffer is the one it started with: a change of its size, or of the clock that
// an automatic size follows, is refused, and the size read back is the one that the reads are
// judged by and the overrun counts from. At 50 kHz the automatic buffer holds a second; the
// tasks run side by side, so that their overruns come together.
TEST_F(Buffers, ARunningAcquisitionKeepsTheBufferItStartedWith) {
  struct {
    const char* how;
    std::function<int32(TaskHandle)> change;
  } changes[] = {
      {"UlvixCfgInputBuffer 100", [](TaskHandle t) { return UlvixCfgInputBuffer(t, 100); }},
      {"UlvixSetBufferAttribute 100000",
       [](TaskHandle t) {
         return UlvixSetBufferAttribute(t, Ulvix_Attr_BufInputBufSize, uInt32{100000});
       }},
      {"UlvixResetBufInputBufSize", UlvixResetBufInputBufSize},
      {"UlvixResetSampClkRate", UlvixResetSampClkRate},
  };
  std::vector<TaskHandle> tasks;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.how);
    TaskHandle task = clocked(inputTask("Sim1/in0"), 50000, Ulvix_Val_ContinuousSamples, 1000);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    EXPECT_EQ(c.change(task), -200557);
    uInt32 size = 0;
    ASSERT_EQ(UlvixGetBufInputBufSize(task, &size), 0);
    EXPECT_EQ(size, 50000u);
    tasks.push_back(task);
  }
  std::vector<float64> data(50000);
  for (size_t k = 0; k < tasks.size(); ++k) {
    SCOPED_TRACE(changes[k].how);
    uInt32 available = 0;
    while (UlvixGetReadAvailSampPerChan(tasks[k], &available) == 0 && available <= 10000)
      std::this_thread::yield();
    int32 read = -1;
    EXPECT_EQ(
        UlvixReadAnalogF64(tasks[k], Ulvix_Val_Auto, 10, 0, data.data(), 50000, &read, nullptr), 0)
        << lastErrorText();
    EXPECT_GT(read, 10000);
  }
  for (size_t k = 0; k < tasks.size(); ++k) {
    SCOPED_TRACE(changes[k].how);
    uInt64 acquired = acquiredUntilOverrun(tasks[k]), position = 0;
    ASSERT_EQ(UlvixGetReadCurrReadPos(tasks[k], &position), 0);
    EXPECT_EQ(acquired - position, 50001u) << "the buffer full, and one sample more";
  }
}

// A running output generates the buffer it started with: a change of its size is refused.
TEST_F(Buffers, ARunningOutputKeepsItsBufferSize) {
  TaskHandle task = clocked(outputTask("Sim1/out0"), 1000, Ulvix_Val_ContinuousSamples, 100);
  ASSERT_EQ(UlvixCfgOutputBuffer(task, 200), 0);
  ASSERT_EQ(write(task, 150), 0) << lastErrorText();
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixCfgOutputBuffer(task, 100), -200557);
  EXPECT_EQ(UlvixResetBufOutputBufSize(task), -200557);
  EXPECT_NE(lastErrorText().find("Property: BufOutputBufSize"), std::string::npos)
      << lastErrorText();
  uInt32 size = 0;
  ASSERT_EQ(UlvixGetBufOutputBufSize(task, &size), 0);
  EXPECT_EQ(size, 200u);
}

}  // namespace
