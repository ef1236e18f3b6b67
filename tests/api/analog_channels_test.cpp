// The analog channel kinds other than voltage, and the power reads, through the shared library.
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "api/fixture.h"
#include "api/saved_forms.h"

namespace {

using testing_support::lastErrorText;
using testing_support::serialised;

// A channel attribute of the task's only channel, read through its getter.
struct tReadBack {
  const char* attribute;
  std::function<int32(TaskHandle, std::vector<float64>&)> get;
  std::vector<float64> expected;
};

template <class T>
tReadBack readBack(const char* attribute, int32(ULVIX_CALL* get)(TaskHandle, const char[], T*),
                   float64 expected) {
  return {attribute,
          [get](TaskHandle task, std::vector<float64>& values) {
            T value{};
            int32 code = get(task, "", &value);
            values = {static_cast<float64>(value)};
            return code;
          },
          {expected}};
}

tReadBack readBackArray(const char* attribute,
                        int32(ULVIX_CALL* get)(TaskHandle, const char[], float64[], uInt32),
                        std::vector<float64> expected) {
  return {attribute,
          [get](TaskHandle task, std::vector<float64>& values) {
            values.assign(16, 0);
            int32 code = get(task, "", values.data(), 16);
            values.resize(get(task, "", nullptr, 0));
            return code;
          },
          expected};
}

#define READ_BACK(name, value) readBack(#name, UlvixGet##name, value)
#define READ_ARRAY(name, ...) readBackArray(#name, UlvixGet##name, {__VA_ARGS__})

struct tKindCase {
  const char* kind;
  std::function<int32(TaskHandle)> create;
  std::vector<tReadBack> readBacks;
};

// Every kind, with a value of its own for each argument, so that an argument passed in the wrong
// place reads back wrong: the rows of the catalogue of channel kinds.
const std::vector<tKindCase>& kindCases() {
#define CHANNEL_KIND(kind, call, ...) {#kind, [](TaskHandle task) { return call; }, {__VA_ARGS__}},
  static const std::vector<tKindCase> cases = {
#include "channel_kind_rows.inc"
  };
  return cases;
}

class AnalogChannels : public testing_support::Tasks {};

TEST_F(AnalogChannels, EveryKindIsMadeAndReadsItsArgumentsBack) {
  ASSERT_EQ(kindCases().size(), 55u);
  for (const auto& kind : kindCases()) {
    SCOPED_TRACE(kind.kind);
    TaskHandle task = newTask();
    ASSERT_EQ(kind.create(task), 0) << lastErrorText();
    for (const auto& readBack : kind.readBacks) {
      std::vector<float64> values;
      ASSERT_EQ(readBack.get(task, values), 0) << readBack.attribute << ": " << lastErrorText();
      ASSERT_EQ(values.size(), readBack.expected.size()) << readBack.attribute;
      for (size_t at = 0; at < values.size(); ++at)
        EXPECT_DOUBLE_EQ(values[at], readBack.expected[at]) << readBack.attribute;
    }
    // A function generator is kept but not simulated: verification refuses it, as start does.
    bool simulated = std::string(kind.kind) != "AOFuncGenChan";
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), simulated ? 0 : -300006)
        << lastErrorText();
  }
}

