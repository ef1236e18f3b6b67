// Reads and writes through the shared library.
#include <cmath>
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
  } const settings[] = {
      {"ReadRelativeTo", UlvixSetReadRelativeTo, UlvixResetReadRelativeTo, true},
      {"ReadOffset", UlvixSetReadOffset, UlvixResetReadOffset, true},
      {"WriteRelativeTo", UlvixSetWriteRelativeTo, UlvixResetWriteRelativeTo, false},
      {"WriteOffset", UlvixSetWriteOffset, UlvixResetWriteOffset, false},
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
    ASSERT_EQ(setting.set(task, -1), 0) << lastErrorText();
    EXPECT_EQ(transfer(setting.input), -300006);
    ASSERT_EQ(setting.reset(task), 0);
    EXPECT_EQ(transfer(setting.input), 0) << lastErrorText();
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

}  // namespace
