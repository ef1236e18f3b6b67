// Reads and writes through the shared library.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class ReadWrite : public testing_support::Tasks {
 protected:
  // A finite acquisition of `samples` per channel on a fast clock.
  TaskHandle clockedInput(const char* channels, uInt64 samples) {
    TaskHandle task = inputTask(channels);
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "", 100000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                                    samples),
              0);
    return task;
  }
};

constexpr float64 rawStep = 20.0 / 65535;

TEST_F(ReadWrite, VoltageWrittenToAnOutputIsReadBackWithinOneRawStep) {
  TaskHandle output = outputTask("Sim1/out0");
  TaskHandle input = inputTask("Sim1/in28");
  for (float64 volts : {-9.99, -3.3, 0.0, 0.123456, 7.5}) {
    ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, volts, nullptr), 0) << lastErrorText();
    float64 read = 99;
    ASSERT_EQ(UlvixReadAnalogScalarF64(input, 10, &read, nullptr), 0) << lastErrorText();
    EXPECT_NEAR(read, volts, rawStep) << volts;
  }
}

// A current output is read back as the volts it drives into 500 ohms: its -20 mA to 20 mA span
// the input's -10 V to 10 V, whatever the output's own range, written on demand or generated.
TEST_F(ReadWrite, ACurrentOutputIsReadBackAsTheVoltsItDrivesInto500Ohms) {
  const struct {
    float64 minimum, maximum, amps;
    bool clocked;
  } cases[] = {{-0.02, 0.02, 0.015, false}, {0, 0.02, 0.005, false}, {-0.02, 0.02, -0.012, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amps << " A of " << c.minimum << " to " << c.maximum
                                    << (c.clocked ? ", generated" : ", on demand"));
    TaskHandle output = newTask();
    ASSERT_EQ(UlvixCreateAOCurrentChan(output, "Sim1/out3", "", c.minimum, c.maximum,
                                       Ulvix_Val_Amps, nullptr),
              0)
        << lastErrorText();
    TaskHandle input = inputTask("Sim1/in31");
    if (c.clocked) {
      ASSERT_EQ(
          UlvixCfgSampClkTiming(output, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 2),
          0);
    }
    const float64 values[] = {c.amps, c.amps};
    ASSERT_EQ(UlvixWriteAnalogF64(output, c.clocked ? 2 : 1, c.clocked ? 0 : 1, 10,
                                  Ulvix_Val_GroupByChannel, values, nullptr, nullptr),
              0)
        << lastErrorText();
    if (c.clocked) {
      ASSERT_EQ(UlvixStartTask(output), 0) << lastErrorText();
      ASSERT_EQ(UlvixWaitUntilTaskDone(output, 10), 0) << lastErrorText();
    }
    float64 read = 99;
    ASSERT_EQ(UlvixReadAnalogScalarF64(input, 10, &read, nullptr), 0) << lastErrorText();
    EXPECT_NEAR(read, c.amps * 500, rawStep);
    clear(output);
    clear(input);
  }
}

TEST_F(ReadWrite, ArrayWriteSetsEachOutputAndOutOfRangeIsRefused) {
  TaskHandle output = outputTask("Sim2/out0:1");
  TaskHandle input = inputTask("Sim2/in28:29");
  const float64 values[] = {1.5, -2.5};
  int32 written = -1;
  ASSERT_EQ(
      UlvixWriteAnalogF64(output, 1, 1, 10, Ulvix_Val_GroupByScanNumber, values, &written, nullptr),
      0)
      << lastErrorText();
  EXPECT_EQ(written, 1);
  float64 read[2] = {};
  int32 perChannel = 0;
  ASSERT_EQ(UlvixReadAnalogF64(input, 1, 10, 0, read, 2, &perChannel, nullptr), 0);
  EXPECT_NEAR(read[0], 1.5, rawStep);
  EXPECT_NEAR(read[1], -2.5, rawStep);
  const float64 tooHigh[] = {11, 0};
  EXPECT_LT(UlvixWriteAnalogF64(output, 1, 1, 10, 1, tooHigh, &written, nullptr), 0);
}

