// Reads and writes: the waveforms in both layouts, read-back of the outputs, clocked reads with
// their timeouts and overruns, and calls that a stop or a clear wakes.
#include <atomic>
#include <thread>

#include "qo/seam.h"
#include "simulated.h"

namespace nQOMSAI100 {
namespace {

// In the order of the channel list that the test below adds, since expectWaveforms takes the
// position in this array as the channel's position in the data.
constexpr uInt32 kInputs[] = {0, 5, 6, 11, 27};  // a sine, a square, a triangle, two levels

// first is the number of the sample at which the read began. A failed ASSERT leaves this function
// but not the test that called it.
void expectWaveforms(const tReadResult& result, uInt32 n, uInt64 first, bool byScan) {
  ASSERT_EQ(result.code, 0);
  ASSERT_EQ(result.read, n);
  const uInt32 channels = std::size(kInputs);
  for (uInt32 k = 0; k < channels; ++k)
    for (uInt32 s = 0; s < n; ++s) {
      // By scan, the channels of one sample lie together; by channel, the samples of one channel
      // do. With five channels and n = 300, sample 2 of channel 1 is at 2 * 5 + 1 = 11 or at 1 *
      // 300 + 2 = 302.
      float64 value = result.values[byScan ? s * channels + k : k * n + s];
      ASSERT_NEAR(value, expectedVolts(kInputs[k], first + s), kStep)
          << "in" << kInputs[k] << " " << s;
    }
}

TEST(Reads, OnDemandWaveformsInBothLayoutsGoOnFromTheLastRead) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim2/in0, Sim2/in5:6, Sim2/in11, Sim2/in27"), 0);
  expectWaveforms(readF64(task.get(), 300, true), 300, 0, true);
  // Expected from sample 300 on: the second read continues the waveform although the task ran only
  // during each read, and the change of layout makes no difference to that.
  expectWaveforms(readF64(task.get(), 700, false), 700, 300, false);
  EXPECT_TRUE(task.done()) << "the reads ran the task only while they read";
}

TEST(Reads, AClockedReadReportsItsStartAndInterval) {
  struct tRecorder final : nQOMSEL200::iMultiChannelStreamAttributes2 {
    void setChannelT0(uInt32 channel, const tSSTimeAbsolute& t, tStatus2&) override {
      t0[channel] = t;
    }
    void setChannelDt(uInt32 channel, const tSSTimeAbsolute& t, tStatus2&) override {
      dt[channel] = t;
    }
    void ignoreStreamAttribute(uInt32, uInt32, uInt32, uInt32) override {}
    // One entry for each of the task's two channels; the channel number is used as the index
    // unchecked.
    tSSTimeAbsolute t0[2]{}, dt[2]{};
  } recorder;
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0:1"), 0);
  // A power of two as the rate makes the interval an exact binary fraction, so it can be compared
  // for equality.
  ASSERT_EQ(task.clock(4096, Ulvix_Val_FiniteSamples, 40), 0);
  tReadResult result = readF64(task.get(), 40, true, 0, &recorder);
  ASSERT_EQ(result.code, 0);
  EXPECT_EQ(result.read, 40u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(recorder.dt[k].word[2], 0u);
    // The interval counts units of 2^-64 s, with the lowest 32 bits in word 0. 2^64 / 4096 = 2^52,
    // which is bit 20 of word 1, or 0x00100000.
    EXPECT_EQ(recorder.dt[k].word[1], 0x00100000u) << "1/4096 s is 2^52 units";
    EXPECT_EQ(recorder.dt[k].word[0], 0u);
    // Words 2 and 3 hold the whole seconds; the shift binds before the or. More than a hundred
    // years of 365 days rules out a start left at zero or counted from the start of the process.
    EXPECT_GT(recorder.t0[k].word[2] | uInt64{recorder.t0[k].word[3]} << 32,
              3600ull * 24 * 365 * 100);
  }
  EXPECT_TRUE(task.done());
}

TEST(Reads, ScalarTransfersOfSeveralChannelsAreRefused) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0:1"), 0);
  // A channel count of 1 for a task of two channels is what gets refused; the same read with the
  // true count passes below.
  tReadResult result = readF64(task.get(), 1, true, 1);
  EXPECT_EQ(result.code, kScalarTransferOfMany);
  EXPECT_EQ(result.read, 0u);
  EXPECT_EQ(readF64(task.get(), 1, true, 2).code, 0);
}

