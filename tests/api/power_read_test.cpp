// The power reads through the shared library: voltage and current pairs of the devices' supplies.
#include <cstring>
#include <string>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// The last error's report items, with numbers for labels.
std::string lastErrorItems() {
  // The buffer starts as an empty string, so a call that writes nothing gives an empty text, and
  // the searches in the tests fail cleanly.
  char json[2048] = "";
  UlvixInternalGetLastErrorDescription(1, -1, json, sizeof json);
  return json;
}

// One step of a 16-bit code over a span of 10 V or 2 A, about 0.15 mV and 0.03 mA; a scaled
// reading may miss its setpoint by that much.
constexpr float64 voltStep = 10.0 / 65535, ampStep = 2.0 / 65535;

class PowerReads : public testing_support::Tasks {
 protected:
  // Sim1's supply at 5 V and 1.5 A, on; Sim2's at 3 V and 0.5 A, off.
  TaskHandle supplies() {
    // The channels differ in device, setpoint and output state, so a swapped channel or a swapped
    // array shows in the values. Their order here is the channel order of the reads.
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAIPowerChan(task, "Sim1/supply", "", 5, 1.5, 1), 0) << lastErrorText();
    EXPECT_EQ(UlvixCreateAIPowerChan(task, "Sim2/supply", "", 3, 0.5, 0), 0) << lastErrorText();
    return task;
  }
};

TEST_F(PowerReads, PairsFollowTheSetpointsInEitherLayoutAndTheCodesAgree) {
  TaskHandle task = supplies();
  const uInt32 samples = 3;
  const float64 voltage[] = {5, 0}, current[] = {1.5, 0};  // an output that is off reads 0
  for (bool32 layout : {Ulvix_Val_GroupByChannel, Ulvix_Val_GroupByScanNumber}) {
    float64 volts[2 * samples] = {}, amps[2 * samples] = {};
    int32 read = 0;
    // The size counts elements of one array, 3 samples of 2 channels, while the count read is per
    // channel and so 3, not 6.
    ASSERT_EQ(
        UlvixReadPowerF64(task, samples, 10, layout, volts, amps, 2 * samples, &read, nullptr), 0)
        << lastErrorText();
    EXPECT_EQ(read, static_cast<int32>(samples));
    for (uInt32 at = 0; at < 2 * samples; ++at) {
      // Index 4 is channel 4 / 3 = 1 when grouped by channel, but channel 4 % 2 = 0 when grouped
      // by scan.
      uInt32 channel = layout == Ulvix_Val_GroupByChannel ? at / samples : at % 2;
      EXPECT_NEAR(volts[at], voltage[channel], voltStep) << at;
      EXPECT_NEAR(amps[at], current[channel], ampStep) << at;
    }
  }
  // With one sample per channel both layouts put channel k at index k. Codes and scaled values
  // come from two separate reads, so comparing them relies on the supplies holding still.
  int16 voltCodes[2] = {}, ampCodes[2] = {};
  float64 volts[2] = {}, amps[2] = {};
  int32 read = 0;
  ASSERT_EQ(UlvixReadPowerBinaryI16(task, 1, 10, 0, voltCodes, ampCodes, 2, &read, nullptr), 0);
  ASSERT_EQ(UlvixReadPowerF64(task, 1, 10, 0, volts, amps, 2, &read, nullptr), 0);
  float64 voltCoefficients[2] = {}, ampCoefficients[2] = {};
  // The coefficients are the offset and then the gain. Those of Sim1's supply are applied to
  // Sim2's code too, so the test also needs both devices to scale alike.
  ASSERT_EQ(UlvixGetPwrVoltageDevScalingCoeff(task, "Sim1/supply", voltCoefficients, 2), 0);
  ASSERT_EQ(UlvixGetPwrCurrentDevScalingCoeff(task, "Sim1/supply", ampCoefficients, 2), 0);
  for (int k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(voltCoefficients[0] + voltCoefficients[1] * voltCodes[k], volts[k]);
    EXPECT_DOUBLE_EQ(ampCoefficients[0] + ampCoefficients[1] * ampCodes[k], amps[k]);
  }
}

