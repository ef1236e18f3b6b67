// The attributes of what a name names (devices, physical channels, custom scales) and of the
// system: the answers of each kind of access, the caller-buffer rules, and that what the devices
// report is what they accept.
#include <cstring>
#include <string>
#include <vector>

#include "api/fixture.h"
#include "qo/codes.h"

namespace {

using testing_support::lastErrorText;

using tTextGet = int32(ULVIX_CALL*)(const char*, char*, uInt32);

// Asks twice: a call with no buffer returns the bytes needed, terminator included, and the second
// call fills a buffer of exactly that size. "degC" needs 5 bytes.
std::string textOf(tTextGet get, const char* name) {
  int32 size = get(name, nullptr, 0);
  // An empty list reports size 0, so at least one byte is kept and the string still has a NUL to
  // end at.
  std::string text(size > 0 ? size : 1, '\0');
  EXPECT_EQ(get(name, text.data(), size), 0) << lastErrorText();
  // Going through c_str() cuts the result at the first NUL. Returning the string itself would keep
  // the terminator as a last character, and comparisons with plain literals would fail.
  return text.c_str();
}

// The same two steps as for texts, but the size counts elements, not bytes. T has to be named by
// the caller, as it appears in no parameter; Get is deduced.
template <class T, class Get>
std::vector<T> arrayOf(Get get, const char* name) {
  int32 count = get(name, nullptr, 0);
  // A negative status gives an empty vector and reports nothing here, so a caller that indexes the
  // result must check its size first.
  std::vector<T> values(count > 0 ? count : 0);
  if (count > 0) {
    EXPECT_EQ(get(name, values.data(), count), 0) << lastErrorText();
  }
  return values;
}

// The names of a list, in order.
std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> names;
  // For "Sim1, Sim2" the comma is found at 4, "Sim1" is taken and the search goes on at 6. An
  // empty list never enters the loop and gives no names.
  for (size_t at = 0; at < list.size();) {
    size_t comma = list.find(", ", at);
    // With no comma left, the count is a huge number that substr cuts down to the rest of the
    // text, so the last name needs no case of its own.
    names.push_back(list.substr(at, comma - at));
    at = comma == std::string::npos ? list.size() : comma + 2;
  }
  return names;
}

TEST(NamedAttributes, DevicesSayWhatTheyAreAndKeepTheirOneSetting) {
  // The 7 is a value that no right answer gives, so a getter that returned 0 without writing would
  // be noticed. The name is given with blanks and in lower case to show that neither matters.
  bool32 simulated = 7;
  ASSERT_EQ(UlvixGetDevIsSimulated(" sim2 ", &simulated), 0) << lastErrorText();
  EXPECT_EQ(simulated, 1u);
  int32 category = 0, bus = 0;
  ASSERT_EQ(UlvixGetDevProductCategory("Sim1", &category), 0);
  ASSERT_EQ(UlvixGetDevBusType("Sim1", &bus), 0);
  EXPECT_EQ(category, Ulvix_Val_Category_Simulated);
  EXPECT_EQ(bus, Ulvix_Val_Bus_Simulated);
  uInt32 first = 0, second = 0;
  ASSERT_EQ(UlvixGetDevSerialNum("Sim1", &first), 0);
  ASSERT_EQ(UlvixGetDevSerialNum("Sim2", &second), 0);
  EXPECT_NE(first, second);

  // Written through "Sim2" and read through "SIM2": both spellings must reach the same stored
  // setting.
  bool32 mode = 7;
  ASSERT_EQ(UlvixSetDevQSeriesLegacyCompatibility("Sim2", 5), 0);
  ASSERT_EQ(UlvixGetDevQSeriesLegacyCompatibility("SIM2", &mode), 0);
  EXPECT_EQ(mode, 1u) << "any non-zero value is 1";
  ASSERT_EQ(UlvixGetDevQSeriesLegacyCompatibility("Sim1", &mode), 0);
  EXPECT_EQ(mode, 0u) << "each device keeps its own";
  // The setting belongs to the device and not to a task, so no task's end would undo it. It is put
  // back to 0 by hand.
  ASSERT_EQ(UlvixSetDevQSeriesLegacyCompatibility("Sim2", 0), 0);
}