// A write converts its values a block at a time: a value outside the range is found wherever it
// lies, in a whole block or in the short one at the end, and the limits themselves, and -0 for a
// range from 0, are accepted.
TEST_F(ReadWrite, EveryValueOfALongWriteIsHeldToTheRange) {
  constexpr int32 samples = 1000;  // three whole blocks of values and a short one
  TaskHandle output = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &output), 0);
  ASSERT_EQ(UlvixCreateAOVoltageChan(output, "Sim1/out0:1", "", 0, 5, Ulvix_Val_Volts, nullptr), 0)
      << lastErrorText();
  std::vector<float64> values(2 * samples, 2.5);
  values[0] = 0, values[samples - 1] = 5, values[samples] = -0.0;
  int32 written = 0;
  ASSERT_EQ(UlvixWriteAnalogF64(output, samples, 0, 10, Ulvix_Val_GroupByChannel, values.data(),
                                &written, nullptr),
            0)
      << lastErrorText();
  EXPECT_EQ(written, samples);
  for (size_t at :
       {size_t{0}, size_t{255}, size_t{256}, size_t{samples - 1}, size_t{samples + 999}})
    for (float64 bad : {-0.001, 5.001, double{NAN}, double{INFINITY}}) {
      std::vector<float64> refused = values;
      refused[at] = bad;
      EXPECT_EQ(UlvixWriteAnalogF64(output, samples, 0, 10, Ulvix_Val_GroupByChannel,
                                    refused.data(), &written, nullptr),
                -300020)
          << bad << " at " << at;
    }
}

TEST_F(ReadWrite, BothLayoutsHoldTheSameSamples) {
  const uInt32 channels = 3, samples = 500;
  std::vector<float64> byScan(channels * samples), byChannel(channels * samples);
  int32 read = 0;
  TaskHandle first = clockedInput("Sim1/in0:2", samples);
  ASSERT_EQ(UlvixReadAnalogF64(first, samples, 10, Ulvix_Val_GroupByScanNumber, byScan.data(),
                               channels * samples, &read, nullptr),
            0)
      << lastErrorText();
  ASSERT_EQ(read, static_cast<int32>(samples));
  TaskHandle second = clockedInput("Sim1/in0:2", samples);
  ASSERT_EQ(UlvixReadAnalogF64(second, samples, 10, Ulvix_Val_GroupByChannel, byChannel.data(),
                               channels * samples, &read, nullptr),
            0);
  for (uInt32 s = 0; s < samples; ++s)
    for (uInt32 k = 0; k < channels; ++k)
      ASSERT_EQ(byScan[s * channels + k], byChannel[k * samples + s]) << s << " " << k;
  EXPECT_NE(byScan[0], byScan[1]) << "the channels carry different waveforms";
}

// A read that times out part-way returns what it got, and both layouts hold the same samples:
// by channel the blocks then follow each other without a gap.
TEST_F(ReadWrite, ReadThatTimesOutPartWayKeepsBothLayoutsConsistent) {
  const uInt32 channels = 2, asked = 4000;
  std::vector<float64> data[2];
  int32 read[2] = {-1, -1};
  for (bool32 layout : {Ulvix_Val_GroupByScanNumber, Ulvix_Val_GroupByChannel}) {
    TaskHandle task = inputTask("Sim1/in4:5");
    ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000),
              0);
    data[layout].assign(channels * asked, 99.0);
    ASSERT_EQ(UlvixStartTask(task), 0);
    int32 code = UlvixReadAnalogF64(task, asked, 0.05, layout, data[layout].data(),
                                    channels * asked, &read[layout], nullptr);
    EXPECT_LT(code, 0) << "4000 samples at 1 kHz take longer than 50 ms";
    ASSERT_GT(read[layout], 0) << "some arrive within 50 ms";
    ASSERT_LT(read[layout], static_cast<int32>(asked));
  }
  int32 both = std::min(read[0], read[1]);
  for (int32 s = 0; s < both; ++s)
    for (uInt32 k = 0; k < channels; ++k)
      ASSERT_EQ(data[1][s * channels + k], data[0][k * read[0] + s]) << s << " " << k;
  EXPECT_EQ(data[0][channels * read[0]], 99.0) << "nothing beyond what was read";
}

// A continuous acquisition's memory does not grow: repeated reads allocate nothing.
TEST_F(ReadWrite, ContinuousAcquisitionAllocatesNothingWhileItRuns) {
  TaskHandle task = inputTask("Sim1/in0:3");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 20000, Ulvix_Val_RisingEdge,
                                  Ulvix_Val_ContinuousSamples, 10000),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  std::vector<float64> data(4 * 200);
  int32 read = 0;
  ASSERT_EQ(UlvixReadAnalogF64(task, 200, 10, 0, data.data(), 4 * 200, &read, nullptr), 0);
  uInt64 before = nQOSEAM100::allocationCount();
  for (int at = 0; at < 20; ++at)
    ASSERT_EQ(UlvixReadAnalogF64(task, 200, 10, 0, data.data(), 4 * 200, &read, nullptr), 0)
        << lastErrorText();
  EXPECT_EQ(nQOSEAM100::allocationCount() - before, 0u);
}

