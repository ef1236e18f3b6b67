// Power-up, pull and logic-family states through the variadic exports and their
// parameter-information forms; a device takes them when its power-up states are applied.
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "qo/services.h"

using testing_support::lastErrorText;

namespace {

// Variable arguments as a 32-bit caller lays them out: each in words of a pointer's size.
class tArguments {
 public:
  // Rounds the value's size up to whole words: a float64 takes two words of 4 bytes or one of 8,
  // and an int32 takes one of either, padded with zeros. A string literal arrives as a pointer, so
  // the text itself is not copied.
  template <class T>
  tArguments& operator<<(T value) {
    size_t at = bytes_.size();
    bytes_.resize(at + (sizeof(T) + sizeof(void*) - 1) / sizeof(void*) * sizeof(void*));
    std::memcpy(&bytes_[at], &value, sizeof value);
    return *this;
  }
  // The pointer holds until the next value is added, which may move the bytes, so it is taken once
  // the list is complete.
  const void* data() const { return bytes_.data(); }

 private:
  std::vector<unsigned char> bytes_;
};

// Closes a list of groups where the next name would stand. It is a typed pointer because a plain 0
// would pass through variable arguments as an int, which can be narrower than the pointer read
// there.
const char* const end = nullptr;

}  // namespace

// Each test leaves the devices' power-up states as they were at first, which a reset elsewhere
// relies on: lines tristated and pulled down, outputs at 0 V, logic family 5 V.
class PowerUp : public testing_support::Tasks {
 protected:
  void TearDown() override {
    // Zeros serve for both arrays: 0 V, and 0 as the type, which is Ulvix_Val_ChannelVoltage. The
    // 8 elements are four outputs on each of two devices.
    const float64 volts[8] = {};
    const int32 types[8] = {};
    EXPECT_EQ(
        UlvixSetAnalogPowerUpStatesWithOutputType("Sim1/out0:3, Sim2/out0:3", volts, types, 8), 0);
    // These checks do not stop at a failure, so one refused call still lets the other states be
    // restored and the tasks be cleared.
    for (const char* device : {"Sim1", "Sim2"}) {
      EXPECT_EQ(UlvixSetDigitalPowerUpStates(device, "port0:2", Ulvix_Val_Tristate, end), 0);
      EXPECT_EQ(UlvixSetDigitalPullUpPullDownStates(device, "port0:2", Ulvix_Val_PullDown, end), 0);
      EXPECT_EQ(UlvixSetDigitalLogicFamilyPowerUpState(device, Ulvix_Val_LogicFamily_5V), 0);
    }
    Tasks::TearDown();
  }
  // Reads the lines as one channel, with the first line in bit 0. The task is cleared before
  // returning, so it does not outlive the call and a test may reset the device next.
  uInt32 readLines(const char* lines) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateDIChan(task, lines, "", Ulvix_Val_ChanForAllLines), 0) << lastErrorText();
    uInt32 value = 0;
    int32 read = 0;
    EXPECT_EQ(UlvixReadDigitalU32(task, 1, 1, Ulvix_Val_GroupByChannel, &value, 1, &read, nullptr),
              0)
        << lastErrorText();
    clear(task);
    return value;
  }
};

TEST_F(PowerUp, DigitalGroupsAreSetAndReadBackOneValueEach) {
  // The names come in several forms on purpose: a device with spaces around it, lines without
  // their device, and a line with it.
  ASSERT_EQ(UlvixSetDigitalPowerUpStates(" Sim1 ", "port0/line0", Ulvix_Val_High, "port0/line1:2",
                                         Ulvix_Val_Low, "Sim1/port0/line3", Ulvix_Val_High, end),
            0)
      << lastErrorText();
  int32 first = 0, second = 0, third = 0;
  // The groups are asked in another order than they were set. "port0/line1:2" can be answered by
  // one variable because both its lines were set low.
  ASSERT_EQ(UlvixGetDigitalPowerUpStates("Sim1", "port0/line3", &first, "port0/line1:2", &second,
                                         "port0/line0", &third, end),
            0)
      << lastErrorText();
  EXPECT_EQ(first, Ulvix_Val_High);
  EXPECT_EQ(second, Ulvix_Val_Low);
  EXPECT_EQ(third, Ulvix_Val_High);
}