// A name that names nothing fails with an error that quotes it, and a scalar Get leaves its
// preset: -1 in an int32, 0 elsewhere. Without a place for the value nothing is asked.
TEST(NamedAttributes, AnUnknownNameIsQuotedAndLeavesThePresets) {
  int32 category = 7;
  EXPECT_EQ(UlvixGetDevProductCategory("NoSuchDevice", &category), nQOMSAI100::kDeviceNotFound);
  EXPECT_EQ(category, -1);
  EXPECT_NE(lastErrorText().find("NoSuchDevice"), std::string::npos) << lastErrorText();
  uInt32 serial = 7;
  // The device exists but the channel does not. The error must quote the whole name that was
  // given, not just its device part.
  EXPECT_EQ(UlvixGetDevSerialNum("Sim1/in99", &serial), nQOMSAI100::kDeviceNotFound);
  EXPECT_EQ(serial, 0u);
  EXPECT_NE(lastErrorText().find("Sim1/in99"), std::string::npos);
  float64 rate = 7;
  EXPECT_EQ(UlvixGetDevAIMaxSingleChanRate("Sim3", &rate), nQOMSAI100::kDeviceNotFound);
  EXPECT_EQ(rate, 0.0);
  float64 slope = 7;
  EXPECT_EQ(UlvixGetScaleLinSlope("NoSuchScale", &slope), nQOMSAI100::kScaleNotFound);
  EXPECT_EQ(slope, 0.0);
  EXPECT_NE(lastErrorText().find("NoSuchScale"), std::string::npos);
  // The name is valid here, so the refusal can come from the missing output alone. The system
  // getter below takes no name and gives the same code.
  EXPECT_EQ(UlvixGetDevIsSimulated("Sim1", nullptr), -200604);
  EXPECT_EQ(UlvixGetSysUlvixMajorVersion(nullptr), -200604);
}

TEST(NamedAttributes, TextsListsAndArraysFollowTheBufferRules) {
  const std::string type = textOf(UlvixGetDevProductType, "Sim1");
  const int32 needed = static_cast<int32>(type.size()) + 1;
  // One byte short: the characters would fit but the terminator would not. The call must refuse
  // and leave the buffer as it was, rather than deliver a cut text.
  std::vector<char> small(needed - 1, 'x');
  EXPECT_EQ(UlvixGetDevProductType("Sim1", small.data(), needed - 1), -200228);
  EXPECT_EQ(std::string(small.begin(), small.end()), std::string(needed - 1, 'x'));
  EXPECT_NE(lastErrorText().find("Bytes Needed: " + std::to_string(needed)), std::string::npos);

  auto inputs = split(textOf(UlvixGetDevAIPhysicalChans, "Sim2"));
  ASSERT_EQ(inputs.size(), 32u);
  EXPECT_EQ(inputs.front(), "Sim2/in0");
  EXPECT_EQ(inputs.back(), "Sim2/in31");
  // An empty text still writes its terminator when there is a buffer, though the size query
  // answers 0 and not 1.
  char empty[8] = "xxxxxxx";
  EXPECT_EQ(UlvixGetDevAccessoryProductTypes("Sim1", nullptr, 0), 0) << "no accessories";
  EXPECT_EQ(UlvixGetDevAccessoryProductTypes("Sim1", empty, sizeof empty), 0);
  EXPECT_STREQ(empty, "");

  int32 count = UlvixGetDevAISupportedMeasTypes("Sim1", nullptr, 0);
  // At least two types are needed, so that count - 1 below is still a real buffer size and the
  // refusal is for a short buffer, not for a size of 0.
  ASSERT_GT(count, 1);
  std::vector<int32> types(count, 7);
  // Arrays that do not fit have a code of their own, different from the one for texts above.
  EXPECT_EQ(UlvixGetDevAISupportedMeasTypes("Sim1", types.data(), count - 1), -200234);
  EXPECT_EQ(types, std::vector<int32>(count, 7)) << "nothing copied";
  ASSERT_EQ(UlvixGetDevAISupportedMeasTypes("Sim1", types.data(), count), 0);
  EXPECT_EQ(types.front(), Ulvix_Val_Measure_Voltage);
  // An empty array has no terminator to write, so unlike the empty text it leaves the caller's
  // buffer alone.
  uInt32 serials[2] = {7, 7};
  EXPECT_EQ(UlvixGetDevAccessorySerialNums("Sim1", nullptr, 0), 0);
  EXPECT_EQ(UlvixGetDevAccessorySerialNums("Sim1", serials, 2), 0);
  EXPECT_EQ(serials[0], 7u);
  EXPECT_EQ(UlvixGetPhysicalChanTEDSBitStream("Sim1/in0", nullptr, 0), 0) << "no data sheet";
}