// Repeated Gets allocate nothing, also on a task whose verification refuses a setting that is
// not simulated: the task keeps that verdict until a setting changes.
TEST_F(ReadWrite, RepeatedGetsAllocateNothing) {
  TaskHandle clocked = inputTask("Sim1/in0:3");
  TaskHandle attenuated = inputTask("Sim1/in0:3");
  for (TaskHandle task : {clocked, attenuated})
    ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000),
              0);
  ASSERT_EQ(UlvixSetAIAtten(attenuated, "", 10), 0);
  ASSERT_EQ(UlvixTaskControl(attenuated, Ulvix_Val_Task_Verify), -300006);
  float64 value = 0;
  struct {
    const char* what;
    std::function<int32()> get;
  } gets[] = {
      {"a timing Get", [&] { return UlvixGetSampClkRate(clocked, &value); }},
      {"a channel Get", [&] { return UlvixGetAIMax(clocked, "Sim1/in2", &value); }},
      {"a timing Get, a setting not simulated",
       [&] { return UlvixGetSampClkRate(attenuated, &value); }},
      {"a channel Get, a setting not simulated",
       [&] { return UlvixGetAIMax(attenuated, "Sim1/in2", &value); }},
  };
  for (const auto& get : gets) {
    SCOPED_TRACE(get.what);
    ASSERT_EQ(get.get(), 0) << lastErrorText();
    uInt64 before = nQOSEAM100::allocationCount();
    for (int at = 0; at < 10; ++at) ASSERT_EQ(get.get(), 0);
    EXPECT_EQ(nQOSEAM100::allocationCount() - before, 0u);
  }
  ASSERT_EQ(UlvixSetAIAtten(attenuated, "", 1), 0);
  EXPECT_EQ(UlvixStartTask(attenuated), 0) << "a setting changed is judged again";
}

TEST_F(ReadWrite, ArgumentsAreTestedInTheirOrder) {
  TaskHandle task = inputTask("Sim1/in0:3");
  float64 data[40];
  bool32 reserved = 0;
  int32 read = 5;
  struct {
    int32 samples;
    float64* array;
    uInt32 size;
    bool32* reserved;
    int32 expected;
  } cases[] = {
      {1, data, 40, &reserved, -200492},  {1, nullptr, 40, &reserved, -200492},
      {1, nullptr, 40, nullptr, -200230}, {-2, data, 40, nullptr, -200096},
      {10, data, 39, nullptr, -200229},   {0x7FFFFFFF, data, 40, nullptr, -200229},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UlvixReadAnalogF64(task, c.samples, 1, 0, c.array, c.size, &read, c.reserved),
              c.expected)
        << c.samples << " " << c.size;
    EXPECT_EQ(read, 0);
  }
  EXPECT_EQ(UlvixReadAnalogF64(task, 0, 1, 0, nullptr, 0, &read, nullptr), 0)
      << "no array is needed for no samples";
  EXPECT_EQ(UlvixReadAnalogF64(task, 10, 1, 0, data, 39, &read, nullptr), -200229);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Size Given: 39"), std::string::npos) << report;
  EXPECT_NE(report.find("Elements Needed: 40"), std::string::npos) << report;
}

TEST_F(ReadWrite, AutomaticCountIsLimitedToTheArray) {
  TaskHandle task = clockedInput("Sim1/in0:3", 100);
  float64 data[4 * 25 + 3];
  int32 read = 0;
  ASSERT_EQ(UlvixReadAnalogF64(task, Ulvix_Val_Auto, 10, 0, data, 4 * 25 + 3, &read, nullptr), 0)
      << lastErrorText();
  EXPECT_LE(read, 25);
  EXPECT_GT(read, 0);
}

TEST_F(ReadWrite, TasksOfTheWrongDirectionOrSizeAreRefused) {
  TaskHandle output = outputTask("Sim1/out0");
  float64 value = 0;
  int32 read = 5;
  EXPECT_EQ(UlvixReadAnalogF64(output, 1, 1, 0, &value, 1, &read, nullptr), -200092);
  EXPECT_EQ(read, 0);
  TaskHandle input = inputTask("Sim1/in0:1");
  EXPECT_EQ(UlvixWriteAnalogScalarF64(input, 0, 1, 0, nullptr), -200092);
  EXPECT_LT(UlvixReadAnalogScalarF64(input, 1, &value, nullptr), 0)
      << "one value cannot hold two channels";
}

