// Analog-input channel attributes where they differ from the rest of the catalogue: free text,
// the TEDS units, the value a failed Get leaves, the retry, the device scaling coefficients, and
// the settings that keep a task from starting.
#include <cstring>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class AnalogInputAttributes : public testing_support::Tasks {};

std::string journal() {
  std::string text(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(text.data(), text.size());
  return text;
}

size_t occurrences(const std::string& text, const std::string& word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// Descriptions and names keep their inner blanks and lose only those at the ends; a source is a
// name, from which every blank goes.
TEST_F(AnalogInputAttributes, FreeTextIsTrimmedAndANameLosesEveryBlank) {
  TaskHandle task = inputTask("Sim1/in0:1");
  struct {
    int32(ULVIX_CALL* set)(TaskHandle, const char*, const char*);
    int32(ULVIX_CALL* get)(TaskHandle, const char*, char*, uInt32);
    const char* expected;
  } cases[] = {
      {UlvixSetAIChanCalDesc, UlvixGetAIChanCalDesc, "after the  repair\tof May"},
      {UlvixSetAIChanCalOperatorName, UlvixGetAIChanCalOperatorName, "after the  repair\tof May"},
      {UlvixSetAIInputSrc, UlvixGetAIInputSrc, "aftertherepairofMay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ASSERT_EQ(c.set(task, "", "  after the  repair\tof May \t"), 0) << lastErrorText();
    char text[64] = "";
    EXPECT_EQ(c.get(task, "Sim1/in1", text, sizeof text), 0) << lastErrorText();
    EXPECT_STREQ(text, c.expected);
  }
}

// Only in0 carries TEDS data. The one name goes to the framework, blanks filtered: no name is
// not every channel.
TEST_F(AnalogInputAttributes, TedsUnitsAreAskedOfTheOneChannelNamed) {
  TaskHandle task = inputTask("Sim1/in0:1");
  EXPECT_EQ(UlvixGetAITEDSUnits(task, " Sim1/in0 ", nullptr, 0), 6) << "m/s^2 and its NUL";
  char units[8] = "xxxxxxx";
  EXPECT_EQ(UlvixGetAITEDSUnits(task, "sim1/IN0", units, 5), -200228);
  EXPECT_STREQ(units, "xxxxxxx") << "a buffer that is too small stays as it was";
  EXPECT_EQ(UlvixGetAITEDSUnits(task, "Sim1/ in0", units, 6), 0) << lastErrorText();
  EXPECT_STREQ(units, "m/s^2");
  struct {
    const char* channel;
    int32 code;
  } refused[] = {{nullptr, -300029}, {"", -300029}, {"Sim1/in1", -300028}, {"Sim1/in2", -300029}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.channel ? c.channel : "NULL");
    std::strcpy(units, "xxxxxxx");
    EXPECT_EQ(UlvixGetAITEDSUnits(task, c.channel, units, sizeof units), c.code);
    EXPECT_STREQ(units, "xxxxxxx");
  }
  TaskHandle cleared = inputTask("Sim1/in0");
  clear(cleared);
  EXPECT_EQ(UlvixGetAITEDSUnits(cleared, "Sim1/in0", units, sizeof units), -300000);
}

// The uInt32 filter order, read through an int32 like the rows beside it.
int32 getFilterOrder(TaskHandle task, int32& value) {
  uInt32 order = 5;
  int32 code = UlvixGetAIFilterOrder(task, "", &order);
  value = static_cast<int32>(order);
  return code;
}

// A failed Get leaves -1 in an int32, but a retried one 0: before it asks, and as what its second
// attempt read after an object of another class. Only retried rows ask twice.
TEST_F(AnalogInputAttributes, AFailedGetLeavesItsRowsPreset) {
  TaskHandle task = inputTask("Sim1/in0");
  TaskHandle cleared = inputTask("Sim1/in0");
  clear(cleared);
  struct {
    const char* name;
    int32 (*get)(TaskHandle, int32&);
    int32 left;
    size_t attempts;
  } cases[] = {
      {"AICoupling", [](TaskHandle t, int32& v) { return UlvixGetAICoupling(t, "", &v); }, -1, 1},
      {"AIAutoZeroMode", [](TaskHandle t, int32& v) { return UlvixGetAIAutoZeroMode(t, "", &v); },
       -1, 1},
      {"AIBridgeBalanceCoarsePot",
       [](TaskHandle t, int32& v) { return UlvixGetAIBridgeBalanceCoarsePot(t, "", &v); }, 0, 2},
      {"AIFilterOrder", getFilterOrder, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::startJournal();
    nQOSEAM100::raiseOnOperation("verifyAttributes", -89000);
    int32 value = 5;
    EXPECT_EQ(c.get(task, value), -89000);
    std::string operations = journal();
    nQOSEAM100::reset();
    EXPECT_EQ(value, c.left);
    EXPECT_EQ(occurrences(operations, "verifyAttributes"), c.attempts) << operations;
    value = 5;
    EXPECT_EQ(c.get(cleared, value), -300000);
    EXPECT_EQ(value, c.left) << "on a handle that is no task";
  }
}

// A retry row that meets an object of another class once reads again and delivers the second
// read's value; the first -89000 reaches neither the result nor the thread's last error. A plain
// row returns it at once.
TEST_F(AnalogInputAttributes, ARetryRowRecoversFromOneObjectOfAnotherClass) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixSetAIBridgeBalanceCoarsePot(task, "", 7), 0) << lastErrorText();
  ASSERT_EQ(UlvixSetAIFilterOrder(task, "", 3), 0) << lastErrorText();
  struct {
    const char* name;
    int32 (*get)(TaskHandle, int32&);
    int32 code;
    int32 value;
    size_t attempts;
  } cases[] = {
      {"AIBridgeBalanceCoarsePot",
       [](TaskHandle t, int32& v) { return UlvixGetAIBridgeBalanceCoarsePot(t, "", &v); }, 0, 7, 2},
      {"AIFilterOrder", getFilterOrder, 0, 3, 2},
      {"AICoupling", [](TaskHandle t, int32& v) { return UlvixGetAICoupling(t, "", &v); }, -89000,
       -1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UlvixGetAICoupling(task, "", nullptr), -200604);
    std::string before = lastErrorText();
    testing_support::startJournal();
    nQOSEAM100::raiseOnOperationTimes("verifyAttributes", -89000, 1);
    int32 value = 5;
    EXPECT_EQ(c.get(task, value), c.code);
    std::string operations = journal();
    nQOSEAM100::reset();
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(occurrences(operations, "verifyAttributes"), c.attempts) << operations;
    if (c.code == 0) {
      EXPECT_EQ(lastErrorText(), before);
    }
  }
}

// An input's device scaling coefficients turn its codes into volts over its range as it is now.
TEST_F(AnalogInputAttributes, TheDeviceScalingCoefficientsSpanTheRange) {
  TaskHandle task = inputTask("Sim1/in0", -2, 2);
  for (float64 range : {2.0, 5.0}) {
    SCOPED_TRACE(range);
    ASSERT_EQ(UlvixSetAIMax(task, "", range), 0) << lastErrorText();
    ASSERT_EQ(UlvixSetAIMin(task, "", -range), 0) << lastErrorText();
    ASSERT_EQ(UlvixGetAIDevScalingCoeff(task, "", nullptr, 0), 2) << lastErrorText();
    float64 c[3] = {0, 0, 99};
    ASSERT_EQ(UlvixGetAIDevScalingCoeff(task, "", c, 3), 0);
    EXPECT_NEAR(c[0] + c[1] * 32767, range, 1e-9);
    EXPECT_NEAR(c[0] + c[1] * -32768, -range, 1e-9);
    EXPECT_EQ(c[2], 99.0) << "nothing beyond the coefficients";
  }
}

// The simulated inputs pass their samples through unfiltered and unaveraged; a task asked for
// either keeps the setting but neither starts nor reads.
TEST_F(AnalogInputAttributes, AnUnsimulatedInputSettingKeepsTheTaskFromStarting) {
  struct {
    const char* name;
    int32 (*set)(TaskHandle);
    int32 (*reset)(TaskHandle);
  } cases[] = {
      {"AILowpassEnable", [](TaskHandle t) { return UlvixSetAILowpassEnable(t, "", 1); },
       [](TaskHandle t) { return UlvixResetAILowpassEnable(t, ""); }},
      {"AIDigFltrEnable", [](TaskHandle t) { return UlvixSetAIDigFltrEnable(t, "Sim1/in1", 1); },
       [](TaskHandle t) { return UlvixResetAIDigFltrEnable(t, ""); }},
      {"AIFilterEnable", [](TaskHandle t) { return UlvixSetAIFilterEnable(t, "", 1); },
       [](TaskHandle t) { return UlvixResetAIFilterEnable(t, ""); }},
      {"AIAveragingWinSize", [](TaskHandle t) { return UlvixSetAIAveragingWinSize(t, "", 4); },
       [](TaskHandle t) { return UlvixResetAIAveragingWinSize(t, ""); }},
  };
  TaskHandle task = inputTask("Sim1/in0:1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.set(task), 0) << lastErrorText();
    EXPECT_EQ(UlvixStartTask(task), -300006);
    float64 samples[2] = {};
    int32 read = 0;
    EXPECT_EQ(
        UlvixReadAnalogF64(task, 1, 10, Ulvix_Val_GroupByScanNumber, samples, 2, &read, nullptr),
        -300006);
    ASSERT_EQ(c.reset(task), 0);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    ASSERT_EQ(UlvixStopTask(task), 0);
  }
}

}  // namespace