// The measurement type that each kind's channel reports, as the devices number it, written apart
// from the header and the catalogue of kinds; the kinds the devices do not number are left out.
TEST_F(AnalogChannels, EveryKindReportsTheDevicesNumberOfItsMeasurement) {
  const std::map<std::string, int32> numbers = {
      {"AICurrentChan", 10134},
      {"AIVoltageRMSChan", 10350},
      {"AICurrentRMSChan", 10351},
      {"AIThrmcplChan", 10303},
      {"AIRTDChan", 10301},
      {"AIThrmstrChanIex", 10302},
      {"AIThrmstrChanVex", 10302},
      {"AIFreqVoltageChan", 10181},
      {"AIResistanceChan", 10278},
      {"AIStrainGageChan", 10300},
      {"AIForceBridgeTwoPointLinChan", 15899},
      {"AIForceBridgeTableChan", 15899},
      {"AIForceBridgePolynomialChan", 15899},
      {"AIPressureBridgeTwoPointLinChan", 15902},
      {"AIPressureBridgeTableChan", 15902},
      {"AIPressureBridgePolynomialChan", 15902},
      {"AITorqueBridgeTwoPointLinChan", 15905},
      {"AITorqueBridgeTableChan", 15905},
      {"AITorqueBridgePolynomialChan", 15905},
      {"AIVoltageChanWithExcit", 10323},
      {"AIDeviceTempChan", 10311},
      {"AITempBuiltInSensorChan", 10311},
      {"AIPosLVDTChan", 10352},
      {"AIPosRVDTChan", 10353},
      {"AIPosEddyCurrProxProbeChan", 14835},
      {"AIAccelChan", 10355},
      {"AIVelocityIEPEChan", 15966},
      {"AIForceIEPEChan", 15895},
      {"AIMicrophoneChan", 10354},
      {"AIChargeChan", 16105},
      {"AIAccelChargeChan", 16104},
      {"AIAccel4WireDCVoltageChan", 16106},
      {"TEDSAIVoltageChan", 10322},
      {"TEDSAICurrentChan", 10134},
      {"TEDSAIThrmcplChan", 10303},
      {"TEDSAIRTDChan", 10301},
      {"TEDSAIThrmstrChanIex", 10302},
      {"TEDSAIThrmstrChanVex", 10302},
      {"TEDSAIResistanceChan", 10278},
      {"TEDSAIStrainGageChan", 10300},
      {"TEDSAIForceBridgeChan", 15899},
      {"TEDSAIPressureBridgeChan", 15902},
      {"TEDSAITorqueBridgeChan", 15905},
      {"TEDSAIVoltageChanWithExcit", 10323},
      {"TEDSAIPosLVDTChan", 10352},
      {"TEDSAIPosRVDTChan", 10353},
      {"TEDSAIAccelChan", 10355},
      {"TEDSAIForceIEPEChan", 15895},
      {"TEDSAIMicrophoneChan", 10354},
  };
  size_t measured = 0;
  for (const auto& kind : kindCases()) {
    auto number = numbers.find(kind.kind);
    if (number == numbers.end()) continue;
    SCOPED_TRACE(kind.kind);
    ++measured;
    TaskHandle task = newTask();
    ASSERT_EQ(kind.create(task), 0) << lastErrorText();
    int32 type = 0;
    EXPECT_EQ(UlvixGetAIMeasType(task, "", &type), 0) << lastErrorText();
    EXPECT_EQ(type, number->second);
  }
  EXPECT_EQ(measured, numbers.size()) << "a kind of the table that was not made";
  TaskHandle voltage = inputTask("Sim1/in0");
  int32 type = 0;
  EXPECT_EQ(UlvixGetAIMeasType(voltage, "", &type), 0);
  EXPECT_EQ(type, 10322);
}

// Every float64 argument of every creator, a scalar or an array's first element, in the kinds'
// calls that make a channel; and the voltage creators' ranges.
struct tNumberArgument {
  const char* kind;
  const char* argument;
  std::function<int32(TaskHandle, float64)> create;
};