// A read or write begins where its stream stands; one asked to begin elsewhere is refused, and
// the setting is kept until it is reset.
TEST_F(ReadWrite, APositionOtherThanTheStreamsOwnIsRefused) {
  struct {
    const char* name;
    int32(ULVIX_CALL* set)(TaskHandle, int32);
    int32(ULVIX_CALL* reset)(TaskHandle);
    bool input;
    int32 elsewhere;
  } const settings[] = {
      {"ReadRelativeTo", UlvixSetReadRelativeTo, UlvixResetReadRelativeTo, true,
       Ulvix_Val_Read_FirstSample},
      {"ReadOffset", UlvixSetReadOffset, UlvixResetReadOffset, true, -1},
      {"WriteRelativeTo", UlvixSetWriteRelativeTo, UlvixResetWriteRelativeTo, false,
       Ulvix_Val_Write_FirstSample},
      {"WriteOffset", UlvixSetWriteOffset, UlvixResetWriteOffset, false, -1},
  };
  TaskHandle input = inputTask("Sim1/in0");
  TaskHandle output = outputTask("Sim1/out0");
  auto transfer = [&](bool isInput) {
    float64 value = 0;
    return isInput ? UlvixReadAnalogScalarF64(input, 1, &value, nullptr)
                   : UlvixWriteAnalogScalarF64(output, 0, 1, 0.5, nullptr);
  };
  for (const auto& setting : settings) {
    SCOPED_TRACE(setting.name);
    TaskHandle task = setting.input ? input : output;
    ASSERT_EQ(setting.set(task, setting.elsewhere), 0) << lastErrorText();
    EXPECT_EQ(transfer(setting.input), -300006);
    ASSERT_EQ(setting.reset(task), 0);
    EXPECT_EQ(transfer(setting.input), 0) << lastErrorText();
  }
}

// A transfer or a start that passed leaves no verdict behind a change: a setting that is not
// simulated is refused at the next one, whichever way it came, with the report of a first.
TEST_F(ReadWrite, ASettingChangedAfterAPassingTransferIsJudgedAtTheNext) {
  auto read = [](TaskHandle task) {
    float64 value = 0;
    return UlvixReadAnalogScalarF64(task, 10, &value, nullptr);
  };
  auto write = [](TaskHandle task) {
    const float64 values[2] = {0.5, 0.5};  // one scan of one channel or of two
    return UlvixWriteAnalogF64(task, 1, 0, 10, Ulvix_Val_GroupByScanNumber, values, nullptr,
                               nullptr);
  };
  auto startAndStop = [](TaskHandle task) {
    int32 started = UlvixStartTask(task);
    return started ? started : UlvixStopTask(task);
  };
  struct {
    const char* how;
    bool input;
    std::function<int32(TaskHandle)> pass, change;
    const char* attribute;
  } const changes[] = {
      {"UlvixSetAILowpassEnable", true, read,
       [](TaskHandle t) { return UlvixSetAILowpassEnable(t, "", 1); }, "AILowpassEnable"},
      {"UlvixSetChanAttribute AIAveragingWinSize", true, read,
       [](TaskHandle t) {
         return UlvixSetChanAttribute(t, "Sim1/in0", Ulvix_Attr_AIAveragingWinSize, 4u);
       },
       "AIAveragingWinSize"},
      {"UlvixSetReadRelativeTo", true, read,
       [](TaskHandle t) { return UlvixSetReadRelativeTo(t, Ulvix_Val_Read_MostRecentSample); },
       "ReadRelativeTo"},
      {"UlvixSetWriteOffset", false, write, [](TaskHandle t) { return UlvixSetWriteOffset(t, 3); },
       "WriteOffset"},
      {"UlvixCreateAOFuncGenChan joining the task", false, write,
       [](TaskHandle t) {
         return UlvixCreateAOFuncGenChan(t, "Sim1/out1", "", Ulvix_Val_SineWave, 10, 1, 0);
       },
       "AOOutputType"},
      {"UlvixSetStartTrigType", true, startAndStop,
       [](TaskHandle t) { return UlvixSetStartTrigType(t, Ulvix_Val_Trigger_DigitalEdge); },
       "StartTrigType"},
      {"UlvixCfgAnlgEdgeRefTrig", true, startAndStop,
       [](TaskHandle t) {
         return UlvixCfgAnlgEdgeRefTrig(t, "Sim1/in0", Ulvix_Val_Slope_Rising, 0.5, 10);
       },
       "RefTrigType"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.how);
    TaskHandle task = c.input ? inputTask("Sim1/in0") : outputTask("Sim1/out0");
    ASSERT_EQ(c.pass(task), 0) << lastErrorText();
    ASSERT_EQ(c.change(task), 0) << lastErrorText();
    EXPECT_EQ(c.pass(task), -300006);
    std::string report = lastErrorText();
    EXPECT_NE(report.find(std::string("Property: ") + c.attribute + "\n"), std::string::npos)
        << report;
    EXPECT_EQ(c.pass(task), -300006) << "a refusal is kept as long as the setting";
  }
}

