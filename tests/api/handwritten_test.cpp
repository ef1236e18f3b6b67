// The accessors outside the catalogue's pattern, through the shared library: the task's name,
// the channels a read returns, global channels, a channel setting, the capability masks of
// devices and physical channels, and an attribute these devices refuse.
#include <cstring>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class Handwritten : public testing_support::Tasks {};

std::string readChannelsToRead(TaskHandle task) {
  char text[128] = "untouched";
  EXPECT_EQ(UlvixGetReadChannelsToRead(task, text, sizeof text), 0) << lastErrorText();
  return text;
}

TEST_F(Handwritten, TaskNameFollowsTheTextRules) {
  TaskHandle task = newTask(" my task ");
  EXPECT_EQ(UlvixGetTaskName(task, nullptr, 0), 7);
  char small[6] = "xxxxx";
  EXPECT_EQ(UlvixGetTaskName(task, small, sizeof small), -200228);
  EXPECT_STREQ(small, "xxxxx") << "a buffer too small gets nothing";
  EXPECT_NE(lastErrorText().find("Bytes Needed: 7"), std::string::npos) << lastErrorText();
  char exact[7];
  EXPECT_EQ(UlvixGetTaskName(task, exact, sizeof exact), 0);
  EXPECT_STREQ(exact, "mytask");
}

TEST_F(Handwritten, ReadChannelsToReadSelectsWhatAReadReturns) {
  TaskHandle task = inputTask("Sim1/in0:1, Sim1/in3");
  EXPECT_EQ(readChannelsToRead(task), "Sim1/in0, Sim1/in1, Sim1/in3");
  ASSERT_EQ(UlvixSetReadChannelsToRead(task, "sim1/IN3, Sim1/in0"), 0) << lastErrorText();
  EXPECT_EQ(readChannelsToRead(task), "Sim1/in0, Sim1/in3") << "in the task's order";

  float64 scan[3] = {99, 99, 99};
  int32 read = 0;
  ASSERT_EQ(UlvixReadAnalogF64(task, 1, 1, Ulvix_Val_GroupByScanNumber, scan, 3, &read, nullptr), 0)
      << lastErrorText();
  EXPECT_NEAR(scan[0], 0.0, 1e-3) << "in0, a sine, at phase 0";
  EXPECT_NEAR(scan[1], 1.0, 1e-3) << "in3, a level of 1 V";
  EXPECT_EQ(scan[2], 99) << "two channels read, not three";
  int16 raw[4] = {};
  int32 bytesPerSample = 0;
  ASSERT_EQ(UlvixReadRaw(task, 1, 1, raw, sizeof raw, &read, &bytesPerSample, nullptr), 0);
  EXPECT_EQ(bytesPerSample, 4);

  EXPECT_EQ(UlvixSetReadChannelsToRead(task, "Sim1/in2"), -300029) << "not a channel of the task";
  EXPECT_EQ(readChannelsToRead(task), "Sim1/in0, Sim1/in3") << "the refused names are not kept";
  ASSERT_EQ(UlvixResetReadChannelsToRead(task), 0);
  EXPECT_EQ(readChannelsToRead(task), "Sim1/in0, Sim1/in1, Sim1/in3");
  ASSERT_EQ(UlvixSetReadChannelsToRead(task, "Sim1/in1"), 0);
  ASSERT_EQ(UlvixSetReadChannelsToRead(task, nullptr), 0);
  EXPECT_EQ(readChannelsToRead(task), "Sim1/in0, Sim1/in1, Sim1/in3");
}

TEST_F(Handwritten, ReadChannelsToReadChangesARunningAcquisition) {
  TaskHandle task = inputTask("Sim1/in0, Sim1/in3");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                  1000),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  ASSERT_EQ(UlvixSetReadChannelsToRead(task, "Sim1/in3"), 0) << lastErrorText();
  float64 samples[2] = {99, 99};
  ASSERT_EQ(UlvixReadAnalogF64(task, 2, 10, Ulvix_Val_GroupByChannel, samples, 2, nullptr, nullptr),
            0)
      << lastErrorText();
  EXPECT_NEAR(samples[0], 1.0, 1e-3) << "in3 alone";
  EXPECT_NEAR(samples[1], 1.0, 1e-3);
  EXPECT_EQ(UlvixStopTask(task), 0);
}

TEST_F(Handwritten, ATaskThatCannotReadHasNoChannelsToRead) {
  TaskHandle task = outputTask("Sim1/out0");
  char text[16];
  EXPECT_EQ(UlvixGetReadChannelsToRead(task, text, sizeof text), -200092);
  EXPECT_EQ(UlvixGetReadChannelsToRead(task, nullptr, 0), -200092);
  EXPECT_EQ(UlvixSetReadChannelsToRead(task, "Sim1/out0"), -200092);
  EXPECT_EQ(UlvixResetReadChannelsToRead(task), -200092);
}

TEST_F(Handwritten, ChannelsMadeByCreatorsAreNotGlobal) {
  TaskHandle task = inputTask("Sim1/in0:1");
  for (const char* channel : {static_cast<const char*>(nullptr), "", "Sim1/in1"}) {
    bool32 global = 7;
    EXPECT_EQ(UlvixGetChanIsGlobal(task, channel, &global), 0) << lastErrorText();
    EXPECT_EQ(global, 0u);
  }
  EXPECT_EQ(UlvixGetChanIsGlobal(task, "", nullptr), 0) << "the answer may be dropped";
  bool32 global = 7;
  EXPECT_EQ(UlvixGetChanIsGlobal(task, "Sim1/in5", &global), -300029);
  EXPECT_EQ(global, 0u) << "the answer is stored also after a failure";
}

