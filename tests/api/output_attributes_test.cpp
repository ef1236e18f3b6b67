// Channel and device attributes whose behaviour the accessor frame does not give: free texts,
// the physical channel behind a channel, the limits of an output, and calibration information.
#include <string>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// Tests that need tasks made and cleared for them; the helpers below take a handle and so stay
// outside the fixture.
class OutputAttributes : public testing_support::Tasks {};

std::string description(TaskHandle task, const char* channel) {
  char text[64] = "";
  EXPECT_EQ(UlvixGetChanDescr(task, channel, text, sizeof text), 0) << lastErrorText();
  return text;
}

// The note belongs to a device and not to a task, so a test that writes one has to empty it again
// before it ends.
std::string calibrationText(const char* device) {
  char text[128] = "";
  EXPECT_EQ(UlvixGetCalUserDefinedInfo(device, text, sizeof text), 0) << lastErrorText();
  return text;
}

// A description and a calibration note are trimmed at their ends, and keep the blanks inside.
TEST_F(OutputAttributes, FreeTextsKeepTheirInnerWhiteSpace) {
  // Two channels, so that a Set that names one of them can be seen to leave the other alone.
  TaskHandle task = inputTask("Sim1/in0:1");
  ASSERT_EQ(UlvixSetChanDescr(task, "Sim1/in1", " \tMixing  tank, east side \n"), 0);
  EXPECT_EQ(description(task, "Sim1/in1"), "Mixing  tank, east side");
  EXPECT_EQ(description(task, "Sim1/in0"), "") << "the other channel keeps its own";
  ASSERT_EQ(UlvixResetChanDescr(task, "Sim1/in1"), 0);
  EXPECT_EQ(description(task, ""), "");

  ASSERT_EQ(UlvixSetCalUserDefinedInfo(" Sim2 ", "  Checked by J. van Dijk  "), 0)
      << lastErrorText();
  EXPECT_EQ(calibrationText("sim2"), "Checked by J. van Dijk");
  EXPECT_EQ(calibrationText("Sim1"), "") << "each device keeps its own";
  // A null text is accepted and clears the note, as an empty one does in the next test.
  ASSERT_EQ(UlvixSetCalUserDefinedInfo("Sim2", nullptr), 0);
  EXPECT_EQ(calibrationText("Sim2"), "");
}

TEST_F(OutputAttributes, CalibrationInformationIsRefusedWhatTheDeviceCannotHold) {
  uInt32 maximum = 0;
  // The maximum counts characters without the terminator: a text of exactly that length is taken
  // and one character more is refused.
  ASSERT_EQ(UlvixGetCalUserDefinedInfoMaxSize("Sim1", &maximum), 0);
  ASSERT_EQ(UlvixSetCalUserDefinedInfo("Sim1", "kept"), 0);
  EXPECT_EQ(UlvixSetCalUserDefinedInfo("Sim1", std::string(maximum + 1, 'x').c_str()), -300005);
  EXPECT_EQ(calibrationText("Sim1"), "kept");
  EXPECT_EQ(UlvixSetCalUserDefinedInfo("Sim1", std::string(maximum, 'x').c_str()), 0);
  // Empties the note again, since the test above expects to find none on this device.
  ASSERT_EQ(UlvixSetCalUserDefinedInfo("Sim1", ""), 0);

  float64 temperature = 7;
  // No such device exists. The preset of 7 shows that the failed call did write its 0.0.
  EXPECT_EQ(UlvixGetCalDevTemp("Sim3", &temperature), -300031);
  EXPECT_EQ(temperature, 0.0) << "a failed Get leaves 0.0";
  EXPECT_EQ(UlvixGetCalDevTemp("Sim1", nullptr), -200604);
  EXPECT_EQ(lastErrorText().find("Task Name"), std::string::npos) << "no task is named";
}

std::string physicalChannels(TaskHandle task, const char* channels) {
  char text[128] = "";
  EXPECT_EQ(UlvixGetPhysicalChanName(task, channels, text, sizeof text), 0) << lastErrorText();
  return text;
}

// The first samples of a task of one channel.
std::vector<float64> firstSamples(TaskHandle task) {
  // Filled with a value to overwrite, so samples that were not delivered stand out in a
  // comparison.
  std::vector<float64> values(16, 99.0);
  int32 read = 0;
  EXPECT_EQ(UlvixReadAnalogF64(task, 16, 10, 0, values.data(), 16, &read, nullptr), 0)
      << lastErrorText();
  return values;
}