TEST_F(ReadWrite, WriteArgumentsAreTestedInTheirOrder) {
  TaskHandle output = outputTask("Sim1/out0");
  const float64 values[1] = {0};
  bool32 reserved = 0;
  int32 written = 5;
  EXPECT_EQ(UlvixWriteAnalogF64(output, -5, 0, 1, 0, values, &written, nullptr), -200622);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(UlvixWriteAnalogF64(output, -1, 0, 1, 0, nullptr, &written, nullptr), -200230);
  EXPECT_EQ(UlvixWriteAnalogF64(output, 1, 0, 1, 0, values, &written, &reserved), -200492);
  EXPECT_EQ(UlvixWriteAnalogF64(output, 0, 0, 1, 0, nullptr, &written, nullptr), 0);
  EXPECT_EQ(UlvixWriteRaw(output, -1, 0, 1, values, &written, nullptr), -200622);
  TaskHandle input = inputTask("Sim1/in0");
  EXPECT_EQ(UlvixWriteRaw(input, 1, 0, 1, values, &written, &reserved), -200492)
      << "the raw write tests reserved before the writer";
}

TEST_F(ReadWrite, RawReadGivesWholeScansAndClearsTheArrayFirst) {
  TaskHandle task = inputTask("Sim1/in0:1");
  int16 raw[8];
  int32 read = -1, bytes = -1;
  ASSERT_EQ(UlvixReadRaw(task, 2, 1, raw, sizeof raw, &read, &bytes, nullptr), 0)
      << lastErrorText();
  EXPECT_EQ(read, 2);
  EXPECT_EQ(bytes, 4) << "a scan of two 16-bit channels";
  std::fill(std::begin(raw), std::end(raw), int16{7});
  EXPECT_EQ(UlvixReadRaw(task, 3, 1, raw, 8, &read, &bytes, nullptr), -200229);
  EXPECT_EQ(raw[0], 0);
  EXPECT_EQ(raw[4], 7) << "nothing beyond the size given";
}

// Sim1/out0:1 are wired to Sim1/in28:29. Each output carries a ramp, the second falling, so that a
// sample taken at the wrong time or from the wrong output shows.
class Loopback : public testing_support::Tasks {
 protected:
  static constexpr uInt32 kScans = 1000;
  static constexpr float64 kRate = 10000;

  static float64 ramp(uInt32 channel, uInt32 scan) {
    float64 rising = -9.0 + 18.0 * scan / kScans;
    return channel == 0 ? rising : -rising;
  }

  // A finite task of kScans on a clock at kRate.
  TaskHandle clocked(TaskHandle task) {
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "", kRate, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                                    kScans),
              0)
        << lastErrorText();
    return task;
  }

  // Writes the ramps' scans in writes of `perWrite` scans.
  static void writeRamps(TaskHandle output, uInt32 perWrite) {
    for (uInt32 first = 0; first < kScans; first += perWrite) {
      std::vector<float64> scans;
      for (uInt32 scan = first; scan < first + perWrite; ++scan)
        scans.insert(scans.end(), {ramp(0, scan), ramp(1, scan)});
      int32 written = 0;
      ASSERT_EQ(UlvixWriteAnalogF64(output, static_cast<int32>(perWrite), 0, 10,
                                    Ulvix_Val_GroupByScanNumber, scans.data(), &written, nullptr),
                0)
          << lastErrorText();
    }
  }

  // The devices' time now: the start time of a task started for it.
  UlvixAbsoluteTime now() {
    TaskHandle clock = inputTask("Sim1/in0");
    UlvixAbsoluteTime time{};
    EXPECT_EQ(UlvixStartTask(clock), 0);
    EXPECT_EQ(UlvixGetStartTrigTimestampVal(clock, &time), 0);
    clear(clock);
    return time;
  }

  // Starts both tasks by a start trigger at one time ahead. A task whose start comes after that
  // time starts at once, at its own time, which its timestamp then shows: both are stopped and
  // started again with twice the lead, so that however slowly the test runs, the pair does start
  // together in the end.
  void startTogether(TaskHandle first, TaskHandle second) {
    for (float64 lead = 1.0 / 16; lead < 100; lead *= 2) {
      UlvixAbsoluteTime when = now();
      uInt64 fraction = when.word[0] | uInt64{when.word[1]} << 32;
      uInt64 added = static_cast<uInt64>(std::ldexp(lead - std::floor(lead), 64));
      fraction += added;
      when = {{static_cast<uInt32>(fraction), static_cast<uInt32>(fraction >> 32),
               when.word[2] + static_cast<uInt32>(lead) + (fraction < added), when.word[3]}};
      bool together = true;
      for (TaskHandle task : {first, second}) {
        ASSERT_EQ(UlvixCfgTimeStartTrig(task, when, Ulvix_Val_Timescale_Host), 0)
            << lastErrorText();
        ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
        UlvixAbsoluteTime started{};
        ASSERT_EQ(UlvixGetStartTrigTimestampVal(task, &started), 0);
        together = together && std::memcmp(&started, &when, sizeof when) == 0;
      }
      if (together) return;
      ASSERT_EQ(UlvixStopTask(first), 0);
      ASSERT_EQ(UlvixStopTask(second), 0);
    }
    FAIL() << "the two starts never came within 100 s of each other";
  }

  // Reads every scan in reads of `perRead` scans and compares each with the ramps.
  static void expectRampsReadBack(TaskHandle input, uInt32 perRead) {
    std::vector<float64> scans(2 * perRead);
    for (uInt32 first = 0; first < kScans; first += perRead) {
      int32 read = 0;
      ASSERT_EQ(
          UlvixReadAnalogF64(input, static_cast<int32>(perRead), 10, Ulvix_Val_GroupByScanNumber,
                             scans.data(), 2 * perRead, &read, nullptr),
          0)
          << lastErrorText();
      ASSERT_EQ(read, static_cast<int32>(perRead));
      for (uInt32 scan = first; scan < first + perRead; ++scan)
        for (uInt32 channel = 0; channel < 2; ++channel)
          ASSERT_NEAR(scans[(scan - first) * 2 + channel], ramp(channel, scan), rawStep)
              << "scan " << scan << ", channel " << channel;
    }
  }
};