TEST_F(PowerReads, NoReadWritesOutsideTheCallersArrays) {
  TaskHandle task = supplies();
  // With two channels, 7 samples need 14 elements, so 13 are refused. A count of -1 takes what
  // fits: 5 elements hold two whole scans, and 1 element holds none, which is still no error.
  // Twice 0x7FFFFFFF would wrap to -2 in signed 32 bits and seem to fit in 40.
  const struct {
    int32 samples;
    uInt32 size;
    int32 code;
  } reads[] = {{0, 0, 0},
               {1, 2, 0},
               {-1, 5, 0},
               {7, 14, 0},
               {7, 13, -200229},
               {-1, 1, 0},
               {0x7FFFFFFF, 40, -200229}};
  // A multiple of 8, so the arrays behind the guards stay aligned for float64.
  constexpr size_t guard = 16;
  // Not 0, so that clearing beyond an array shows as well as values written there.
  constexpr unsigned char pattern = 0xA5;
  for (const auto& read : reads) {
    for (bool32 layout : {Ulvix_Val_GroupByChannel, Ulvix_Val_GroupByScanNumber}) {
      SCOPED_TRACE(std::to_string(read.samples) + " in " + std::to_string(read.size));
      // One block holds both arrays, each between two guards. For a size of 2 a half is 16 + 2 * 8
      // + 16 = 48 bytes: the voltages start at byte 16 and the currents at 48 + 16 = 64.
      std::vector<unsigned char> f64(2 * (read.size * 8 + 2 * guard), pattern);
      std::vector<unsigned char> i16(2 * (read.size * 2 + 2 * guard), pattern);
      auto at = [](std::vector<unsigned char>& bytes, size_t half) {
        return bytes.data() + half * bytes.size() / 2 + guard;
      };
      int32 perChannel = -1;
      EXPECT_EQ(UlvixReadPowerF64(
                    task, read.samples, 10, layout, reinterpret_cast<float64*>(at(f64, 0)),
                    reinterpret_cast<float64*>(at(f64, 1)), read.size, &perChannel, nullptr),
                read.code)
          << lastErrorText();
      EXPECT_EQ(UlvixReadPowerBinaryI16(
                    task, read.samples, 10, layout, reinterpret_cast<int16*>(at(i16, 0)),
                    reinterpret_cast<int16*>(at(i16, 1)), read.size, &perChannel, nullptr),
                read.code);
      for (auto* bytes : {&f64, &i16}) {
        size_t element = bytes == &f64 ? 8 : 2, half = bytes->size() / 2;
        for (size_t k = 0; k < bytes->size(); ++k) {
          size_t inHalf = k % half;
          // Bytes inside the arrays are not judged, since a read may fill or clear them; for a
          // size of 0 the whole block is guard.
          bool guardByte = inHalf < guard || inHalf >= guard + read.size * element;
          if (guardByte) {
            ASSERT_EQ((*bytes)[k], pattern) << "byte " << k;
          }
        }
      }
    }
  }
}

TEST_F(PowerReads, AFailurePartWayDeliversThePairsRead) {
  TaskHandle task = supplies();
  // The acquisition ends after 5 samples, so the read of 8 below can never be completed.
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 100000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 5), 0);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  float64 volts[16] = {}, amps[16] = {};
  int32 read = -1;
  EXPECT_LT(
      UlvixReadPowerF64(task, 8, 10, Ulvix_Val_GroupByScanNumber, volts, amps, 16, &read, nullptr),
      0);
  ASSERT_EQ(read, 5);
  // Grouped by scan, the even indexes are Sim1's: 5 scans fill 0 to 9.
  for (int at = 0; at < 10; at += 2) {
    EXPECT_NEAR(volts[at], 5, voltStep) << at;
    EXPECT_NEAR(amps[at], 1.5, ampStep) << at;
  }
  for (int at = 10; at < 16; ++at) EXPECT_EQ(volts[at], 0) << at;
}