// A list that a device or channel lacks is empty and no error; a scalar, a Set or a Reset that it
// lacks is refused as not supported.
TEST(NamedAttributes, WhatTheDevicesLackIsNone) {
  // Provokes an error on purpose: its text is then the last error, and the empty lists that follow
  // must not replace or clear it.
  uInt32 serial = 0;
  ASSERT_EQ(UlvixGetDevSerialNum("Sim9", &serial), nQOMSAI100::kDeviceNotFound);
  const std::string before = lastErrorText();
  float64 gains[4] = {7, 7, 7, 7};
  EXPECT_EQ(UlvixGetDevAIGains("Sim1", nullptr, 0), 0);
  EXPECT_EQ(UlvixGetDevAIGains("Sim1", gains, 4), 0);
  EXPECT_EQ(gains[0], 7.0);
  int32 modes[4];
  EXPECT_EQ(UlvixGetPhysicalChanDOSampModes("Sim1/port0", modes, 4), 0);
  EXPECT_EQ(lastErrorText(), before) << "an empty list leaves the last error";

  float64 timebase = 7;
  EXPECT_EQ(UlvixGetDevCIMaxTimebase("Sim1", &timebase), -200197);
  EXPECT_EQ(timebase, 0.0);
  // Asking whether a trigger is supported is itself supported, so the answer is a 0 or 1 with
  // status 0, not a refusal.
  bool32 supported = 7;
  EXPECT_EQ(UlvixGetDevAnlgTrigSupported("Sim1", &supported), 0);
  EXPECT_EQ(supported, 0u);
  EXPECT_EQ(UlvixGetDevTimeTrigSupported("Sim1", &supported), 0);
  EXPECT_EQ(supported, 1u) << "a start at a time is simulated";
  uInt32 timeTriggers = 0;
  EXPECT_EQ(UlvixGetDevNumTimeTrigs("Sim2", &timeTriggers), 0);
  EXPECT_EQ(timeTriggers, 1u);
  EXPECT_EQ(UlvixSetPhysicalChanAIPowerControlEnable("Sim1/in0", 2), -200197);
  EXPECT_EQ(UlvixResetPhysicalChanAIPowerControlEnable("Sim1/in0"), -200197);
  // This output does not exist, and the unknown name is reported ahead of the attribute that the
  // device lacks.
  EXPECT_EQ(UlvixResetAOPowerAmpChannelEnable("Sim1/out9"), nQOMSAI100::kDeviceNotFound);

  // A refused row expects width 0, the preset of an unsigned value, in place of the 7 put in
  // before the call. The last two names are known to the device but are not ports, hence "not
  // supported" and not "not found".
  struct {
    const char* port;
    int32 code;
    uInt32 width;
  } const ports[] = {{"Sim1/port0", 0, 8},
                     {" Sim2/port2 ", 0, 32},
                     {"Sim1/port0/line1", -200197, 0},
                     {"Sim1/in0", -200197, 0}};
  for (const auto& port : ports) {
    uInt32 width = 7;
    EXPECT_EQ(UlvixGetPhysicalChanDIPortWidth(port.port, &width), port.code) << port.port;
    EXPECT_EQ(width, port.width) << port.port;
  }
}