TEST_F(Handwritten, KondiCalEnableIsKeptPerChannelAsZeroOrOne) {
  TaskHandle task = inputTask("Sim1/in0:1");
  ASSERT_EQ(UlvixSetKondiCalEnable(task, "Sim1/in1", 5), 0) << lastErrorText();
  bool32 value = 7;
  EXPECT_EQ(UlvixGetKondiCalEnable(task, "Sim1/in1", &value), 0);
  EXPECT_EQ(value, 1u);
  EXPECT_EQ(UlvixGetKondiCalEnable(task, "Sim1/in0", &value), 0);
  EXPECT_EQ(value, 0u);
  value = 7;
  EXPECT_EQ(UlvixGetKondiCalEnable(task, "", &value), -200658) << "the channels disagree";
  EXPECT_EQ(value, 7u) << "a failed Get stores nothing";
}

// The simulated devices' capabilities, as the masks of the public header.
TEST(CapabilityMasks, DevicesAndPhysicalChannels) {
  struct {
    int32(ULVIX_CALL* get)(const char*, int32*);
    const char* name;
    int32 mask;
  } cases[] = {
      {UlvixGetDevAITrigUsage, "Sim1", 8},    // the start trigger: a reference one is refused
      {UlvixGetDevAOTrigUsage, " sim2 ", 8},  // blanks and case do not matter
      {UlvixGetDevDITrigUsage, "Sim1", 0},    // no digital lines or counters
      {UlvixGetDevDOTrigUsage, "Sim1", 0},
      {UlvixGetDevCITrigUsage, "Sim1", 0},
      {UlvixGetDevCOTrigUsage, "Sim1", 0},
      {UlvixGetDevAICouplings, "Sim2", 2},  // DC
      {UlvixGetPhysicalChanAITermCfgs, "Sim1/in31", 1 | 2 | 4 | 8},
      {UlvixGetPhysicalChanAOTermCfgs, "Sim2/out3", 1},
      {UlvixGetPhysicalChanAOTermCfgs, "Sim1/in0", 0},  // an input has no output configuration
      {UlvixGetDevAITrigUsage, "Sim1/in0", 0},          // a channel is not a device
  };
  for (const auto& c : cases) {
    int32 mask = -1;
    EXPECT_EQ(c.get(c.name, &mask), 0) << c.name << ": " << lastErrorText();
    EXPECT_EQ(mask, c.mask) << c.name;
  }
  int32 mask = -1;
  EXPECT_EQ(UlvixGetDevAICouplings("Sim9", &mask), -300031);
  EXPECT_EQ(mask, 0) << "a failure leaves no bit set";
  EXPECT_EQ(UlvixGetDevAICouplings("Sim9", nullptr), 0) << "without a place, nothing is asked";
}

// A device that does not know a capability, or lacks it, has none: no error, an empty list. A
// warning stays a warning, but never answers a size query: the size of nothing is 0.
TEST(CapabilityMasks, UnknownAndMissingCapabilitiesAreEmpty) {
  struct {
    int32 raised, result, sizeQuery;
  } cases[] = {{-200452, 0, 0}, {-200197, 0, 0}, {-300003, -300003, -300003}, {200026, 200026, 0}};
  for (const auto& c : cases) {
    nQOSEAM100::raiseOnOperation("getDeviceCapabilitiesAttribute", c.raised);
    int32 mask = -1;
    int32 types[2] = {-1, -1};
    EXPECT_EQ(UlvixGetDevAITrigUsage("Sim1", &mask), c.result);
    EXPECT_EQ(mask, 0);
    EXPECT_EQ(UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes("Sim1/out0", nullptr, 0),
              c.sizeQuery);
    EXPECT_EQ(UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes("Sim1/out0", types, 2), c.result);
    EXPECT_EQ(types[0], -1) << "nothing is copied";
    nQOSEAM100::reset();
  }
}

TEST(PowerUpOutputTypes, PublicConstantsUnderTheArrayRules) {
  const char* output = "Sim1/out2";
  EXPECT_EQ(UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes(output, nullptr, 0), 2);
  int32 types[3] = {-1, -1, -1};
  EXPECT_EQ(UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes(output, types, 0), 2);
  EXPECT_EQ(UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes(output, types, 1), -200234);
  EXPECT_EQ(types[0], -1);
  EXPECT_EQ(UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes(output, types, 3), 0);
  EXPECT_EQ(types[0], Ulvix_Val_ChannelVoltage);
  EXPECT_EQ(types[1], Ulvix_Val_ChannelHighImpedance);
  EXPECT_EQ(types[2], -1) << "the rest of the array is left alone";
  EXPECT_EQ(UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes("Sim1/in0", nullptr, 0), 0)
      << "an input has none";
}

TEST(SampClkTimingResponseMode, IsRefusedForEveryHandle) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  int foreign = 0;
  for (TaskHandle handle : {task, TaskHandle(nullptr), TaskHandle(&foreign)}) {
    int32 data = 77;
    EXPECT_EQ(UlvixGetSampClkTimingResponseMode(handle, &data), -200197);
    EXPECT_EQ(data, 77);
    EXPECT_EQ(UlvixSetSampClkTimingResponseMode(handle, 1), -200197);
    EXPECT_EQ(UlvixResetSampClkTimingResponseMode(handle), -200197);
  }
  UlvixClearTask(task);
}

}  // namespace