TEST_F(PowerReads, ArgumentsAreTestedInTheirOrder) {
  TaskHandle task = supplies();
  // The 7s make it visible which calls clear the arrays.
  float64 volts[4] = {7, 7, 7, 7}, amps[4] = {7, 7, 7, 7};
  bool32 reserved = 0;
  int32 read = -1;
  EXPECT_EQ(UlvixReadPowerF64(task, 1, 10, 0, volts, amps, 4, &read, &reserved), -200492);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(volts[3], 0) << "cleared also after the reserved argument failed";
  volts[0] = 7;
  // Two samples of two channels fit the 4 elements exactly, so the missing current array is the
  // one thing wrong. It is the sixth argument, hence the "6" in the report.
  EXPECT_EQ(UlvixReadPowerF64(task, 2, 10, 0, volts, nullptr, 4, &read, nullptr), -200230);
  EXPECT_NE(lastErrorItems().find(R"("items":[{"id":101,)"), std::string::npos) << lastErrorItems();
  EXPECT_NE(lastErrorItems().find(R"("value":"6"}])"), std::string::npos) << lastErrorItems();
  EXPECT_EQ(volts[0], 7) << "no array is cleared when one is missing";
  EXPECT_EQ(UlvixReadPowerF64(task, 0, 10, 0, nullptr, nullptr, 0, &read, nullptr), 0);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(UlvixReadPowerF64(task, -2, 10, 0, volts, amps, 4, &read, nullptr), -200096);
  // 3 samples of 2 channels need 6 elements.
  EXPECT_EQ(UlvixReadPowerF64(task, 3, 10, 0, volts, amps, 4, &read, nullptr), -200229);
  EXPECT_EQ(UlvixReadPowerF64(nullptr, 1, 10, 0, volts, amps, 4, &read, nullptr), -300000);
  // Voltage inputs have no pairs to give.
  EXPECT_EQ(UlvixReadPowerF64(inputTask("Sim1/in0"), 1, 10, 0, volts, amps, 4, &read, nullptr),
            -300026);
}

TEST_F(PowerReads, RepeatedReadsAskForNoMemory) {
  TaskHandle task = supplies();
  int32 read = -1;
  // This first read may set up what later ones reuse, so the count is taken after it. The same
  // goes for the first read of 10 samples below.
  ASSERT_EQ(UlvixReadPowerF64(task, 0, 10, 0, nullptr, nullptr, 0, &read, nullptr), 0);
  uInt64 before = nQOSEAM100::allocationCount();
  ASSERT_EQ(UlvixReadPowerF64(task, 0, 10, 0, nullptr, nullptr, 0, &read, nullptr), 0);
  EXPECT_EQ(nQOSEAM100::allocationCount(), before);
  // Nor does a read of pairs, whose fields go straight to the two arrays.
  float64 volts[20] = {}, amps[20] = {};
  ASSERT_EQ(UlvixReadPowerF64(task, 10, 10, 0, volts, amps, 20, &read, nullptr), 0);
  before = nQOSEAM100::allocationCount();
  ASSERT_EQ(UlvixReadPowerF64(task, 10, 10, 0, volts, amps, 20, &read, nullptr), 0);
  EXPECT_EQ(nQOSEAM100::allocationCount(), before);
  EXPECT_EQ(read, 10);
}

TEST_F(PowerReads, AScalarReadTakesOneChannelAndClearsItsValuesFirst) {
  TaskHandle one = newTask();
  ASSERT_EQ(UlvixCreateAIPowerChan(one, "Sim2/supply", "", 2.5, 0.25, 1), 0);
  float64 volts = 9, amps = 9;
  ASSERT_EQ(UlvixReadPowerScalarF64(one, 10, &volts, &amps, nullptr), 0) << lastErrorText();
  EXPECT_NEAR(volts, 2.5, voltStep);
  EXPECT_NEAR(amps, 0.25, ampStep);
  volts = amps = 9;
  // Two channels do not fit one pair of values; the call fails, yet both values have been cleared
  // by then.
  EXPECT_EQ(UlvixReadPowerScalarF64(supplies(), 10, &volts, &amps, nullptr), -300019);
  EXPECT_EQ(volts, 0);
  EXPECT_EQ(amps, 0);
  volts = 9;
  EXPECT_EQ(UlvixReadPowerScalarF64(one, 10, &volts, nullptr, nullptr), -200230);
  EXPECT_EQ(volts, 9) << "left alone when the other value has no place";
}

}  // namespace