// The code of `volts` over [minimum, maximum], as the documented mapping gives it.
int16 codeOf(float64 volts, float64 minimum, float64 maximum) {
  // offset is the voltage of code 0. Over -10 to 10, 1 V gives (65535 - 10) / 20 = 3276.25, so
  // code 3276; over -2 to 2 it gives (65535 - 2) / 4 = 16383.25, so code 16383.
  float64 gain = (maximum - minimum) / 65535, offset = minimum + 32768 * gain;
  return static_cast<int16>(std::nearbyint((volts - offset) / gain));
}

TEST(Reads, ChangedRangesAndChannelsReachTheNextRead) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in3"), 0);  // a 1 V level
  // Has room for the code of one channel, so it serves only until the second channel is added
  // below.
  auto rawCode = [&] {
    int16 code = 0;
    uInt32 read = 0;
    tStatus2 status;
    task->reader()->readRaw(1, &code, read, status);
    EXPECT_EQ(status.code(), 0);
    return code;
  };
  EXPECT_EQ(rawCode(), codeOf(1, -10, 10));
  auto& minimum = task.attribute<tAttributeF64>(Ulvix_Attr_AIMin, "Sim1/in3");
  auto& maximum = task.attribute<tAttributeF64>(Ulvix_Attr_AIMax, "Sim1/in3");
  minimum.coercedValue = -2;
  maximum.coercedValue = 2;
  tStatus2 status;
  // The limits were stored directly, which tells the task nothing; this marks its settings as
  // changed, so that the next read works out the scale anew.
  setAttributeStateNotVerified(*tHeldTask(task.get()).get(), status);
  EXPECT_EQ(rawCode(), codeOf(1, -2, 2));
  EXPECT_FALSE(minimum.owner->refusesChanges(status)) << "a set asks the owner, then stores";
  // Stored without another call to setAttributeStateNotVerified: asking the owner just before is
  // enough for the next read to see the new limit.
  minimum.coercedValue = 0;
  EXPECT_EQ(rawCode(), codeOf(1, 0, 2));
  ASSERT_EQ(task.addAI("Sim1/in7"), 0);  // a -1.5 V level
  // Two values come back, so the read has picked up the channel added after the earlier reads.
  tReadResult both = readF64(task.get(), 1);
  ASSERT_EQ(both.code, 0);
  EXPECT_NEAR(both.values[0], 1.0, kStep);
  EXPECT_NEAR(both.values[1], -1.5, kStep);
}

TEST(Transfers, RawCodesMoveUnchanged) {
  tSimTask output, input;
  ASSERT_EQ(output.addAO("Sim2/out3"), 0);
  // in31 comes first, so it takes the even places of the raw data and in3 the odd ones.
  ASSERT_EQ(input.addAI("Sim2/in31, Sim2/in3"), 0);
  const int16 codes[] = {1234, -20000};
  tStatus2 status;
  uInt32 written = 0, read = 0;
  // Two samples for one line: the second, -20000, is what stays on it and is read back.
  output->writer()->writeRaw(2, codes, written, status);
  EXPECT_EQ(written, 2u);
  int16 raw[6] = {};
  // The lock taken by input-> ends with this statement, so the calls on reader below run without
  // it. No other thread of the test uses this task.
  nQOMSRL100::iReader& reader = *input->reader();
  reader.readRaw(3, raw, read, status);
  ASSERT_EQ(status.code(), 0);
  ASSERT_EQ(read, 3u);
  const float64 gain = 20.0 / 65535, offset = -10 + 32768 * gain;
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(raw[2 * s], -20000) << "in31 reads back out3";
    // Code 3276 again, as this input has the default range.
    EXPECT_EQ(raw[2 * s + 1], std::nearbyint((1.0 - offset) / gain)) << "in3 is a 1 V level";
  }
  EXPECT_EQ(reader.getRawSampleWidthInBits(status), 32u) << "a raw sample is a scan of two codes";
  EXPECT_EQ(reader.getRawDataWidth(status), 2u);
  EXPECT_EQ(reader.getBytesPerSample(1, kFormatF64, status), 8u);
}

