// Channel attributes through their exports: the channel text, disagreeing channels, the
// attributes that belong to one kind of channel, and the values that a Set of a channel's or a
// task's setting refuses.
#include <functional>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class ChannelAttributes : public testing_support::Tasks {};

TEST_F(ChannelAttributes, AGetOverChannelsThatDisagreeFailsByHowManyWereNamed) {
  TaskHandle task = inputTask("Sim1/in0:1", -5, 5);
  float64 maximum = 0;
  EXPECT_EQ(UlvixGetAIMax(task, "Sim1/in1", &maximum), 0);
  EXPECT_EQ(maximum, 5.0) << "what the creator was given";
  ASSERT_EQ(UlvixSetAIMax(task, "sim1/IN1", 2.5), 0) << lastErrorText();
  struct {
    const char* channels;
    int32 code;
    float64 value;
  } cases[] = {
      {nullptr, -200658, 0.0}, {"", -200658, 0.0},           {"Sim1/in1", 0, 2.5},
      {"Sim1/in0", 0, 5.0},    {"Sim1/in0:1", -200657, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channels ? c.channels : "NULL");
    maximum = 7;
    EXPECT_EQ(UlvixGetAIMax(task, c.channels, &maximum), c.code);
    EXPECT_EQ(maximum, c.value) << "a failed Get leaves 0.0";
    if (c.code) {
      EXPECT_NE(lastErrorText().find("Property: AIMax"), std::string::npos) << lastErrorText();
    }
  }
  ASSERT_EQ(UlvixResetAIMax(task, ""), 0);
  EXPECT_EQ(UlvixGetAIMax(task, "", &maximum), 0);
  EXPECT_EQ(maximum, 10.0) << "a reset returns the default";
}

TEST_F(ChannelAttributes, AChannelHasTheAttributesOfItsKindOnly) {
  TaskHandle task = newTask();
  ASSERT_EQ(UlvixCreateAOVoltageChan(task, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, nullptr), 0);
  float64 maximum = 7;
  EXPECT_EQ(UlvixGetAIMax(task, "Sim1/out0", &maximum), -300028);
  EXPECT_NE(lastErrorText().find("Sim1/out0"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixGetAIMax(task, "Sim1/in0", &maximum), -300029) << "not a channel of the task";
  EXPECT_EQ(UlvixGetAIMax(task, "Sim1/in0", nullptr), -200604);
}

// A Set refuses what no device accepts, as the creators and configuration functions do: a value
// that the header does not name for the setting fails with -300005 and the values accepted, and
// the setting keeps its value; one that the header names but the devices do not simulate is
// taken, and the start refuses it with -300006.
TEST_F(ChannelAttributes, ASetRefusesAValueThatNoDeviceAccepts) {
  auto frequency = [this] {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCIFreqChan(task, "Sim1/ctr0", "", 1, 1e6, Ulvix_Val_Hertz,
                                    Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, nullptr),
              0)
        << lastErrorText();
    return task;
  };
  auto edges = [this] {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCICountEdgesChan(task, "Sim1/ctr0", "", Ulvix_Val_RisingEdge, 0,
                                          Ulvix_Val_CountingUp),
              0)
        << lastErrorText();
    return task;
  };
  auto voltages = [this] { return inputTask("Sim1/in0"); };
  struct {
    const char* setting;
    std::function<TaskHandle()> task;
    std::function<int32(TaskHandle, int32)> set;
    std::function<int32(TaskHandle, int32*)> get;
    int32 refused;
    const char* accepted;  // as the report gives them
    int32 unsimulated;     // a value the header names that the devices do not simulate, or 0
  } cases[] = {
      {"CIFreqMeasMeth", frequency,
       [](TaskHandle t, int32 v) { return UlvixSetCIFreqMeasMeth(t, "", v); },
       [](TaskHandle t, int32* v) { return UlvixGetCIFreqMeasMeth(t, "", v); }, Ulvix_Val_Hertz,
       "20307 (Ulvix_Val_OneCounter), 20322 (Ulvix_Val_TwoCountersFast), 20323 "
       "(Ulvix_Val_TwoCountersWide)",
       0},
      {"CIFreqMeasMeth", frequency,
       [](TaskHandle t, int32 v) { return UlvixSetCIFreqMeasMeth(t, "", v); },
       [](TaskHandle t, int32* v) { return UlvixGetCIFreqMeasMeth(t, "", v); }, 123456,
       "20307 (Ulvix_Val_OneCounter)", 0},
      {"CIFreqLogicLvlBehavior", frequency,
       [](TaskHandle t, int32 v) { return UlvixSetCIFreqLogicLvlBehavior(t, "", v); },
       [](TaskHandle t, int32* v) { return UlvixGetCIFreqLogicLvlBehavior(t, "", v); }, 7,
       "20308 (Ulvix_Val_Logic_Plain)", 0},
      {"CICountEdgesDir", edges,
       [](TaskHandle t, int32 v) { return UlvixSetCICountEdgesDir(t, "", v); },
       [](TaskHandle t, int32* v) { return UlvixGetCICountEdgesDir(t, "", v); },
       Ulvix_Val_RisingEdge, "20321 (Ulvix_Val_CountingByInput)", Ulvix_Val_CountingByInput},
      {"SampTimingType", voltages, UlvixSetSampTimingType, UlvixGetSampTimingType, 777,
       "20012 (Ulvix_Val_Timing_OnDemand)", Ulvix_Val_Timing_Handshake},
      {"DigEdgeStartTrigEdge", voltages, UlvixSetDigEdgeStartTrigEdge, UlvixGetDigEdgeStartTrigEdge,
       Ulvix_Val_Slope_Rising, "20007 (Ulvix_Val_FallingEdge)", 0},
      {"StartTrigType", voltages, UlvixSetStartTrigType, UlvixGetStartTrigType, 3,
       "20404 (Ulvix_Val_Trigger_Time)", Ulvix_Val_Trigger_AnalogWindow},
      {"LoggingMode", voltages, UlvixSetLoggingMode, UlvixGetLoggingMode, 3,
       "20702 (Ulvix_Val_LogAndRead)", Ulvix_Val_LogAndRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " = " + std::to_string(c.refused));
    TaskHandle task = c.task();
    int32 before = 0, after = 0;
    ASSERT_EQ(c.get(task, &before), 0) << lastErrorText();
    EXPECT_EQ(c.set(task, c.refused), -300005);
    std::string report = lastErrorText();
    EXPECT_NE(report.find(std::string("Property: ") + c.setting), std::string::npos) << report;
    EXPECT_NE(report.find(c.accepted), std::string::npos) << report;
    ASSERT_EQ(c.get(task, &after), 0) << lastErrorText();
    EXPECT_EQ(after, before);
    if (c.unsimulated) {
      ASSERT_EQ(c.set(task, c.unsimulated), 0) << lastErrorText();
    }
    EXPECT_EQ(UlvixStartTask(task), c.unsimulated ? -300006 : 0) << lastErrorText();
    clear(task);
  }
}

}  // namespace
