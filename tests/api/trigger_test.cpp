// The advance-trigger configuration, made of the exported setters, and the routing of signals.
#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class AdvanceTrigger : public testing_support::Tasks {};

TEST_F(AdvanceTrigger, DigitalEdgeSetsTypeSourceAndEdge) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgDigEdgeAdvTrig(task, " /Sim1/PFI2 ", Ulvix_Val_FallingEdge), 0)
      << lastErrorText();
  int32 type = 0, edge = 0;
  char source[32];
  EXPECT_EQ(UlvixGetAdvTrigType(task, &type), 0);
  EXPECT_EQ(type, 10150);
  EXPECT_EQ(UlvixGetDigEdgeAdvTrigSrc(task, source, sizeof source), 0);
  EXPECT_STREQ(source, "/Sim1/PFI2");
  EXPECT_EQ(UlvixGetDigEdgeAdvTrigEdge(task, &edge), 0);
  EXPECT_EQ(edge, Ulvix_Val_FallingEdge);
  ASSERT_EQ(UlvixDisableAdvTrig(task), 0);
  EXPECT_EQ(UlvixGetAdvTrigType(task, &type), 0);
  EXPECT_EQ(type, 10230);
}

TEST_F(AdvanceTrigger, FirstErrorStopsAndEarlierStepsStay) {
  TaskHandle task = inputTask("Sim1/in0");
  EXPECT_EQ(UlvixCfgDigEdgeAdvTrig(task, "/Sim1/PFI0, /Sim1/PFI1", Ulvix_Val_FallingEdge), -200098);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Names Given: 2"), std::string::npos) << report;
  int32 type = 0, edge = 0;
  EXPECT_EQ(UlvixGetAdvTrigType(task, &type), 0);
  EXPECT_EQ(type, 10150) << "the type was set before the source failed";
  EXPECT_EQ(UlvixGetDigEdgeAdvTrigEdge(task, &edge), 0);
  EXPECT_NE(edge, Ulvix_Val_FallingEdge) << "the edge is not reached";
  EXPECT_LT(UlvixCfgDigEdgeAdvTrig(nullptr, "/Sim1/PFI0", Ulvix_Val_RisingEdge), 0);
}

}  // namespace

namespace {

class SignalExport : public testing_support::Tasks {};

// A signal's route is its exported-signal attribute: the terminals named, without blanks, on
// every device of the task.
TEST_F(SignalExport, RoutesTheSignalToTheTerminalsNamed) {
  TaskHandle task = inputTask("Sim1/in0, Sim2/in0");
  ASSERT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleClock, " /Sim1/PFI4 , /Sim1/PFI5"), 0)
      << testing_support::lastErrorText();
  char terminals[64] = "";
  EXPECT_EQ(UlvixGetExportedSampClkOutputTerm(task, terminals, sizeof terminals), 0);
  EXPECT_STREQ(terminals, "/Sim1/PFI4, /Sim1/PFI5");
  ASSERT_EQ(UlvixExportSignal(task, Ulvix_Val_StartTrigger, "/Sim2/PFI0"), 0);
  EXPECT_EQ(UlvixGetExportedStartTrigOutputTerm(task, terminals, sizeof terminals), 0);
  EXPECT_STREQ(terminals, "/Sim2/PFI0");
  ASSERT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleClock, nullptr), 0);
  EXPECT_EQ(UlvixGetExportedSampClkOutputTerm(task, terminals, sizeof terminals), 0);
  EXPECT_STREQ(terminals, "") << "NULL routes the signal nowhere";
  EXPECT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleCompleteEvent, "/Sim1/PFI4"), -300005);
  EXPECT_LT(UlvixExportSignal(nullptr, Ulvix_Val_SampleClock, "/Sim1/PFI4"), 0);
}

TEST_F(SignalExport, IsRefusedWhileTheTaskRuns) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                  1000),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  EXPECT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleClock, "/Sim1/PFI4"), -300012);
  EXPECT_EQ(UlvixStopTask(task), 0);
}

}  // namespace
