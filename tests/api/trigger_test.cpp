// The advance-trigger configuration, made of the exported setters.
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