// The capability scalars that count ask once more after -89000, and deliver 0 when that fails
// too; the others ask once.
TEST(NamedAttributes, CountsAskOnceMoreAfterAHolderOfAnotherKind) {
  // The journal has to run before the two getters are called, as their requests are counted from
  // it afterwards.
  testing_support::startJournal();
  nQOSEAM100::raiseOnOperation("getDeviceCapabilitiesAttribute", -89000);
  uInt32 engines = 7;
  float64 rate = 7;
  EXPECT_EQ(UlvixGetDevAINumSampTimingEngines("Sim1", &engines), -89000);
  EXPECT_EQ(UlvixGetDevAIMaxSingleChanRate("Sim1", &rate), -89000);
  // The first call gives the length and the second fills the string. The text is copied before the
  // reset, and the reset comes before the expectations, so the raised error does not outlast the
  // two calls under test.
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  nQOSEAM100::reset();
  EXPECT_EQ(engines, 0u);
  EXPECT_EQ(rate, 0.0);
  // Counts the occurrences by searching again from one past the last hit.
  size_t asked = 0;
  for (size_t at = journal.find("0x3163"); at != std::string::npos;
       at = journal.find("0x3163", at + 1))
    ++asked;
  EXPECT_EQ(asked, 2u) << journal;
  // The first and last occurrence being the same place means that there is no second request.
  EXPECT_EQ(journal.find("0x298C"), journal.rfind("0x298C")) << journal;
  // With the error lifted the same getter succeeds, so the 0 seen above came from the failure and
  // is not the device's answer.
  ASSERT_EQ(UlvixGetDevAINumSampTimingEngines("Sim1", &engines), 0);
  EXPECT_EQ(engines, 1u);
}

// The system getter takes no name, so this gives it the shape that textOf expects and drops the
// first argument. It needs the same calling convention as the pointer type.
int32 ULVIX_CALL systemDevices(const char*, char* data, uInt32 bufferSize) {
  return UlvixGetSysDevNames(data, bufferSize);
}

TEST(NamedAttributes, SystemListsTheDevicesAndTheDriverVersion) {
  // The switch device is one of them; it says what it is, and has no channels of a task's kinds.
  EXPECT_EQ(textOf(systemDevices, nullptr), "Sim1, Sim2, SimSwitch1");
  bool32 simulated = 0;
  EXPECT_EQ(UlvixGetDevIsSimulated("simswitch1", &simulated), 0);
  EXPECT_EQ(simulated, 1u);
  // The switch device is known, so the code is "not supported" and not "not found", and it is not
  // the code for a short buffer either.
  char channels[8];
  EXPECT_EQ(UlvixGetDevAIPhysicalChans("SimSwitch1", channels, sizeof channels), -200197);
  // The presets of 7 matter most for the update number, whose right value is 0: a getter that
  // wrote nothing would otherwise pass.
  uInt32 version[3] = {7, 7, 7};
  ASSERT_EQ(UlvixGetSysUlvixMajorVersion(&version[0]), 0);
  ASSERT_EQ(UlvixGetSysUlvixMinorVersion(&version[1]), 0);
  ASSERT_EQ(UlvixGetSysUlvixUpdateVersion(&version[2]), 0);
  EXPECT_EQ(version[0], 23u);
  EXPECT_EQ(version[1], 3u);
  EXPECT_EQ(version[2], 0u);
}

// Adds to the task fixture a way to see a scale at work: the properties are changed by name, and
// their effect is judged from a reading and not from the getters alone.
class NamedScales : public testing_support::Tasks {
 protected:
  // What Sim1/in3, a level of 1 V, reads through the scale, on a range in the scale's units.
  float64 readThrough(const char* scale, float64 min, float64 max) {
    // A new task for each reading, because the channel must be created after the latest change of
    // the scale to show that the change reaches it.
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in3", "", Ulvix_Val_Cfg_Default, min, max,
                                       Ulvix_Val_FromCustomScale, scale),
              0)
        << lastErrorText();
    float64 value = 0;
    EXPECT_EQ(UlvixReadAnalogScalarF64(task, 1, &value, nullptr), 0) << lastErrorText();
    return value;
  }
};