TEST(Transfers, RepeatedTransfersAllocateNothing) {
  tSimTask input, clocked, output;
  ASSERT_EQ(input.addAI("Sim1/in0:3"), 0);
  ASSERT_EQ(clocked.addAI("Sim2/in0"), 0);
  ASSERT_EQ(clocked.clock(100000, Ulvix_Val_FiniteSamples, 600), 0);
  ASSERT_EQ(output.addAO("Sim1/out0:1"), 0);
  // An on-demand read, a clocked finite read and a write. The finite task ends with its 600
  // samples, so the second round has to start it again, and that must not allocate either.
  auto transfers = [&] {
    EXPECT_EQ(readF64(input.get(), 600).code, 0);
    EXPECT_EQ(readF64(clocked.get(), 600, false).code, 0);
    EXPECT_EQ(writeF64(output.get(), std::vector<float64>(1200, 0.25), 600), 0);
  };
  transfers();  // makes what the tasks keep
  // Taken after the first round, which may allocate. The vectors that the helpers make in each
  // round are not part of what this count is meant to show.
  uInt64 before = nQOSEAM100::allocationCount();
  transfers();
  EXPECT_EQ(nQOSEAM100::allocationCount(), before);
}

TEST(Writes, OnDemandOutputsReadBackWithinAStep) {
  tSimTask output, input;
  ASSERT_EQ(output.addAO("Sim1/out2:3"), 0);
  ASSERT_EQ(input.addAI("Sim1/in30:31"), 0);
  uInt32 written = 0;
  // Interleaved: out2 gets 0.5 and then 3.25, out3 gets -0.5 and then -7.0. The second pair stays
  // on the lines, and in30 and in31 read it back.
  ASSERT_EQ(writeF64(output.get(), {0.5, -0.5, 3.25, -7.0}, 2, &written), 0);
  EXPECT_EQ(written, 2u);
  tReadResult back = readF64(input.get(), 3);
  ASSERT_EQ(back.code, 0);
  for (int s = 0; s < 3; ++s) {
    EXPECT_NEAR(back.values[2 * s], 3.25, kStep);
    EXPECT_NEAR(back.values[2 * s + 1], -7.0, kStep);
  }
  // The refused value stands in the second scan, after a valid first one. The write still reports
  // 0 samples and leaves the lines alone, so the values are checked before the first is output.
  for (float64 refused : {11.0, -10.5, std::nan("")}) {
    EXPECT_EQ(writeF64(output.get(), {1.0, 1.0, refused, 1.0}, 2, &written), kWriteValueOutOfRange)
        << refused;
    EXPECT_EQ(written, 0u);
  }
  EXPECT_NEAR(readF64(input.get(), 1, true, 2).values[0], 3.25, kStep) << "nothing was written";
}