const std::vector<tNumberArgument>& numberArguments() {
#define NUMBER_ARGUMENT(kind, argument, call) \
  {#kind, #argument, [](TaskHandle task, float64 value) { return call; }},
  static const std::vector<tNumberArgument> arguments = {
#include "number_argument_rows.inc"
      NUMBER_ARGUMENT(AIVoltageChan, minVal,
                      UlvixCreateAIVoltageChan(task, "Sim1/in3", "", Ulvix_Val_Cfg_Default, value,
                                               5, Ulvix_Val_Volts, ""))
          NUMBER_ARGUMENT(AIVoltageChan, maxVal,
                          UlvixCreateAIVoltageChan(task, "Sim1/in3", "", Ulvix_Val_Cfg_Default, -5,
                                                   value, Ulvix_Val_Volts, ""))
              NUMBER_ARGUMENT(
                  AOVoltageChan, minVal,
                  UlvixCreateAOVoltageChan(task, "Sim1/out1", "", value, 5, Ulvix_Val_Volts, ""))
                  NUMBER_ARGUMENT(AOVoltageChan, maxVal,
                                  UlvixCreateAOVoltageChan(task, "Sim1/out1", "", -5, value,
                                                           Ulvix_Val_Volts, ""))};
#undef NUMBER_ARGUMENT
  return arguments;
}

// No creator takes NaN or an infinity for a number: each refuses it, with -300005 naming the
// setting that would keep it or a scale's own refusal, and adds no channel.
TEST_F(AnalogChannels, EveryCreatorRefusesANumberThatIsNotFinite) {
  ASSERT_GT(numberArguments().size(), 250u);
  for (const auto& argument : numberArguments()) {
    for (float64 value : {NAN, INFINITY, -INFINITY}) {
      SCOPED_TRACE(std::string(argument.kind) + " " + argument.argument + " " +
                   std::to_string(value));
      TaskHandle task = newTask();
      int32 code = argument.create(task, value);
      EXPECT_TRUE(code == -300005 || code == -300035) << code << ": " << lastErrorText();
      uInt32 channels = 1;
      ASSERT_EQ(UlvixGetTaskNumChans(task, &channels), 0);
      EXPECT_EQ(channels, 0u);
    }
  }
}

// Whether a text form holds the number -0 (and not, say, -0.5 or -0e-3).
bool holdsNegativeZero(const std::string& text) {
  for (size_t at = 0; (at = text.find("-0", at)) != std::string::npos; at += 2)
    if (at + 2 == text.size() || !std::strchr("0123456789.eE", text[at + 2])) return true;
  return false;
}

// A creator given -0 for a number keeps +0: no setting of the channel it makes holds -0.
TEST_F(AnalogChannels, EveryCreatorKeepsZeroWithoutItsSign) {
  size_t made = 0;
  for (const auto& argument : numberArguments()) {
    SCOPED_TRACE(std::string(argument.kind) + " " + argument.argument);
    TaskHandle task = newTask();
    if (argument.create(task, -0.0) != 0) continue;
    ++made;
    std::string text = serialised(task);
    EXPECT_FALSE(holdsNegativeZero(text)) << text;
  }
  EXPECT_GT(made, 200u);
}

// A sensor whose range spans more than the largest number, whose values therefore cannot all be
// finite, fails its read with -300035 naming the channel, and gives no value.
TEST_F(AnalogChannels, AReadWhoseValuesWouldNotBeFiniteFails) {
  constexpr float64 kLargest = std::numeric_limits<float64>::max();
  TaskHandle task = newTask();
  ASSERT_EQ(UlvixCreateAICurrentChan(task, "Sim1/in0", "beyond", Ulvix_Val_Cfg_Default, -kLargest,
                                     kLargest, Ulvix_Val_Amps, Ulvix_Val_InternalShunt, 249, ""),
            0)
      << lastErrorText();
  float64 values[4] = {1, 1, 1, 1};
  int32 read = -1;
  EXPECT_EQ(UlvixReadAnalogF64(task, 4, 1, Ulvix_Val_GroupByChannel, values, 4, &read, nullptr),
            -300035);
  EXPECT_NE(lastErrorText().find("Channel Name: beyond\n"), std::string::npos) << lastErrorText();
  EXPECT_EQ(read, 0);
}

TEST_F(AnalogChannels, ARefusedCreationLeavesTheTaskAsItWas) {
  const int32 twoMeasurements[] = {Ulvix_Val_PrincipalStrain1, Ulvix_Val_PrincipalStrain2};
  const struct {
    const char* what;
    std::function<int32(TaskHandle)> create;
    int32 code;
  } refusals[] = {
      {"units of another kind",
       [](TaskHandle task) {
         return UlvixCreateAICurrentChan(task, "Sim1/in1", "", -1, -0.01, 0.01, Ulvix_Val_Volts,
                                         Ulvix_Val_InternalShunt, 249, "");
       },
       -300005},
      {"a reversed range",
       [](TaskHandle task) {
         return UlvixCreateAIThrmcplChan(task, "Sim1/in1", "", 100, 0, Ulvix_Val_DegreesCelsius,
                                         Ulvix_Val_Thermocouple_K, Ulvix_Val_BuiltInCJC, 25, "");
       },
       -300202},
      {"an unknown thermocouple",
       [](TaskHandle task) {
         return UlvixCreateAIThrmcplChan(task, "Sim1/in1", "", 0, 100, Ulvix_Val_DegreesCelsius, 7,
                                         Ulvix_Val_BuiltInCJC, 25, "");
       },
       -300005},
      {"TEDS on an input without them",
       [](TaskHandle task) {
         return UlvixCreateTEDSAIVoltageChan(task, "Sim1/in0:1", "", -1, -5, 5, Ulvix_Val_Volts,
                                             "");
       },
       -300028},
      {"a rosette of two measurements",
       [&](TaskHandle task) {
         return UlvixCreateAIRosetteStrainGageChan(
             task, "Sim1/in1", "", -0.001, 0.001, Ulvix_Val_RosetteTee, 0, twoMeasurements, 2,
             Ulvix_Val_StrainQuarterBridge1, Ulvix_Val_InternalExcitation, 2.5, 2, 350, 0.3, 0);
       },
       -300005},
      {"a power channel among inputs",
       [](TaskHandle task) { return UlvixCreateAIPowerChan(task, "Sim1/supply", "", 5, 1, 1); },
       -300061},
      {"an output among inputs",
       [](TaskHandle task) {
         return UlvixCreateAOCurrentChan(task, "Sim1/out0", "", 0, 0.01, Ulvix_Val_Amps, "");
       },
       -300010},
      {"a table without its values, even of none",
       [](TaskHandle task) {
         const float64 physical[] = {0, 1};
         return UlvixCreateAIForceBridgeTableChan(
             task, "Sim1/in1", "", 0, 1, Ulvix_Val_Newtons, Ulvix_Val_FullBridge,
             Ulvix_Val_InternalExcitation, 2.5, 350, nullptr, 0, Ulvix_Val_MillivoltsPerVolt,
             physical, 2, Ulvix_Val_Newtons, "");
       },
       -200230},
      {"a scale that does not exist",
       [](TaskHandle task) {
         return UlvixCreateAICurrentChan(task, "Sim1/in1", "", -1, -0.01, 0.01,
                                         Ulvix_Val_FromCustomScale, Ulvix_Val_InternalShunt, 249,
                                         "none");
       },
       -300011},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    TaskHandle task = inputTask("Sim2/in0");
    EXPECT_EQ(refusal.create(task), refusal.code) << lastErrorText();
    uInt32 channels = 0;
    ASSERT_EQ(UlvixGetTaskNumChans(task, &channels), 0);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), 0) << lastErrorText();
  }
  TaskHandle supply = newTask();
  EXPECT_EQ(UlvixCreateAIPowerChan(supply, "Sim1/supply", "", 11, 1, 1), -300005);
  EXPECT_EQ(UlvixCreateAOCurrentChan(supply, "Sim1/out0", "", 0, 0.05, Ulvix_Val_Amps, ""),
            -300005);
  uInt32 channels = 99;
  ASSERT_EQ(UlvixGetTaskNumChans(supply, &channels), 0);
  EXPECT_EQ(channels, 0u);
}