// A generation and an acquisition at one rate, started together, meet sample for sample: each
// input sample reads what the output generated when it was taken, however the buffer was written
// and the samples read, and also when the output has stopped before the read.
TEST_F(Loopback, AClockedGenerationIsReadBackSampleForSample) {
  const struct {
    uInt32 perWrite, perRead;
    bool stopOutputFirst;
  } cases[] = {{kScans, kScans, false}, {kScans, 8, false}, {1, 250, false}, {kScans, 100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.perWrite << " scans a write, " << c.perRead << " a read"
                                    << (c.stopOutputFirst ? ", output stopped first" : ""));
    TaskHandle output = clocked(outputTask("Sim1/out0:1"));
    TaskHandle input = clocked(inputTask("Sim1/in28:29"));
    writeRamps(output, c.perWrite);
    startTogether(output, input);
    if (c.stopOutputFirst) {
      ASSERT_EQ(UlvixWaitUntilTaskDone(output, 10), 0);
      ASSERT_EQ(UlvixStopTask(output), 0);
    }
    expectRampsReadBack(input, c.perRead);
    clear(input);
    clear(output);
  }
}

TEST_F(Loopback, AnOutputWrittenOnDemandIsReadBackValueForValue) {
  TaskHandle output = outputTask("Sim1/out0:1");
  TaskHandle input = inputTask("Sim1/in28:29");
  // One scan written, one read: the read gives the scan just written.
  for (uInt32 scan = 0; scan < kScans; ++scan) {
    const float64 values[] = {ramp(0, scan), ramp(1, scan)};
    ASSERT_EQ(UlvixWriteAnalogF64(output, 1, 1, 10, Ulvix_Val_GroupByScanNumber, values, nullptr,
                                  nullptr),
              0);
    float64 read[2] = {};
    ASSERT_EQ(
        UlvixReadAnalogF64(input, 1, 10, Ulvix_Val_GroupByScanNumber, read, 2, nullptr, nullptr), 0)
        << lastErrorText();
    EXPECT_NEAR(read[0], values[0], rawStep) << scan;
    EXPECT_NEAR(read[1], values[1], rawStep) << scan;
  }
}

// Acquisitions on in28 at 1 kHz with room for 10 s of samples: the count each has acquired, and
// a read of its next samples.
class WrittenOnDemand : public Loopback {
 protected:
  TaskHandle acquisition() {
    TaskHandle input = inputTask("Sim1/in28");
    EXPECT_EQ(UlvixCfgSampClkTiming(input, "", 1000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 10000),
              0);
    return input;
  }
  static uInt64 acquired(TaskHandle input) {
    uInt64 count = 0;
    EXPECT_EQ(UlvixGetReadTotalSampPerChanAcquired(input, &count), 0);
    return count;
  }
  static std::vector<float64> read(TaskHandle input, uInt64 count) {
    std::vector<float64> samples(count);
    int32 read = 0;
    EXPECT_EQ(UlvixReadAnalogF64(input, static_cast<int32>(count), 10, Ulvix_Val_GroupByChannel,
                                 samples.data(), static_cast<uInt32>(count), &read, nullptr),
              0)
        << lastErrorText();
    samples.resize(read);
    return samples;
  }
};