// The framework names the physical channels without comparing them, and moves one channel.
TEST_F(OutputAttributes, AChannelMovesOntoAnotherPhysicalChannel) {
  // The same input number on two devices, so the names listed must carry the device to tell them
  // apart.
  TaskHandle task = inputTask("Sim1/in0:1, Sim2/in0");
  EXPECT_EQ(physicalChannels(task, ""), "Sim1/in0, Sim1/in1, Sim2/in0");
  struct {
    const char* channels;
    const char* physical;
    int32 code;
  } refused[] = {
      {"Sim1/in0", "Sim1/in4, Sim1/in5", -200098},  // one terminal only
      {"", "Sim1/in4", -300005},                    // several channels
      {"Sim1/in0", "Sim1/in1", -300008},            // the task has it
      {"Sim1/in0", "Sim1/out0", -300007},           // another kind
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.physical);
    EXPECT_EQ(UlvixSetPhysicalChanName(task, c.channels, c.physical), c.code);
  }
  // Checked after all the refusals together: none may have moved a channel, not even the row that
  // names two free inputs.
  EXPECT_EQ(physicalChannels(task, ""), "Sim1/in0, Sim1/in1, Sim2/in0") << "nothing moved";

  TaskHandle single = inputTask("Sim1/in0");
  // Relies on a simulated input giving the same first samples to each new task, so that readings
  // of separate tasks can be compared.
  std::vector<float64> before = firstSamples(inputTask("Sim1/in0"));
  std::vector<float64> after = firstSamples(inputTask("Sim1/in7"));
  // If the two inputs read alike, the comparison at the end could not tell whether the channel had
  // moved.
  ASSERT_NE(before, after);
  ASSERT_EQ(UlvixSetPhysicalChanName(single, "Sim1/in0", "  Sim1/in7 "), 0) << lastErrorText();
  EXPECT_EQ(physicalChannels(single, "Sim1/in0"), "Sim1/in7") << "the name of the channel stays";
  EXPECT_EQ(firstSamples(single), after) << "it reads the new physical channel";
}

TEST_F(OutputAttributes, AnOutputIsHeldToItsDevicesRange) {
  TaskHandle task = outputTask("Sim1/out0");
  // The output spans -10 to 10 V, so both limits are half a volt outside it.
  EXPECT_EQ(UlvixSetAOMax(task, "", 10.5), -300005);
  EXPECT_EQ(UlvixSetAOMin(task, "", -10.5), -300005);
  ASSERT_EQ(UlvixSetAOMax(task, "", 5), 0);
  // The device could put out 7.5 V; the lower limit just set for the channel is what refuses it.
  EXPECT_EQ(UlvixWriteAnalogScalarF64(task, 0, 10, 7.5, nullptr), -300020) << "beyond AOMax";
  // The units are accepted although no scale has been named, and the lack is found at the write.
  // The 1.0 is within the limits, so the range cannot be the reason.
  ASSERT_EQ(UlvixSetAOVoltageUnits(task, "", Ulvix_Val_FromCustomScale), 0);
  EXPECT_EQ(UlvixWriteAnalogScalarF64(task, 0, 10, 1.0, nullptr), -300011) << "no such scale";
}

// The coefficients turn a raw code into volts over the whole range of the output.
TEST_F(OutputAttributes, TheDeviceScalingCoefficientsSpanTheOutputRange) {
  TaskHandle task = outputTask("Sim1/out0");
  // With no buffer the getter returns the number of coefficients.
  ASSERT_EQ(UlvixGetAODevScalingCoeff(task, "", nullptr, 0), 2);
  float64 c[3] = {0, 0, 99};
  ASSERT_EQ(UlvixGetAODevScalingCoeff(task, "", c, 3), 0);
  // The codes run from -32768 to 32767, which is 65535 steps for 20 V. That makes the slope about
  // 0.000305 V a step and the offset 10/65535, about 0.00015 V, because the codes are not
  // symmetric about 0.
  EXPECT_NEAR(c[0] + c[1] * 32767, 10.0, 1e-9);
  EXPECT_NEAR(c[0] + c[1] * -32768, -10.0, 1e-9);
  EXPECT_EQ(c[2], 99.0) << "nothing beyond the coefficients";
}

// Each kind of channel has its own attributes; the general ones belong to every kind.
TEST_F(OutputAttributes, AnAttributeOfAnotherKindOfChannelIsNotApplicable) {
  TaskHandle input = inputTask("Sim1/in0");
  bool32 flag = 7;
  float64 value = 7;
  uInt32 count = 7;
  EXPECT_EQ(UlvixGetDIInvertLines(input, "", &flag), -300028);
  EXPECT_EQ(UlvixGetDOTristate(input, "", &flag), -300028);
  EXPECT_EQ(UlvixGetCOPulseFreq(input, "", &value), -300028);
  EXPECT_EQ(UlvixGetPwrVoltageSetpoint(input, "", &value), -300028);
  EXPECT_EQ(UlvixGetAOMax(input, "", &value), -300028);
  EXPECT_EQ(UlvixGetDINumLines(input, "", &count), -300028);
  EXPECT_EQ(count, 0u) << "a failed repeated Get leaves 0";
  // Both kinds of task must take the general attribute. The 2 that is set reads back as 1, as a
  // flag holds just 0 or 1.
  for (TaskHandle task : {input, outputTask("Sim1/out0")}) {
    ASSERT_EQ(UlvixSetQSeriesLegacyCompatibility(task, "", 2), 0);
    EXPECT_EQ(UlvixGetQSeriesLegacyCompatibility(task, "", &flag), 0);
    EXPECT_EQ(flag, 1u);
  }
}

}  // namespace