// A scale of one code per volt, so that every rounding is exact: ties go to the even code, and
// whatever lies beyond the 16 bits, NaN and the infinities included, is clipped to them.
TEST(Writes, ValuesBecomeTheNearestCodeClippedToSixteenBits) {
  // The gain is 65535 / 65535 = 1 and the offset -32768 + 32768 = 0, so volts and codes are the
  // same numbers.
  const tRawScale scale = tRawScale::over(-32768, 32767);
  // 32767.6 would round to 32768 and is held at 32767. 3e15 is too large for a 32-bit integer and
  // 1e300 for a 64-bit one too, so the clipping can't be left until after a conversion to an
  // integer. NaN gives the lowest code.
  const std::pair<float64, int16> cases[] = {{0.0, 0},
                                             {1.5, 2},
                                             {2.5, 2},
                                             {-0.5, 0},
                                             {-1.5, -2},
                                             {32767.4, 32767},
                                             {32767.6, 32767},
                                             {-32768.6, -32768},
                                             {40000.0, 32767},
                                             {-3e15, -32768},
                                             {3e15, 32767},
                                             {1e300, 32767},
                                             {-1e300, -32768},
                                             {INFINITY, 32767},
                                             {-INFINITY, -32768},
                                             {std::nan(""), -32768}};
  for (auto [volts, code] : cases) EXPECT_EQ(scale.code(volts), code) << volts;
}

TEST(Writes, EveryOnDemandWriteReservesItsLines) {
  tSimTask output, rival;
  ASSERT_EQ(output.addAO("Sim1/out1"), 0);
  ASSERT_EQ(rival.addAO("Sim1/out1"), 0);
  ASSERT_EQ(writeF64(output.get(), {1.0}, 1), 0);
  // A finished on-demand write holds no line, so the rival can reserve it; from here until its
  // unreserve, a write by the first task is refused.
  ASSERT_EQ(rival.control(Ulvix_Val_Task_Reserve), 0) << "the write let the line go";
  EXPECT_EQ(writeF64(output.get(), {2.0}, 1), kOutputLineInUse);
  EXPECT_EQ(rival.control(Ulvix_Val_Task_Unreserve), 0);
  EXPECT_EQ(writeF64(output.get(), {2.0}, 1), 0);
}

TEST(Writes, AClockedOutputGeneratesItsBufferAndAutoStarts) {
  tSimTask output, input;
  ASSERT_EQ(output.addAO("Sim2/out0"), 0);
  ASSERT_EQ(input.addAI("Sim2/in28"), 0);
  ASSERT_EQ(output.clock(1000, Ulvix_Val_ContinuousSamples), 0);
  // A clocked output needs samples in its buffer before it can start.
  EXPECT_EQ(output.control(Ulvix_Val_Task_Start), kNoSamplesToGenerate);
  output.attribute<tAttributeI32>(kAttrAutoStart).coercedValue = 1;
  // Fifty equal values, so the line shows 2.5 V at whatever moment it is read back.
  ASSERT_EQ(writeF64(output.get(), std::vector<float64>(50, 2.5), 50), 0);
  EXPECT_FALSE(output.done()) << "the write started the task";
  // The buffer of a running task takes no further write here.
  EXPECT_EQ(writeF64(output.get(), {1.0}, 1), kTaskRunning);
  EXPECT_NEAR(readF64(input.get(), 1).values[0], 2.5, kStep);
  EXPECT_EQ(output.control(Ulvix_Val_Task_Stop), 0);
  EXPECT_NEAR(readF64(input.get(), 1).values[0], 2.5, kStep) << "the line keeps its last value";
}

TEST(ClockedReads, FiniteReadsEndAtTheLastSample) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in1"), 0);
  ASSERT_EQ(task.clock(2000, Ulvix_Val_FiniteSamples, 100), 0);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  // Asks for 50 samples more than the task acquires. The read returns the 100 there are with an
  // error of its own, and the rest of the values stay NaN.
  tReadResult result = readF64(task.get(), 150);
  EXPECT_EQ(result.code, kReadPastEnd);
  ASSERT_EQ(result.read, 100u);
  for (uInt32 s = 0; s < 100; ++s) ASSERT_NEAR(result.values[s], expectedVolts(1, s), kStep);
  EXPECT_TRUE(task.done());
  tStatus2 status;
  auto& total = task.attribute<tAttributeU64>(Ulvix_Attr_ReadTotalSampPerChanAcquired);
  // The count is brought up to date by this call; before it, coercedValue need not hold the total.
  total._invokeRetrievalStrategy(status);
  EXPECT_EQ(total.coercedValue, 100u);
  tStatus2 waited;
  // The task has already ended, so the wait succeeds, and having read past the end doesn't count
  // as an error of the task.
  MAPIWaitUntilDone(task.get(), 10, waited);
  EXPECT_EQ(waited.code(), 0);
}