// Two acquisitions read out0 back while it is written on demand many times, each write at least
// a sample after the last: one reads as the writes go on, the other only after the last write.
// The counts acquired just before and just after a write bracket the samples that may read
// either value; every other sample reads the value written last before it.
TEST_F(WrittenOnDemand, EverySampleReadsTheValueWrittenBeforeItHoweverOftenItChanged) {
  constexpr uInt32 kWrites = 40, kWritesBetweenReads = 3;
  auto written = [](uInt32 write) { return 0.1 * write; };  // write 0 comes before the starts
  struct tAcquisition {
    TaskHandle input = nullptr;
    std::vector<uInt64> before{0}, after{0};  // of each write, the samples acquired
    std::vector<float64> samples;
  };
  TaskHandle output = outputTask("Sim1/out0");
  ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, written(0), nullptr), 0);
  tAcquisition along, late;
  for (tAcquisition* taking : {&along, &late}) {
    taking->input = acquisition();
    ASSERT_EQ(UlvixStartTask(taking->input), 0) << lastErrorText();
  }
  auto readAlong = [&] {
    std::vector<float64> more = read(along.input, acquired(along.input) - along.samples.size());
    along.samples.insert(along.samples.end(), more.begin(), more.end());
  };
  for (uInt32 write = 1; write <= kWrites; ++write) {
    for (tAcquisition* taking : {&along, &late}) taking->before.push_back(acquired(taking->input));
    ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, written(write), nullptr), 0);
    for (tAcquisition* taking : {&along, &late}) taking->after.push_back(acquired(taking->input));
    for (tAcquisition* taking : {&along, &late})
      while (acquired(taking->input) <= taking->after.back()) std::this_thread::yield();
    if (write % kWritesBetweenReads == 0) readAlong();
  }
  readAlong();
  late.samples = read(late.input, acquired(late.input));
  for (const tAcquisition* taking : {&along, &late}) {
    SCOPED_TRACE(taking == &along ? "read along" : "read late");
    ASSERT_GT(taking->samples.size(), taking->after.back()) << "a sample after the last write";
    uInt32 surely = 0, perhaps = 0;  // the writes that a sample surely, or perhaps, comes after
    for (uInt64 s = 0; s < taking->samples.size(); ++s) {
      while (surely < kWrites && taking->after[surely + 1] <= s) ++surely;
      while (perhaps < kWrites && taking->before[perhaps + 1] <= s) ++perhaps;
      bool matched = false;
      for (uInt32 write = surely; write <= perhaps; ++write)
        matched = matched || std::fabs(taking->samples[s] - written(write)) <= rawStep;
      ASSERT_TRUE(matched) << "sample " << s << " reads " << taking->samples[s] << " V, after "
                           << written(surely) << " V was written and before "
                           << written(perhaps + 1) << " V";
    }
  }
}

// An acquisition that is not read holds the output's changes only as far as its buffer reaches,
// finite or continuous, at any rate: a finite one that is done holds none written after its last
// sample, and still reads what came before; one that overran its buffer, whether or not a call
// has seen the overrun, holds none written after the samples it lost. Thousands of changes then
// take no memory.
TEST_F(WrittenOnDemand, AnUnreadAcquisitionHoldsOnlyTheChangesItCanStillRead) {
  constexpr float64 kHeld = 1.5;
  constexpr uInt64 kFiniteSamples = 50;
  const struct {
    const char* what;
    float64 rate;
    int32 mode;
    uInt64 samples;
    uInt32 buffer;  // 0: automatic
    int32 done;     // what the wait until done gives
  } cases[] = {
      {"finite, done", 1000, Ulvix_Val_FiniteSamples, kFiniteSamples, 0, 0},
      {"continuous, overrun", 1000, Ulvix_Val_ContinuousSamples, 10000, 20, -300016},
      {"finite at 1 MHz, overrun", 1e6, Ulvix_Val_FiniteSamples, 100000000, 20000, -300016},
      {"continuous at 1 MHz, overrun", 1e6, Ulvix_Val_ContinuousSamples, 1000, 20000, -300016},
  };
  TaskHandle output = outputTask("Sim1/out0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, kHeld, nullptr), 0);
    TaskHandle input = acquisition();
    ASSERT_EQ(UlvixCfgSampClkTiming(input, "", c.rate, Ulvix_Val_RisingEdge, c.mode, c.samples), 0);
    if (c.buffer) {
      ASSERT_EQ(UlvixCfgInputBuffer(input, c.buffer), 0);
    }
    ASSERT_EQ(UlvixStartTask(input), 0) << lastErrorText();
    ASSERT_EQ(UlvixWaitUntilTaskDone(input, 10), c.done);
    auto writeMany = [&](uInt32 writes) {
      for (uInt32 write = 0; write < writes; ++write)
        ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, 0.001 * (write % 1000), nullptr), 0);
    };
    writeMany(1000);  // the output forgets what the tests before left it holding
    uInt64 before = nQOSEAM100::allocationCount();
    writeMany(20000);
    EXPECT_EQ(nQOSEAM100::allocationCount() - before, 0u) << "allocations for 20000 changes";
    if (c.done == 0) {
      std::vector<float64> samples = read(input, kFiniteSamples);
      ASSERT_EQ(samples.size(), kFiniteSamples);
      for (uInt64 s = 0; s < kFiniteSamples; ++s)
        ASSERT_NEAR(samples[s], kHeld, rawStep) << "sample " << s;
    }
    clear(input);
  }
}