TEST_F(PowerUp, ParameterInformationFormsReadGroupsAsLaidOutInMemory) {
  tArguments set;
  // The first group is passed as ordinary arguments and the rest from this memory. The braces fix
  // the value at 32 bits, whatever the constant's own type, and the end marker is needed here too.
  set << "port1/line5" << int32{Ulvix_Val_PullUp} << end;
  ASSERT_EQ(__UlvixSetDigitalPullUpPullDownStatesFromParmInfo("Sim2", "port1/line4",
                                                              Ulvix_Val_PullDown, set.data()),
            0)
      << lastErrorText();
  int32 fourth = 0, fifth = 0;
  tArguments get;
  // A getter's list has the same shape, with the address of a variable in place of each value.
  get << "port1/line5" << &fifth << end;
  ASSERT_EQ(
      __UlvixGetDigitalPullUpPullDownStatesFromParmInfo("Sim2", "port1/line4", &fourth, get.data()),
      0)
      << lastErrorText();
  EXPECT_EQ(fourth, Ulvix_Val_PullDown);
  EXPECT_EQ(fifth, Ulvix_Val_PullUp);

  tArguments analog;
  // An analog group has three parts: name, value and type. The value is a float64, so with 4-byte
  // pointers it takes two words and moves the type along by one.
  analog << "out2" << -2.5 << int32{Ulvix_Val_ChannelVoltage} << end;
  ASSERT_EQ(__UlvixSetAnalogPowerUpStatesFromParmInfo("Sim2", "out1", 0.015,
                                                      Ulvix_Val_ChannelCurrent, analog.data()),
            0)
      << lastErrorText();
  float64 amps = 0, volts = 0;
  tArguments analogGet;
  analogGet << "out2" << &volts << int32{Ulvix_Val_ChannelVoltage} << end;
  ASSERT_EQ(__UlvixGetAnalogPowerUpStatesFromParmInfo("Sim2", "out1", &amps,
                                                      Ulvix_Val_ChannelCurrent, analogGet.data()),
            0)
      << lastErrorText();
  // Compared exactly: a state is expected back as it was set, not rounded to an output's step.
  EXPECT_EQ(amps, 0.015);
  EXPECT_EQ(volts, -2.5);
}