TEST(ClockedReads, ATimeoutReturnsWhatHasArrived) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in2"), 0);
  ASSERT_EQ(task.clock(100, Ulvix_Val_ContinuousSamples), 0);
  task.setReadTimeout(0.05);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  // At 100 samples per second, about five arrive in the 0.05 s, far from the 1000 asked for. They
  // are returned together with the timeout.
  tReadResult result = readF64(task.get(), 1000);
  EXPECT_EQ(result.code, kTimeout);
  EXPECT_LT(result.read, 1000u);
  tStatus2 status;
  MAPIWaitUntilDone(task.get(), 0.05, status);
  EXPECT_EQ(status.code(), kTimeout) << "a continuous task is not done";
}

TEST(ClockedReads, AnOverrunEndsTheTaskAndEveryLaterRead) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in3"), 0);
  ASSERT_EQ(task.clock(20000, Ulvix_Val_ContinuousSamples), 0);  // 20000 samples of buffer
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  tStatus2 status;
  // The buffer is full after about a second, and the wait then returns the error that ended the
  // task instead of running into its limit.
  MAPIWaitUntilDone(task.get(), 30, status);
  EXPECT_EQ(status.code(), kOverrun);
  // The error wins over the samples still in the buffer: even a short read gets it.
  EXPECT_EQ(readF64(task.get(), 10).code, kOverrun);
  EXPECT_TRUE(task.done());
}

TEST(ClockedReads, ASingleSampleReadsTheLatestAndTheClockWaitTellsALateCaller) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0"), 0);
  ASSERT_EQ(task.clock(200, Ulvix_Val_HWTimedSinglePoint), 0);
  tStatus2 status;
  // The interface is asked for only after this call has set it up.
  task->initializeWaitForNextSampleClockExperttInterface(status);
  iWaitForNextSampleClock* clock = task->waitForNextSampleClockInterface();
  ASSERT_NE(clock, nullptr);
  bool32 late = 1;
  clock->wait(1, late, status);
  // A wait before the start is refused at once, as no clock edge would come.
  EXPECT_EQ(status.code(), kTaskNotRunning);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  // A caller that waits again at once is on time, unless it was held up for a whole period in
  // between: on a loaded machine a few tries may be needed.
  tStatus2 waited;
  // Set to 1 so that the loop runs at least once; it ends at the first wait that reports being on
  // time.
  late = 1;
  for (int tries = 0; tries < 10 && late; ++tries) clock->wait(10, late, waited);
  EXPECT_EQ(waited.code(), 0);
  EXPECT_EQ(late, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // ten periods
  // Ten edges passed during the sleep, so this wait has to report the caller as late.
  clock->wait(10, late, waited);
  EXPECT_EQ(late, 1u);
  EXPECT_EQ(readF64(task.get(), 1).read, 1u);
  // In this mode a read takes just the latest sample, so asking for two is refused.
  EXPECT_EQ(readF64(task.get(), 2).code, kValueNotAccepted);
}

// The reader holds the task's lock and a reference from the start, as the library's call frame
// does.
class tBlockedRead {
 public:
  // The lock and the reference are taken on the calling thread before the new one starts, so a
  // clear that follows the constructor can't come before the read holds the task.
  explicit tBlockedRead(tTask* task) : held_(task) {
    thread_ = std::thread([this] {
      result_ = readLocked(held_.get(), 10000);  // the whole buffer, 1000 s at 10 Hz
      finished_.set();
    });
  }
  // Waits for the read to end, so a test has to wake it first. The lock and the reference are let
  // go after that, when held_ is destroyed.
  ~tBlockedRead() { thread_.join(); }
  bool finished(std::chrono::milliseconds limit) { return finished_.waitFor(1, limit); }
  // To be read only once finished has returned true: the signal's lock orders the thread's write
  // before this.
  const tReadResult& result() const { return result_; }