TEST_F(AnalogChannels, ASensorReadsTheInputsFractionOfItsRangeInItsUnits) {
  // in3 and in7 hold levels of 1 V and -1.5 V.
  TaskHandle volts = inputTask("Sim1/in3, Sim1/in7");
  float64 levels[2] = {};
  int32 read = 0;
  ASSERT_EQ(
      UlvixReadAnalogF64(volts, 1, 10, Ulvix_Val_GroupByScanNumber, levels, 2, &read, nullptr), 0);
  const struct {
    const char* kind;
    float64 minimum, maximum;
    std::function<int32(TaskHandle, float64, float64)> create;
  } sensors[] = {
      {"thermocouple", 0, 100,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIThrmcplChan(task, "Sim1/in3, Sim1/in7", "", low, high,
                                         Ulvix_Val_DegreesCelsius, Ulvix_Val_Thermocouple_J,
                                         Ulvix_Val_ConstantCJC, 25, "");
       }},
      {"strain", -0.002, 0.001,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIStrainGageChan(task, "Sim1/in3, Sim1/in7", "", low, high,
                                            Ulvix_Val_Strain, Ulvix_Val_StrainFullBridge1,
                                            Ulvix_Val_InternalExcitation, 2.5, 2.1, 0, 350, 0.3, 0,
                                            "");
       }},
      {"charge", -500, 2500,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIChargeChan(task, "Sim1/in3, Sim1/in7", "", -1, low, high,
                                        Ulvix_Val_PicoCoulombs, "");
       }},
      {"RMS voltage, which reads volts", -5, 5,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIVoltageRMSChan(task, "Sim1/in3, Sim1/in7", "", -1, low, high,
                                            Ulvix_Val_Volts, "");
       }},
  };
  for (const auto& sensor : sensors) {
    SCOPED_TRACE(sensor.kind);
    TaskHandle task = newTask();
    ASSERT_EQ(sensor.create(task, sensor.minimum, sensor.maximum), 0) << lastErrorText();
    float64 values[2] = {};
    ASSERT_EQ(
        UlvixReadAnalogF64(task, 1, 10, Ulvix_Val_GroupByScanNumber, values, 2, &read, nullptr), 0)
        << lastErrorText();
    bool readsVolts = std::string(sensor.kind).starts_with("RMS");
    float64 span = sensor.maximum - sensor.minimum, step = (readsVolts ? span : 20) / 65535;
    for (int k = 0; k < 2; ++k) {
      float64 expected = readsVolts ? levels[k] : sensor.minimum + (levels[k] + 10) / 20 * span;
      EXPECT_NEAR(values[k], expected, span * step) << k;
    }
    // A raw code is the scaled value's own: it maps linearly onto the channel's range.
    int16 codes[2] = {};
    int32 bytes = 0;
    ASSERT_EQ(UlvixReadRaw(task, 1, 10, codes, sizeof codes, &read, &bytes, nullptr), 0);
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(sensor.minimum + (codes[k] + 32768.0) * span / 65535, values[k], 1e-9 * span);
  }
}