// A scale's properties are the scale's own: a change reaches the next channel that uses it,
// after the checks of its constructor.
TEST_F(NamedScales, PropertiesReadAndChangeTheKeptScale) {
  // Slope 2 and offset 1 turn 1 V into 2 * 1 + 1 = 3; with slope 4 it becomes 4 * 1 + 1 = 5. The
  // range of -15 to 15 is -8 to 7 V through the first and -4 to 3.5 V through the second.
  ASSERT_EQ(UlvixCreateLinScale("NamedLin", 2, 1, Ulvix_Val_Volts, "mm"), 0);
  int32 type = 0;
  ASSERT_EQ(UlvixGetScaleType(" namedlin ", &type), 0);
  EXPECT_EQ(type, Ulvix_Val_Scale_Linear);
  EXPECT_NEAR(readThrough("NamedLin", -15, 15), 3, 0.01);
  ASSERT_EQ(UlvixSetScaleLinSlope("NamedLin", 4), 0);
  float64 slope = 0;
  ASSERT_EQ(UlvixGetScaleLinSlope("NamedLin", &slope), 0);
  EXPECT_EQ(slope, 4.0);
  EXPECT_NEAR(readThrough("NamedLin", -15, 15), 5, 0.01);
  EXPECT_EQ(UlvixSetScaleLinSlope("NamedLin", 0), nQOMSAI100::kScaleSlopeZero);
  // Reads into the same variable, which still holds 4 from before; what matters is that the getter
  // succeeds and does not deliver 0.
  ASSERT_EQ(UlvixGetScaleLinSlope("NamedLin", &slope), 0);
  EXPECT_EQ(slope, 4.0) << "a refused slope changes nothing";
  EXPECT_EQ(UlvixSetScalePreScaledUnits("NamedLin", Ulvix_Val_FromCustomScale),
            nQOMSAI100::kValueNotAccepted);

  // Maps -10 to 10 V onto 0 to 100. Once the upper end is 200, the range of 50 to 150 stands for
  // -5 to 5 V, which holds the 1 V level.
  ASSERT_EQ(UlvixCreateMapScale("NamedMap", -10, 10, 0, 100, Ulvix_Val_Volts, "%"), 0);
  EXPECT_EQ(UlvixGetScaleLinSlope("NamedMap", &slope), nQOMSAI100::kScaleAttributeOfOtherType);
  ASSERT_EQ(UlvixSetScaleMapScaledMax("NamedMap", 200), 0);
  EXPECT_NEAR(readThrough("NamedMap", 50, 150), 110, 0.05) << "(1 V + 10 V) / 20 V of 0 to 200";
  // The upper end was set to 200 just before, so this lower end would leave a map of no width.
  EXPECT_EQ(UlvixSetScaleMapScaledMin("NamedMap", 200), nQOMSAI100::kScaleMapEndsEqual);
}

TEST_F(NamedScales, TextsAreFilteredOrTrimmedAndColumnsChecked) {
  const float64 prescaled[] = {-10, 10}, scaled[] = {0, 1};
  ASSERT_EQ(UlvixCreateTableScale("NamedTable", prescaled, 2, scaled, 2, Ulvix_Val_Volts, "x"), 0);
  // A description loses the blanks at its ends only, while the units below lose those inside as
  // well: " deg C " becomes "degC".
  ASSERT_EQ(UlvixSetScaleDescr("NamedTable", " \tthe  rig's gauge  "), 0);
  EXPECT_EQ(textOf(UlvixGetScaleDescr, "NamedTable"), "the  rig's gauge");
  ASSERT_EQ(UlvixSetScaleScaledUnits("NamedTable", " deg C "), 0);
  EXPECT_EQ(textOf(UlvixGetScaleScaledUnits, "NamedTable"), "degC");

  EXPECT_EQ(UlvixSetScaleTableScaledVals("NamedTable", nullptr, 0), -200230);
  // A Set replaces one column and leaves the other, so its length must match the two values that
  // the other column has.
  const float64 three[] = {0, 1, 2};
  EXPECT_EQ(UlvixSetScaleTableScaledVals("NamedTable", three, 3),
            nQOMSAI100::kScaleTableSizesDiffer);
  // Scaled values may fall while the prescaled ones rise. 1 V lies 11/20 of the way from -10 to 10
  // V, so it reads 5 - 0.55 * 10 = -0.5.
  const float64 falling[] = {5, -5};
  ASSERT_EQ(UlvixSetScaleTableScaledVals("NamedTable", falling, 2), 0);
  EXPECT_EQ(arrayOf<float64>(UlvixGetScaleTableScaledVals, "NamedTable"),
            std::vector<float64>(falling, falling + 2));
  EXPECT_EQ(arrayOf<float64>(UlvixGetScaleTablePreScaledVals, "NamedTable"),
            std::vector<float64>(prescaled, prescaled + 2));
  EXPECT_NEAR(readThrough("NamedTable", -2, 2), -0.5, 0.01);
}