 private:
  tHeldTask held_;
  tReadResult result_;
  tSignal finished_;
  // Started in the constructor's body, when the members that the thread uses exist.
  std::thread thread_;
};

// A continuous task whose reads wait without end, started.
void startWithoutReadTimeout(tSimTask& task) {
  ASSERT_EQ(task.addAI("Sim1/in0"), 0);
  ASSERT_EQ(task.clock(10, Ulvix_Val_ContinuousSamples), 0);
  task.setReadTimeout(-1);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
}

TEST(ClockedReads, AbortWakesABlockedReadFromAnotherThread) {
  tSimTask task;
  // An ASSERT that fails in the helper leaves only the helper; this macro ends the test as well.
  ASSERT_NO_FATAL_FAILURE(startWithoutReadTimeout(task));
  // Declared after the task, so it is destroyed first and the read has ended before the task is
  // cleared.
  tBlockedRead reader(task.get());
  // An abort that comes before the read has started it again is followed by another.
  do {
    tStatus2 status;
    MAPIAbort(task.get(), status);
    EXPECT_EQ(status.code(), 0);
  } while (!reader.finished(std::chrono::milliseconds(100)));
  EXPECT_EQ(reader.result().code, kAbortedWhileWaiting);
  EXPECT_TRUE(task.done());
}

TEST(ClockedReads, ClearingWakesABlockedRead) {
  tSimTask task;
  ASSERT_NO_FATAL_FAILURE(startWithoutReadTimeout(task));
  tBlockedRead reader(task.get());
  // Kept because destroy forgets the handle, which is tried once more at the end.
  tTask* handle = task.get();
  EXPECT_EQ(task.destroy(), 0);
  ASSERT_TRUE(reader.finished(std::chrono::seconds(20)));
  EXPECT_EQ(reader.result().code, kDestroyedWhileWaiting);
  tStatus2 status;
  uInt32 done = 0;
  // The reader still holds its reference here, yet the handle is already invalid: a clear takes
  // effect for new calls without waiting for the last reference.
  MAPIIsTaskDone(handle, 0, done, status);
  EXPECT_EQ(status.code(), kInvalidTaskHandle);
}

}  // namespace
}  // namespace nQOMSAI100

namespace nQOMSAI100 {
namespace {

// A written value becomes the nearest code: every code's own voltage gives that code back, a
// value half a step away goes to the even neighbour, and values beyond the range clip.
TEST(RawScale, EveryCodesVoltageGivesItBackAndTiesGoToEven) {
  // A symmetric range, a lopsided one and one that doesn't contain 0 V, so that the offset is
  // tested as well as the gain.
  for (auto [minimum, maximum] : {std::pair{-10.0, 10.0}, {-0.2, 5.0}, {1.0, 1.5}}) {
    tRawScale scale = tRawScale::over(minimum, maximum);
    // The counter is wider than a code: a 16-bit one could never pass 32767 and end the loop.
    for (int32 code = -32768; code <= 32767; ++code)
      ASSERT_EQ(scale.code(scale.volts(static_cast<int16>(code))), code) << minimum;
  }
  tRawScale unit = tRawScale::over(-32768, 32767);  // one volt a code
  // Ties go to the even code on both sides of zero: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
  EXPECT_EQ(unit.code(0.5), 0);
  EXPECT_EQ(unit.code(1.5), 2);
  EXPECT_EQ(unit.code(-2.5), -2);
  EXPECT_EQ(unit.code(1e9), 32767);
  EXPECT_EQ(unit.code(-1e9), -32768);
}

}  // namespace
}  // namespace nQOMSAI100
