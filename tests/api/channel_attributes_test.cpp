// Channel attributes through their exports: the channel text, disagreeing channels, and the
// attributes that belong to one kind of channel.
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

}  // namespace