// A group of several lines with different states has no one value: nothing is written, so no
// value spills into another group's variable.
TEST_F(PowerUp, AGetterWritesNothingThatAGroupWasNotAnswered) {
  ASSERT_EQ(UlvixSetDigitalPowerUpStates("Sim1", "port1/line0", Ulvix_Val_High, "port1/line1",
                                         Ulvix_Val_Low, end),
            0);
  // -7 marks a variable as not written.
  int32 both = -7, next = -7;
  // The second group could be answered by itself, as line0 is high, but the failure of the first
  // must leave its variable alone too.
  EXPECT_EQ(UlvixGetDigitalPowerUpStates("Sim1", "port1/line0:1", &both, "port1/line0", &next, end),
            -300153);
  EXPECT_EQ(both, -7);
  EXPECT_EQ(next, -7);

  int32 first = -7, second = -7;
  // Positions count from the device's name as 1, so the variable of group n is argument 2n + 1:
  // the third group's is 7, and in the call with one group it is 3. The two good groups before the
  // null stay unwritten.
  EXPECT_EQ(UlvixGetDigitalPowerUpStates("Sim1", "port1/line0", &first, "port1/line1", &second,
                                         "port1/line0", nullptr, end),
            -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 7\n"), std::string::npos) << lastErrorText();
  EXPECT_EQ(first, -7);
  EXPECT_EQ(second, -7);
  EXPECT_EQ(UlvixGetDigitalPowerUpStates("Sim1", "port1/line0", nullptr, end), -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 3\n"), std::string::npos) << lastErrorText();
}

TEST_F(PowerUp, ADeviceResetGivesItsLinesAndOutputsTheirStates) {
  // The four lines cover the cases: line0 is driven high, line1 and line2 are tristated and pulled
  // up, and line3 is tristated and pulled down.
  ASSERT_EQ(UlvixSetDigitalPowerUpStates("Sim2", "port2/line0", Ulvix_Val_High, "port2/line1:3",
                                         Ulvix_Val_Tristate, end),
            0);
  ASSERT_EQ(UlvixSetDigitalPullUpPullDownStates("Sim2", "port2/line1:2", Ulvix_Val_PullUp,
                                                "port2/line3", Ulvix_Val_PullDown, end),
            0);
  ASSERT_EQ(UlvixSetAnalogPowerUpStates("Sim2", "out3", 4.0, Ulvix_Val_ChannelVoltage, end), 0);
  // Setting the states alone leaves the lines as they are; they take effect at the reset below.
  EXPECT_EQ(readLines("Sim2/port2/line0:3"), 0u);
  ASSERT_EQ(UlvixResetDevice("Sim2"), 0) << lastErrorText();
  // Bit 0 is the driven line, bits 1 and 2 are the pulled-up ones, and bit 3 stays 0 through its
  // pull-down.
  EXPECT_EQ(readLines("Sim2/port2/line0:3"), 0b0111u) << "tristated lines follow their pulls";
  // in31 reads back out3, so the output's voltage after the reset is measured rather than asked
  // for.
  TaskHandle readback = inputTask("Sim2/in31");
  float64 volts = 0;
  int32 read = 0;
  ASSERT_EQ(UlvixReadAnalogF64(readback, 1, 1, Ulvix_Val_GroupByChannel, &volts, 1, &read, nullptr),
            0);
  EXPECT_NEAR(volts, 4.0, 0.001);
}

TEST_F(PowerUp, AnalogGroupsAreSortedByTypeAndWrittenBackToTheirOwnGroups) {
  // The current group stands first here and between the voltage groups in the getter below. An
  // answer given in order of type instead of order of groups would land in the wrong variable.
  ASSERT_EQ(UlvixSetAnalogPowerUpStates("Sim1", "out1", 0.01, Ulvix_Val_ChannelCurrent, "out0", 1.5,
                                        Ulvix_Val_ChannelVoltage, "out2:3", -3.0,
                                        Ulvix_Val_ChannelVoltage, end),
            0)
      << lastErrorText();
  float64 first = 0, second = 0, third = 0;
  ASSERT_EQ(UlvixGetAnalogPowerUpStates("Sim1", "out0", &first, Ulvix_Val_ChannelVoltage, "out1",
                                        &second, Ulvix_Val_ChannelCurrent, "out2:3", &third,
                                        Ulvix_Val_ChannelVoltage, end),
            0)
      << lastErrorText();
  EXPECT_EQ(first, 1.5);
  EXPECT_EQ(second, 0.01);
  EXPECT_EQ(third, -3.0);
  // out1 was set as a current, so asking for its state as a voltage is refused.
  EXPECT_EQ(UlvixGetAnalogPowerUpStates("Sim1", "out1", &first, Ulvix_Val_ChannelVoltage, end),
            -300154);

  // Group n has its name at argument 3n - 1, its value at 3n and its type at 3n + 1. The bad type
  // here is therefore 4, the null variable of the second group below is 6, and the bad type of the
  // third group is 10.
  EXPECT_EQ(UlvixSetAnalogPowerUpStates("Sim1", "out0", 1.0, 2, end), -201054);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Argument Position: 4\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Value Given: 2\n"), std::string::npos) << report;
  // The advice offers what the report accepts, by name: a channel type is a voltage or a current.
  EXPECT_NE(report.find("Accepted Values: 1, 0\n"), std::string::npos) << report;
  EXPECT_NE(report.find("channel type as Ulvix_Val_ChannelVoltage (0) or Ulvix_Val_ChannelCurrent "
                        "(1)"),
            std::string::npos)
      << report;
  EXPECT_EQ(UlvixGetAnalogPowerUpStates("Sim1", "out0", &first, Ulvix_Val_ChannelVoltage, "out1",
                                        nullptr, Ulvix_Val_ChannelCurrent, end),
            -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 6\n"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixGetAnalogPowerUpStates("Sim1", "out0", &first, Ulvix_Val_ChannelVoltage, "out1",
                                        &second, Ulvix_Val_ChannelCurrent, "out2", &third, 5, end),
            -201054);
  EXPECT_NE(lastErrorText().find("Argument Position: 10\n"), std::string::npos) << lastErrorText();
}

TEST_F(PowerUp, OutputTypesMapBothWaysAndArraysAreBoundedBySizes) {
  const float64 values[] = {1.5, 0.005, 0};
  const int32 types[] = {Ulvix_Val_ChannelVoltage, Ulvix_Val_ChannelCurrent,
                         Ulvix_Val_ChannelHighImpedance};
  ASSERT_EQ(UlvixSetAnalogPowerUpStatesWithOutputType("Sim1/out0:2", values, types, 3), 0)
      << lastErrorText();
  float64 read[5] = {9, 9, 9, 9, 9};
  int32 readTypes[5] = {9, 9, 9, 9, 9};
  // Goes in as the room in both arrays and comes back as the number of outputs. Room for 2 of 3
  // outputs is an error that leaves the size and the values as they were.
  uInt32 size = 2;
  EXPECT_EQ(UlvixGetAnalogPowerUpStatesWithOutputType("Sim1/out0:2", read, readTypes, &size),
            -200071);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(read[0], 9);
  size = 5;
  // The room may exceed the need: the size comes back as 3 and the elements after the third keep
  // their 9.
  ASSERT_EQ(__UlvixGetAnalogPowerUpStatesWithOutputType("Sim1/out0:2", read, readTypes, &size), 0)
      << lastErrorText();
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(read[0], 1.5);
  EXPECT_EQ(read[1], 0.005);
  EXPECT_EQ(readTypes[0], Ulvix_Val_ChannelVoltage);
  EXPECT_EQ(readTypes[1], Ulvix_Val_ChannelCurrent);
  EXPECT_EQ(readTypes[2], Ulvix_Val_ChannelHighImpedance);
  EXPECT_EQ(readTypes[3], 9);
}

TEST_F(PowerUp, OutputTypeSetterRefusesWhatItCannotPassOn) {
  const float64 values[] = {1, 2};
  // The bad type is second here and first in the next array, so a check of a single element would
  // miss one of them.
  const int32 wrongType[] = {Ulvix_Val_ChannelVoltage, 3};
  const int32 frameworkType[] = {10322, Ulvix_Val_ChannelVoltage};
  const int32 types[] = {Ulvix_Val_ChannelVoltage, Ulvix_Val_ChannelVoltage};
  // Each case names a fragment that the report must hold. The size must equal the number of
  // outputs named: 2 values are too few for out0:2 and too many for out0. In the case of null
  // values the size 0 is wrong as well, and the null is what gets reported.
  struct {
    const char* names;
    const float64* values;
    const int32* types;
    uInt32 size;
    int32 code;
    const char* report;
  } cases[] = {
      {"Sim1/out0:1", values, wrongType, 2, -201054, "Value Given: 3\n"},
      {"Sim1/out0:1", values, frameworkType, 2, -201054, "Value Given: 10322\n"},
      {"Sim1/out0:2", values, types, 2, -200672, "Array Size Given: 2\n"},
      {"Sim1/out0", values, types, 2, -200672, "Values Returned: 1\n"},
      {"Sim1/out0", nullptr, types, 0, -200230, "Argument Position: 2\n"},
      {"Sim1/out0", values, nullptr, 1, -200230, "Argument Position: 3\n"},
  };
  for (const auto& bad : cases) {
    EXPECT_EQ(
        __UlvixSetAnalogPowerUpStatesWithOutputType(bad.names, bad.values, bad.types, bad.size),
        bad.code)
        << bad.report;
    std::string report = lastErrorText();
    EXPECT_NE(report.find(bad.report), std::string::npos) << report;
  }
  // The loop's last case left a different report, so the bad type is passed again to look at its
  // advice.
  UlvixSetAnalogPowerUpStatesWithOutputType("Sim1/out0:1", values, wrongType, 2);
  std::string accepted = lastErrorText();
  EXPECT_NE(accepted.find("Ulvix_Val_ChannelVoltage"), std::string::npos) << accepted;
  EXPECT_NE(accepted.find("Ulvix_Val_ChannelHighImpedance"), std::string::npos) << accepted;
  uInt32 size = 1;
  float64 state = 0;
  // Types and size are both null, and argument 4 is the one reported: the size is tested before
  // the types.
  EXPECT_EQ(UlvixGetAnalogPowerUpStatesWithOutputType("Sim1/out0", &state, nullptr, nullptr),
            -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 4\n"), std::string::npos) << lastErrorText();
  int32 type = 0;
  EXPECT_EQ(UlvixGetAnalogPowerUpStatesWithOutputType("Sim1/out0", nullptr, &type, &size), -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 2\n"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixGetAnalogPowerUpStatesWithOutputType("Sim1/out9", &state, &type, &size), -300007);
}

TEST_F(PowerUp, TheLogicFamilyIsKeptPerDevice) {
  // The leading space must not keep the name from being found.
  ASSERT_EQ(UlvixSetDigitalLogicFamilyPowerUpState(" Sim2", Ulvix_Val_LogicFamily_3V3), 0);
  int32 family = 0;
  ASSERT_EQ(UlvixGetDigitalLogicFamilyPowerUpState("Sim2", &family), 0);
  EXPECT_EQ(family, Ulvix_Val_LogicFamily_3V3);
  // Sim1 was not touched, so it still has the 5 V that each test leaves behind.
  ASSERT_EQ(UlvixGetDigitalLogicFamilyPowerUpState("Sim1", &family), 0);
  EXPECT_EQ(family, Ulvix_Val_LogicFamily_5V);
  EXPECT_EQ(UlvixSetDigitalLogicFamilyPowerUpState("Sim2", 7), -300005);
  // One set of logic families: the one that a channel's lines read is a device's at power-up.
  TaskHandle lines = newTask();
  ASSERT_EQ(UlvixCreateDIChan(lines, "Sim2/port0", "", Ulvix_Val_ChanForAllLines), 0);
  // The value read from the channel goes straight to the device's setter, which would refuse it if
  // the two used different numbers.
  ASSERT_EQ(UlvixGetDILogicFamily(lines, "", &family), 0) << lastErrorText();
  EXPECT_EQ(UlvixSetDigitalLogicFamilyPowerUpState("Sim2", family), 0) << lastErrorText();
  // Each family must be accepted by both setters. The last one stays set on Sim2 until TearDown
  // puts 5 V back.
  for (int32 each : {Ulvix_Val_LogicFamily_5V, Ulvix_Val_LogicFamily_3V3, Ulvix_Val_LogicFamily_2V5,
                     Ulvix_Val_LogicFamily_1V8}) {
    EXPECT_EQ(UlvixSetDigitalLogicFamilyPowerUpState("Sim2", each), 0) << lastErrorText();
    EXPECT_EQ(UlvixSetDILogicFamily(lines, "", each), 0) << lastErrorText();
  }
  EXPECT_EQ(UlvixGetDigitalLogicFamilyPowerUpState("Sim2", nullptr), -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 2\n"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixGetDigitalLogicFamilyPowerUpState("Nowhere", &family), -300031);
}

// Any allocation of a group getter may fail: the call then fails and writes no variable.
TEST_F(PowerUp, EveryAllocationOfAGroupGetterMayFail) {
  ASSERT_EQ(UlvixSetDigitalPowerUpStates("Sim1", "port2/line8:9", Ulvix_Val_Low, "port2/line10",
                                         Ulvix_Val_High, end),
            0);
  // Starts as a failure, so a loop that ran out without a success would fail the check after it.
  int32 code = -1;
  uInt64 nth = 1;
  // Each pass lets the call get one allocation further. Once nth exceeds the number it makes,
  // nothing fails, the call succeeds and the loop ends; the limit of 1000 stops a call that never
  // succeeds.
  for (; nth < 1000; ++nth) {
    int32 first = -7, second = -7;
    nQOSEAM100::failAllocation(nth);
    code =
        UlvixGetDigitalPowerUpStates("Sim1", "port2/line8:9", &first, "port2/line10", &second, end);
    // Done before the checks: on the pass that succeeds, the failure asked for has not happened
    // yet and would otherwise wait for some later allocation.
    nQOSEAM100::reset();
    if (code == 0) {
      EXPECT_EQ(first, Ulvix_Val_Low);
      EXPECT_EQ(second, Ulvix_Val_High);
      break;
    }
    EXPECT_EQ(code, -50352) << "allocation " << nth << ": " << lastErrorText();
    EXPECT_EQ(first, -7) << "allocation " << nth;
    EXPECT_EQ(second, -7) << "allocation " << nth;
  }
  EXPECT_EQ(code, 0);
  // Ending at 4 or more means that allocations 1 to 3 each made a call fail. Without this check, a
  // seam that did nothing would pass at the first try.
  EXPECT_GT(nth, 3u) << "the seam made some allocation fail";
}