TEST_F(AnalogChannels, OnlyTheirOwnKindsKeepTheBlanksOfTheThirdText) {
  TaskHandle filtered = newTask(), kept = newTask();
  ASSERT_EQ(
      UlvixCreateAIThrmcplChan(filtered, "Sim1/in1", "", 0, 100, Ulvix_Val_Kelvins,
                               Ulvix_Val_Thermocouple_K, Ulvix_Val_ChannelCJC, 25, " Sim1/in 5 "),
      0);
  ASSERT_EQ(UlvixCreateTEDSAIThrmcplChan(kept, "Sim1/in0", "", 0, 100, Ulvix_Val_Kelvins,
                                         Ulvix_Val_ChannelCJC, 25, " Sim1/in 5 "),
            0);
  char text[32] = "";
  ASSERT_EQ(UlvixGetAIThrmcplCJCChan(filtered, "", text, sizeof text), 0);
  EXPECT_STREQ(text, "Sim1/in5");
  ASSERT_EQ(UlvixGetAIThrmcplCJCChan(kept, "", text, sizeof text), 0);
  EXPECT_STREQ(text, " Sim1/in 5 ");
  // A scale that does not exist is named as it arrived.
  EXPECT_EQ(UlvixCreateAIChargeChan(newTask(), "Sim1/in1", "", -1, 0, 1, Ulvix_Val_FromCustomScale,
                                    " my scale "),
            -300011);
  EXPECT_NE(lastErrorText().find(" my scale "), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixCreateAIAccelChan(newTask(), "Sim1/in1", "", -1, 0, 1, Ulvix_Val_FromCustomScale,
                                   100, Ulvix_Val_MillivoltsPerStandardGravity,
                                   Ulvix_Val_InternalExcitation, 0.004, " my scale "),
            -300011);
  EXPECT_NE(lastErrorText().find("myscale"), std::string::npos) << lastErrorText();
}

TEST_F(AnalogChannels, AVoltageMeasurementIsScaledAndASensorsScaleIsKeptButDoesNotStart) {
  ASSERT_EQ(UlvixCreateLinScale("analogDoubled", 2, 0, Ulvix_Val_Volts, "twice"), 0);
  TaskHandle rms = newTask();
  ASSERT_EQ(UlvixCreateAIVoltageRMSChan(rms, "Sim1/in3", "", -1, -20, 20, Ulvix_Val_FromCustomScale,
                                        "analogDoubled"),
            0)
      << lastErrorText();
  float64 value = 0;
  ASSERT_EQ(UlvixReadAnalogScalarF64(rms, 10, &value, nullptr), 0) << lastErrorText();
  EXPECT_NEAR(value, 2.0, 40.0 / 65535);  // in3 holds 1 V
  TaskHandle sensor = newTask();
  ASSERT_EQ(UlvixCreateAICurrentChan(sensor, "Sim1/in3", "", -1, 0, 100, Ulvix_Val_FromCustomScale,
                                     Ulvix_Val_InternalShunt, 249, "analogDoubled"),
            0)
      << lastErrorText();
  EXPECT_EQ(UlvixStartTask(sensor), -300006);
}

TEST_F(AnalogChannels, AFunctionGeneratorIsKeptButDoesNotStart) {
  TaskHandle task = newTask();
  ASSERT_EQ(UlvixCreateAOFuncGenChan(task, "Sim1/out2", "", Ulvix_Val_SquareWave, 100, 2, 0.5), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  EXPECT_EQ(UlvixCreateAOFuncGenChan(newTask(), "Sim1/out2", "", 5, 100, 2, 0.5), -300005);
}

}  // namespace