// What a device reports, a channel creator and the sample clock take.
TEST_F(NamedScales, ReportedChannelsRangesAndRatesAreAccepted) {
  auto range = arrayOf<float64>(UlvixGetDevAIVoltageRngs, "Sim1");
  // The range is a lowest and a highest value. The size is asserted because both are indexed
  // below, and a failed getter would give an empty vector.
  ASSERT_EQ(range.size(), 2u);
  auto inputs = textOf(UlvixGetDevAIPhysicalChans, "Sim1");
  TaskHandle input = newTask();
  ASSERT_EQ(UlvixCreateAIVoltageChan(input, inputs.c_str(), "", Ulvix_Val_Cfg_Default, range[0],
                                     range[1], Ulvix_Val_Volts, nullptr),
            0)
      << lastErrorText();
  // The task holds all of the device's inputs, so the rate for several channels is the one that
  // applies.
  float64 fastest = 0, slowest = 0;
  ASSERT_EQ(UlvixGetDevAIMaxMultiChanRate("Sim1", &fastest), 0);
  ASSERT_EQ(UlvixGetDevAIMinRate("Sim1", &slowest), 0);
  for (float64 rate : {fastest, slowest})
    EXPECT_EQ(
        UlvixCfgSampClkTiming(input, "", rate, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 10),
        0)
        << rate << lastErrorText();
  for (int32 mode : arrayOf<int32>(UlvixGetDevAISampModes, "Sim1"))
    EXPECT_EQ(UlvixCfgSampClkTiming(input, "", slowest, Ulvix_Val_RisingEdge, mode, 10), 0)
        << mode << lastErrorText();
  // Twice the fastest rate must fail; otherwise the acceptances above would also pass on a device
  // that takes any rate. The exact code is left open.
  EXPECT_NE(UlvixCfgSampClkTiming(input, "", fastest * 2, Ulvix_Val_RisingEdge,
                                  Ulvix_Val_FiniteSamples, 10),
            0);

  auto outputRange = arrayOf<float64>(UlvixGetDevAOVoltageRngs, "Sim2");
  ASSERT_EQ(outputRange.size(), 2u);
  TaskHandle output = newTask();
  ASSERT_EQ(UlvixCreateAOVoltageChan(output, textOf(UlvixGetDevAOPhysicalChans, "Sim2").c_str(), "",
                                     outputRange[0], outputRange[1], Ulvix_Val_Volts, nullptr),
            0)
      << lastErrorText();
  auto currents = arrayOf<float64>(UlvixGetDevAOCurrentRngs, "Sim1");
  ASSERT_EQ(currents.size(), 2u);
  TaskHandle current = newTask();
  ASSERT_EQ(UlvixCreateAOCurrentChan(current, "Sim1/out1", "", currents[0], currents[1],
                                     Ulvix_Val_Amps, nullptr),
            0)
      << lastErrorText();
  // A new task and another output, so that the doubled upper limit is what gets refused and not a
  // clash with the channel made above.
  EXPECT_NE(UlvixCreateAOCurrentChan(newTask(), "Sim1/out2", "", currents[0], currents[1] * 2,
                                     Ulvix_Val_Amps, nullptr),
            0);
  // With one channel per line, the number of channels in the task must equal the number of lines
  // in the device's list.
  TaskHandle lines = newTask();
  ASSERT_EQ(UlvixCreateDIChan(lines, textOf(UlvixGetDevDILines, "Sim1").c_str(), "",
                              Ulvix_Val_ChanPerLine),
            0)
      << lastErrorText();
  uInt32 channels = 0;
  ASSERT_EQ(UlvixGetTaskNumChans(lines, &channels), 0);
  EXPECT_EQ(channels, split(textOf(UlvixGetDevDILines, "Sim1")).size());
}

}  // namespace