// An output that cannot keep a change for want of memory fails the acquisition that still had
// to read it: out0, written at each of 40 samples that are not read yet, cannot keep more than the
// room inside it, and the read gives -300205 rather than the value of a later change.
TEST_F(WrittenOnDemand, AnAcquisitionThatLostAChangeFailsRatherThanReadAWrongValue) {
  TaskHandle output = outputTask("Sim1/out0");
  TaskHandle input = acquisition();
  ASSERT_EQ(UlvixStartTask(input), 0) << lastErrorText();
  // What the first write and the first count make on first use.
  ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, 5, nullptr), 0);
  acquired(input);
  for (uInt32 write = 0; write < 40; ++write) {
    uInt64 now = acquired(input);
    nQOSEAM100::failAllocation(1);  // a write allocates only for more room for changes
    ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, 0.1 * write, nullptr), 0);
    nQOSEAM100::failAllocation(0);
    while (acquired(input) <= now + 1) std::this_thread::yield();
  }
  std::vector<float64> samples(200);
  int32 read = 0;
  EXPECT_EQ(UlvixReadAnalogF64(input, 200, 10, Ulvix_Val_GroupByChannel, samples.data(), 200, &read,
                               nullptr),
            -300205);
  EXPECT_NE(lastErrorText().find("changed more often"), std::string::npos) << lastErrorText();
}

}  // namespace

// A refusal's count of what was needed is computed in 64 bits: none of these wraps to a small
// number (2^30 samples of 8 channels would report 0 elements in 32 bits).
TEST_F(ReadWrite, RefusedReadsReportWhatWasNeededInFull) {
  TaskHandle task = inputTask("Sim1/in0:7");
  float64 data[8];
  const struct {
    int32 samples;
    const char* needed;
  } cases[] = {{1 << 30, "Elements Needed: 8589934592\n"},
               {0x7FFFFFFF, "Elements Needed: 17179869176\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(UlvixReadAnalogF64(task, c.samples, 10, 0, data, 8, nullptr, nullptr), -200229);
    std::string report = lastErrorText();
    EXPECT_NE(report.find(c.needed), std::string::npos) << report;
  }
  int32 scans = 0, bytesPerScan = 0;
  EXPECT_EQ(UlvixReadRaw(task, 1 << 30, 10, data, sizeof data, &scans, &bytesPerScan, nullptr),
            -200229);
  EXPECT_EQ(bytesPerScan, 16);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Bytes Needed: 17179869184\n"), std::string::npos) << report;
}

// Only Ulvix_Val_WaitInfinitely waits without limit: any other negative timeout, and a NaN, is a
// stray value, refused at once with the argument and the value, before any wait.
TEST_F(ReadWrite, NegativeTimeoutsOtherThanWaitInfinitelyAreRefused) {
  TaskHandle task = clockedInput("Sim1/in0", 1000);
  std::vector<float64> data(1000);
  for (float64 timeout : {-2.0, -HUGE_VAL, -1e300, double{NAN}}) {
    SCOPED_TRACE(timeout);
    int32 read = -1;
    EXPECT_EQ(UlvixReadAnalogF64(task, 1000, timeout, 0, data.data(), 1000, &read, nullptr),
              -300005);
    EXPECT_EQ(read, 0);
    std::string report = lastErrorText();
    EXPECT_NE(report.find("Argument: timeout\n"), std::string::npos) << report;
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    EXPECT_EQ(UlvixWaitUntilTaskDone(task, timeout), -300005);
    EXPECT_NE(lastErrorText().find("Argument: timeout\n"), std::string::npos) << lastErrorText();
    ASSERT_EQ(UlvixStopTask(task), 0);
  }
  ASSERT_EQ(UlvixStartTask(task), 0);
  EXPECT_EQ(UlvixWaitUntilTaskDone(task, Ulvix_Val_WaitInfinitely), 0) << lastErrorText();
  ASSERT_EQ(UlvixStopTask(task), 0);
  EXPECT_EQ(UlvixReadAnalogF64(task, 1000, Ulvix_Val_WaitInfinitely, 0, data.data(), 1000, nullptr,
                               nullptr),
            0)
      << lastErrorText();
}
