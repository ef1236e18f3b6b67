// The advance-trigger configuration, made of the exported setters, and the routing of signals.
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class AdvanceTrigger : public testing_support::Tasks {};

TEST_F(AdvanceTrigger, DigitalEdgeSetsTypeSourceAndEdge) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgDigEdgeAdvTrig(task, " /Sim1/term2 ", Ulvix_Val_FallingEdge), 0)
      << lastErrorText();
  int32 type = 0, edge = 0;
  char source[32];
  EXPECT_EQ(UlvixGetAdvTrigType(task, &type), 0);
  EXPECT_EQ(type, 10150);
  EXPECT_EQ(UlvixGetDigEdgeAdvTrigSrc(task, source, sizeof source), 0);
  EXPECT_STREQ(source, "/Sim1/term2");
  EXPECT_EQ(UlvixGetDigEdgeAdvTrigEdge(task, &edge), 0);
  EXPECT_EQ(edge, Ulvix_Val_FallingEdge);
  ASSERT_EQ(UlvixDisableAdvTrig(task), 0);
  EXPECT_EQ(UlvixGetAdvTrigType(task, &type), 0);
  EXPECT_EQ(type, 10230);
}

TEST_F(AdvanceTrigger, FirstErrorStopsAndEarlierStepsStay) {
  TaskHandle task = inputTask("Sim1/in0");
  EXPECT_EQ(UlvixCfgDigEdgeAdvTrig(task, "/Sim1/term0, /Sim1/term1", Ulvix_Val_FallingEdge),
            -200098);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Names Given: 2"), std::string::npos) << report;
  int32 type = 0, edge = 0;
  EXPECT_EQ(UlvixGetAdvTrigType(task, &type), 0);
  EXPECT_EQ(type, 10150) << "the type was set before the source failed";
  EXPECT_EQ(UlvixGetDigEdgeAdvTrigEdge(task, &edge), 0);
  EXPECT_NE(edge, Ulvix_Val_FallingEdge) << "the edge is not reached";
  EXPECT_LT(UlvixCfgDigEdgeAdvTrig(nullptr, "/Sim1/term0", Ulvix_Val_RisingEdge), 0);
}

}  // namespace

namespace {

class SignalExport : public testing_support::Tasks {};

// A signal's route is its exported-signal attribute: the terminals named, without blanks, on
// every device of the task.
TEST_F(SignalExport, RoutesTheSignalToTheTerminalsNamed) {
  TaskHandle task = inputTask("Sim1/in0, Sim2/in0");
  ASSERT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleClock, " /Sim1/term4 , /Sim1/term5"), 0)
      << testing_support::lastErrorText();
  char terminals[64] = "";
  EXPECT_EQ(UlvixGetExportedSampClkOutputTerm(task, terminals, sizeof terminals), 0);
  EXPECT_STREQ(terminals, "/Sim1/term4, /Sim1/term5");
  ASSERT_EQ(UlvixExportSignal(task, Ulvix_Val_StartTrigger, "/Sim2/term0"), 0);
  EXPECT_EQ(UlvixGetExportedStartTrigOutputTerm(task, terminals, sizeof terminals), 0);
  EXPECT_STREQ(terminals, "/Sim2/term0");
  ASSERT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleClock, nullptr), 0);
  EXPECT_EQ(UlvixGetExportedSampClkOutputTerm(task, terminals, sizeof terminals), 0);
  EXPECT_STREQ(terminals, "") << "NULL routes the signal nowhere";
  EXPECT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleCompleteEvent, "/Sim1/term4"), -300005);
  EXPECT_LT(UlvixExportSignal(nullptr, Ulvix_Val_SampleClock, "/Sim1/term4"), 0);
}

TEST_F(SignalExport, IsRefusedWhileTheTaskRuns) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                  1000),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  EXPECT_EQ(UlvixExportSignal(task, Ulvix_Val_SampleClock, "/Sim1/term4"), -300012);
  EXPECT_EQ(UlvixStopTask(task), 0);
}

}  // namespace

namespace {

using testing_support::lastErrorText;

class StartAndReferenceTrigger : public testing_support::Tasks {
 protected:
  // A continuous acquisition on Sim1/in1, started with a start at `seconds` from now: `when`.
  TaskHandle startedAtATime(uInt32 seconds, UlvixAbsoluteTime& when) {
    TaskHandle clock = inputTask("Sim1/in0");
    EXPECT_EQ(UlvixStartTask(clock), 0);
    EXPECT_EQ(UlvixGetStartTrigTimestampVal(clock, &when), 0) << lastErrorText();
    when.word[2] += seconds;
    TaskHandle task = inputTask("Sim1/in1");
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000),
              0);
    EXPECT_EQ(UlvixCfgTimeStartTrig(task, when, Ulvix_Val_Timescale_Host), 0);
    EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    return task;
  }
};

int32 i32(int32(ULVIX_CALL* get)(TaskHandle, int32*), TaskHandle task) {
  int32 value = -1;
  EXPECT_EQ(get(task, &value), 0) << lastErrorText();
  return value;
}
uInt32 u32(int32(ULVIX_CALL* get)(TaskHandle, uInt32*), TaskHandle task) {
  uInt32 value = ~0u;
  EXPECT_EQ(get(task, &value), 0) << lastErrorText();
  return value;
}
float64 f64(int32(ULVIX_CALL* get)(TaskHandle, float64*), TaskHandle task) {
  float64 value = -1;
  EXPECT_EQ(get(task, &value), 0) << lastErrorText();
  return value;
}
std::string text(int32(ULVIX_CALL* get)(TaskHandle, char[], uInt32), TaskHandle task) {
  char value[64] = "?";
  EXPECT_EQ(get(task, value, sizeof value), 0) << lastErrorText();
  return value;
}

// Each form configured, then its arguments read back through the attributes it sets: sources
// white-space filtered except the multi-edge list, which arrives as given.
struct tForm {
  const char* name;
  int32 (*configure)(TaskHandle);
  void (*readBack)(TaskHandle);
};

int32 slopes[] = {Ulvix_Val_Slope_Falling, Ulvix_Val_Slope_Rising};
float64 levels[] = {1.5, -2.5};

const tForm forms[] = {
    {"digital edge start",
     [](TaskHandle t) {
       return UlvixCfgDigEdgeStartTrig(t, " /Sim1/term1 ", Ulvix_Val_FallingEdge);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetStartTrigType, t), Ulvix_Val_Trigger_DigitalEdge);
       EXPECT_EQ(text(UlvixGetDigEdgeStartTrigSrc, t), "/Sim1/term1");
       EXPECT_EQ(i32(UlvixGetDigEdgeStartTrigEdge, t), Ulvix_Val_FallingEdge);
     }},
    {"analog edge start",
     [](TaskHandle t) {
       return UlvixCfgAnlgEdgeStartTrig(t, " in0 ", Ulvix_Val_Slope_Falling, 2.25);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetStartTrigType, t), Ulvix_Val_Trigger_AnalogEdge);
       EXPECT_EQ(text(UlvixGetAnlgEdgeStartTrigSrc, t), "in0");
       EXPECT_EQ(i32(UlvixGetAnlgEdgeStartTrigSlope, t), Ulvix_Val_Slope_Falling);
       EXPECT_EQ(f64(UlvixGetAnlgEdgeStartTrigLvl, t), 2.25);
     }},
    {"analog multi-edge start",
     [](TaskHandle t) { return UlvixCfgAnlgMultiEdgeStartTrig(t, "in0, in1", slopes, levels, 2); },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetStartTrigType, t), Ulvix_Val_Trigger_AnalogMultiEdge);
       EXPECT_EQ(text(UlvixGetAnlgMultiEdgeStartTrigSrcs, t), "in0, in1");
       int32 slopesRead[3] = {};
       float64 levelsRead[3] = {};
       EXPECT_EQ(UlvixGetAnlgMultiEdgeStartTrigSlopes(t, slopesRead, 3), 0);
       EXPECT_EQ(UlvixGetAnlgMultiEdgeStartTrigLvls(t, levelsRead, 3), 0);
       EXPECT_EQ(slopesRead[0], slopes[0]);
       EXPECT_EQ(slopesRead[1], slopes[1]);
       EXPECT_EQ(levelsRead[0], levels[0]);
       EXPECT_EQ(levelsRead[1], levels[1]);
     }},
    {"analog window start",
     [](TaskHandle t) {
       return UlvixCfgAnlgWindowStartTrig(t, "in0", Ulvix_Val_Window_Leaving, 3.0, -1.0);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetStartTrigType, t), Ulvix_Val_Trigger_AnalogWindow);
       EXPECT_EQ(text(UlvixGetAnlgWinStartTrigSrc, t), "in0");
       EXPECT_EQ(i32(UlvixGetAnlgWinStartTrigWhen, t), Ulvix_Val_Window_Leaving);
       EXPECT_EQ(f64(UlvixGetAnlgWinStartTrigTop, t), 3.0);
       EXPECT_EQ(f64(UlvixGetAnlgWinStartTrigBtm, t), -1.0);
     }},
    {"time start",
     [](TaskHandle t) {
       return UlvixCfgTimeStartTrig(t, UlvixAbsoluteTime{{1, 2, 3, 0x80000004}},
                                    Ulvix_Val_Timescale_Device);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetStartTrigType, t), Ulvix_Val_Trigger_Time);
       EXPECT_EQ(i32(UlvixGetStartTrigTimescale, t), Ulvix_Val_Timescale_Device);
       UlvixAbsoluteTime when{};
       EXPECT_EQ(UlvixGetStartTrigTrigWhen(t, &when), 0);
       EXPECT_EQ(when.word[0], 1u);
       EXPECT_EQ(when.word[1], 2u);
       EXPECT_EQ(when.word[2], 3u);
       EXPECT_EQ(when.word[3], 0x80000004u);
     }},
    {"digital pattern start",
     [](TaskHandle t) {
       return UlvixCfgDigPatternStartTrig(t, " /Sim1/term0:1 ", " 1X ", Ulvix_Val_Pattern_Differs);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetStartTrigType, t), Ulvix_Val_Trigger_DigitalPattern);
       EXPECT_EQ(text(UlvixGetDigPatternStartTrigSrc, t), "/Sim1/term0, /Sim1/term1");
       EXPECT_EQ(text(UlvixGetDigPatternStartTrigPattern, t), "1X");
       EXPECT_EQ(i32(UlvixGetDigPatternStartTrigWhen, t), Ulvix_Val_Pattern_Differs);
     }},
    {"digital edge reference",
     [](TaskHandle t) {
       return UlvixCfgDigEdgeRefTrig(t, "/Sim1/term3", Ulvix_Val_RisingEdge, 100);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetRefTrigType, t), Ulvix_Val_Trigger_DigitalEdge);
       EXPECT_EQ(text(UlvixGetDigEdgeRefTrigSrc, t), "/Sim1/term3");
       EXPECT_EQ(i32(UlvixGetDigEdgeRefTrigEdge, t), Ulvix_Val_RisingEdge);
       EXPECT_EQ(u32(UlvixGetRefTrigPretrigSamples, t), 100u);
     }},
    {"analog edge reference",
     [](TaskHandle t) {
       return UlvixCfgAnlgEdgeRefTrig(t, "in0", Ulvix_Val_Slope_Rising, -0.5, 7);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetRefTrigType, t), Ulvix_Val_Trigger_AnalogEdge);
       EXPECT_EQ(text(UlvixGetAnlgEdgeRefTrigSrc, t), "in0");
       EXPECT_EQ(i32(UlvixGetAnlgEdgeRefTrigSlope, t), Ulvix_Val_Slope_Rising);
       EXPECT_EQ(f64(UlvixGetAnlgEdgeRefTrigLvl, t), -0.5);
       EXPECT_EQ(u32(UlvixGetRefTrigPretrigSamples, t), 7u);
     }},
    {"analog multi-edge reference",
     [](TaskHandle t) { return UlvixCfgAnlgMultiEdgeRefTrig(t, "in0", slopes, levels, 9, 1); },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetRefTrigType, t), Ulvix_Val_Trigger_AnalogMultiEdge);
       EXPECT_EQ(text(UlvixGetAnlgMultiEdgeRefTrigSrcs, t), "in0");
       float64 levelRead = 0;
       EXPECT_EQ(UlvixGetAnlgMultiEdgeRefTrigLvls(t, &levelRead, 1), 0);
       EXPECT_EQ(levelRead, levels[0]);
       EXPECT_EQ(u32(UlvixGetRefTrigPretrigSamples, t), 9u);
     }},
    {"analog window reference",
     [](TaskHandle t) {
       return UlvixCfgAnlgWindowRefTrig(t, "in0", Ulvix_Val_Window_Entering, 1.0, 0.5, 11);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetRefTrigType, t), Ulvix_Val_Trigger_AnalogWindow);
       EXPECT_EQ(text(UlvixGetAnlgWinRefTrigSrc, t), "in0");
       EXPECT_EQ(i32(UlvixGetAnlgWinRefTrigWhen, t), Ulvix_Val_Window_Entering);
       EXPECT_EQ(f64(UlvixGetAnlgWinRefTrigTop, t), 1.0);
       EXPECT_EQ(f64(UlvixGetAnlgWinRefTrigBtm, t), 0.5);
       EXPECT_EQ(u32(UlvixGetRefTrigPretrigSamples, t), 11u);
     }},
    {"digital pattern reference",
     [](TaskHandle t) {
       return UlvixCfgDigPatternRefTrig(t, "/Sim1/term2", "0", Ulvix_Val_Pattern_Matches, 13);
     },
     [](TaskHandle t) {
       EXPECT_EQ(i32(UlvixGetRefTrigType, t), Ulvix_Val_Trigger_DigitalPattern);
       EXPECT_EQ(text(UlvixGetDigPatternRefTrigSrc, t), "/Sim1/term2");
       EXPECT_EQ(text(UlvixGetDigPatternRefTrigPattern, t), "0");
       EXPECT_EQ(i32(UlvixGetDigPatternRefTrigWhen, t), Ulvix_Val_Pattern_Matches);
       EXPECT_EQ(u32(UlvixGetRefTrigPretrigSamples, t), 13u);
     }},
};

TEST_F(StartAndReferenceTrigger, EachFormReadsBackItsArguments) {
  for (const tForm& form : forms) {
    SCOPED_TRACE(form.name);
    TaskHandle task = inputTask("Sim1/in0:1");
    ASSERT_EQ(form.configure(task), 0) << lastErrorText();
    form.readBack(task);
  }
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgDigEdgeStartTrig(task, "/Sim1/term0", Ulvix_Val_RisingEdge), 0);
  ASSERT_EQ(UlvixCfgDigEdgeRefTrig(task, "/Sim1/term1", Ulvix_Val_RisingEdge, 10), 0);
  ASSERT_EQ(UlvixDisableStartTrig(task), 0);
  EXPECT_EQ(i32(UlvixGetStartTrigType, task), Ulvix_Val_Trigger_Off);
  EXPECT_EQ(i32(UlvixGetRefTrigType, task), Ulvix_Val_Trigger_DigitalEdge)
      << "each trigger is removed alone";
  ASSERT_EQ(UlvixDisableRefTrig(task), 0);
  EXPECT_EQ(i32(UlvixGetRefTrigType, task), Ulvix_Val_Trigger_Off);
}

TEST_F(StartAndReferenceTrigger, DigitalEdgeSourceOfTwoTerminalsLeavesTheTriggerAsItWas) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgAnlgEdgeStartTrig(task, "in0", Ulvix_Val_Slope_Rising, 1.0), 0);
  EXPECT_EQ(UlvixCfgDigEdgeStartTrig(task, "/Sim1/term0:1", Ulvix_Val_RisingEdge), -200098);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Names Given: 2"), std::string::npos) << report;
  EXPECT_EQ(i32(UlvixGetStartTrigType, task), Ulvix_Val_Trigger_AnalogEdge);
  EXPECT_EQ(UlvixCfgDigEdgeRefTrig(task, "/Sim1/term0, /Sim1/term2", Ulvix_Val_RisingEdge, 5),
            -200098);
  EXPECT_NE(i32(UlvixGetRefTrigType, task), Ulvix_Val_Trigger_DigitalEdge);
  EXPECT_NE(u32(UlvixGetRefTrigPretrigSamples, task), 5u);
}

// A level, top or bottom that is not finite is refused at the configuration with -300005, naming
// the setting, and the trigger stays as it was.
TEST_F(StartAndReferenceTrigger, ALevelThatIsNotFiniteIsRefused) {
  const struct {
    const char* form;
    std::function<int32(TaskHandle, float64)> configure;
    const char* property;
  } forms[] = {
      {"edge start",
       [](TaskHandle t, float64 v) {
         return UlvixCfgAnlgEdgeStartTrig(t, "in0", Ulvix_Val_Slope_Rising, v);
       },
       "AnlgEdgeStartTrigLvl"},
      {"edge reference",
       [](TaskHandle t, float64 v) {
         return UlvixCfgAnlgEdgeRefTrig(t, "in0", Ulvix_Val_Slope_Rising, v, 10);
       },
       "AnlgEdgeRefTrigLvl"},
      {"window top",
       [](TaskHandle t, float64 v) {
         return UlvixCfgAnlgWindowStartTrig(t, "in0", Ulvix_Val_Window_Entering, v, -1);
       },
       "AnlgWinStartTrigTop"},
      {"window bottom",
       [](TaskHandle t, float64 v) {
         return UlvixCfgAnlgWindowRefTrig(t, "in0", Ulvix_Val_Window_Entering, 1, v, 10);
       },
       "AnlgWinRefTrigBtm"},
      {"multi-edge level",
       [](TaskHandle t, float64 v) {
         int32 rising[] = {Ulvix_Val_Slope_Rising};
         float64 level[] = {v};
         return UlvixCfgAnlgMultiEdgeStartTrig(t, "in0", rising, level, 1);
       },
       "AnlgEdgeStartTrigLvl"},
  };
  for (const auto& form : forms) {
    for (float64 value : {NAN, INFINITY, -INFINITY}) {
      SCOPED_TRACE(std::string(form.form) + " " + std::to_string(value));
      TaskHandle task = inputTask("Sim1/in0");
      EXPECT_EQ(form.configure(task, value), -300005);
      std::string report = lastErrorText();
      EXPECT_NE(report.find(std::string("Property: ") + form.property + "\n"), std::string::npos)
          << report;
      EXPECT_EQ(i32(UlvixGetStartTrigType, task), Ulvix_Val_Trigger_Off);
      EXPECT_EQ(i32(UlvixGetRefTrigType, task), Ulvix_Val_Trigger_Off);
    }
  }
}

TEST_F(StartAndReferenceTrigger, NullMultiEdgeArrayIsRefusedWhateverTheSize) {
  TaskHandle task = inputTask("Sim1/in0");
  EXPECT_EQ(UlvixCfgAnlgMultiEdgeStartTrig(task, "in0", nullptr, levels, 0), -200230);
  EXPECT_EQ(UlvixCfgAnlgMultiEdgeStartTrig(task, "in0", slopes, nullptr, 1), -200230);
  EXPECT_EQ(UlvixCfgAnlgMultiEdgeRefTrig(task, "in0", nullptr, nullptr, 0, 0), -200230);
  EXPECT_NE(i32(UlvixGetStartTrigType, task), Ulvix_Val_Trigger_AnalogMultiEdge);
  EXPECT_NE(i32(UlvixGetRefTrigType, task), Ulvix_Val_Trigger_AnalogMultiEdge);
}

// A new task has no trigger: each type reads as off, the value the Disable functions set.
TEST_F(StartAndReferenceTrigger, EveryTriggerTypeOfANewTaskIsOff) {
  TaskHandle task = inputTask("Sim1/in0");
  for (auto get : {UlvixGetStartTrigType, UlvixGetRefTrigType, UlvixGetAdvTrigType,
                   UlvixGetPauseTrigType, UlvixGetArmStartTrigType, UlvixGetWatchdogExpirTrigType})
    EXPECT_EQ(i32(get, task), Ulvix_Val_Trigger_Off);
}

// The edges, slopes, conditions and timescales of a new task hold values that the
// configuration functions accept, not a number that no constant names.
TEST_F(StartAndReferenceTrigger, EveryEnumerationOfANewTaskHoldsANamedValue) {
  struct {
    int32(ULVIX_CALL* get)(TaskHandle, int32*);
    int32 expected;
  } const rows[] = {
      {UlvixGetDigEdgeStartTrigEdge, Ulvix_Val_RisingEdge},
      {UlvixGetDigEdgeRefTrigEdge, Ulvix_Val_RisingEdge},
      {UlvixGetDigEdgeAdvTrigEdge, Ulvix_Val_RisingEdge},
      {UlvixGetDigEdgeArmStartTrigEdge, Ulvix_Val_RisingEdge},
      {UlvixGetDigEdgeWatchdogExpirTrigEdge, Ulvix_Val_RisingEdge},
      {UlvixGetSampClkTimebaseActiveEdge, Ulvix_Val_RisingEdge},
      {UlvixGetAIConvActiveEdge, Ulvix_Val_RisingEdge},
      {UlvixGetAnlgEdgeStartTrigSlope, Ulvix_Val_Slope_Rising},
      {UlvixGetAnlgEdgeRefTrigSlope, Ulvix_Val_Slope_Rising},
      {UlvixGetAnlgWinStartTrigWhen, Ulvix_Val_Window_Entering},
      {UlvixGetAnlgWinRefTrigWhen, Ulvix_Val_Window_Entering},
      {UlvixGetDigPatternStartTrigWhen, Ulvix_Val_Pattern_Matches},
      {UlvixGetDigPatternRefTrigWhen, Ulvix_Val_Pattern_Matches},
      {UlvixGetStartTrigTimescale, Ulvix_Val_Timescale_Host},
      {UlvixGetStartTrigTimestampTimescale, Ulvix_Val_Timescale_Host},
      {UlvixGetRefTrigTimestampTimescale, Ulvix_Val_Timescale_Host},
      {UlvixGetArmStartTrigTimescale, Ulvix_Val_Timescale_Host},
      {UlvixGetArmStartTrigTimestampTimescale, Ulvix_Val_Timescale_Host},
      {UlvixGetSyncPulseTimeTimescale, Ulvix_Val_Timescale_Host},
      {UlvixGetFirstSampTimestampTimescale, Ulvix_Val_Timescale_Host},
      {UlvixGetFirstSampClkTimescale, Ulvix_Val_Timescale_Host},
  };
  TaskHandle task = inputTask("Sim1/in0");
  for (const auto& row : rows)
    EXPECT_EQ(i32(row.get, task), row.expected) << "row " << (&row - rows);
}

// The simulator keeps triggers without waiting for them: a task that would ignore its trigger
// and run at once is refused instead.
TEST_F(StartAndReferenceTrigger, ConfiguredTriggerKeepsTheTaskFromStarting) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                  1000),
            0);
  ASSERT_EQ(UlvixCfgDigEdgeStartTrig(task, "/Sim1/term0", Ulvix_Val_RisingEdge), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  ASSERT_EQ(UlvixDisableStartTrig(task), 0);
  ASSERT_EQ(UlvixCfgAnlgEdgeRefTrig(task, "in0", Ulvix_Val_Slope_Rising, 0.0, 10), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  ASSERT_EQ(UlvixDisableRefTrig(task), 0);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixStopTask(task), 0);
}

// A pause or arm-start trigger would hold samples back: kept, but the task does not start.
TEST_F(StartAndReferenceTrigger, APauseOrArmStartTriggerKeepsTheTaskFromStarting) {
  struct {
    int32(ULVIX_CALL* set)(TaskHandle, int32);
    int32(ULVIX_CALL* get)(TaskHandle, int32*);
    int32(ULVIX_CALL* reset)(TaskHandle);
  } const triggers[] = {
      {UlvixSetPauseTrigType, UlvixGetPauseTrigType, UlvixResetPauseTrigType},
      {UlvixSetArmStartTrigType, UlvixGetArmStartTrigType, UlvixResetArmStartTrigType},
  };
  TaskHandle task = inputTask("Sim1/in0");
  for (const auto& trigger : triggers) {
    ASSERT_EQ(trigger.set(task, Ulvix_Val_Trigger_DigitalEdge), 0) << lastErrorText();
    EXPECT_EQ(UlvixStartTask(task), -300006);
    EXPECT_EQ(i32(trigger.get, task), Ulvix_Val_Trigger_DigitalEdge);
    ASSERT_EQ(trigger.reset(task), 0);
    EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    EXPECT_EQ(UlvixStopTask(task), 0);
  }
}

// "2027-01-05 10:30:00": how a report gives the time of a start trigger, to the second.
std::string utcSeconds(const UlvixAbsoluteTime& time) {
  std::time_t seconds =
      static_cast<std::time_t>((uInt64{time.word[3]} << 32 | time.word[2]) - 2082844800ull);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&seconds));
  return text;
}

// A start at a time is waited for: until then the clock makes no samples, and the start's
// timestamp is the time asked for. A wait that ends first says that the trigger has not come,
// and when it will.
TEST_F(StartAndReferenceTrigger, ATimeStartTriggerHoldsTheSamplesUntilItsTime) {
  UlvixAbsoluteTime later{};
  TaskHandle task = startedAtATime(3600, later);  // an hour on: the test ends long before
  float64 samples[10];
  int32 read = -1;
  EXPECT_EQ(
      UlvixReadAnalogF64(task, 10, 0.05, Ulvix_Val_GroupByChannel, samples, 10, &read, nullptr),
      -300204);
  EXPECT_EQ(read, 0);
  const std::string pending = "Start Trigger Time: " + utcSeconds(later) + ".";
  EXPECT_NE(lastErrorText().find(pending), std::string::npos) << lastErrorText();
  UlvixAbsoluteTime started{};
  EXPECT_EQ(UlvixWaitForValidTimestamp(task, Ulvix_Val_StartTrigger, 0.05, &started), -300204);
  EXPECT_NE(lastErrorText().find(pending), std::string::npos) << lastErrorText();
  ASSERT_EQ(UlvixGetStartTrigTimestampVal(task, &started), 0);
  EXPECT_EQ(std::memcmp(&started, &later, sizeof later), 0);
}

// A wait for the start's timestamp returns once a start at a time has come; an event that
// records no timestamp has a code of its own.
TEST_F(StartAndReferenceTrigger, AWaitForTheStartTimestampEndsWhenTheStartComes) {
  UlvixAbsoluteTime soon{};
  TaskHandle task = startedAtATime(1, soon);
  UlvixAbsoluteTime started{};
  ASSERT_EQ(UlvixWaitForValidTimestamp(task, Ulvix_Val_StartTrigger, -1, &started), 0)
      << lastErrorText();
  EXPECT_EQ(std::memcmp(&started, &soon, sizeof soon), 0);
  float64 sample = 0;
  int32 read = 0;
  EXPECT_EQ(UlvixReadAnalogF64(task, 1, -1, Ulvix_Val_GroupByChannel, &sample, 1, &read, nullptr),
            0)
      << "the start has come";

  EXPECT_EQ(UlvixWaitForValidTimestamp(task, Ulvix_Val_ReferenceTrigger, 1, &started), -300203);
  EXPECT_NE(lastErrorText().find("Value Given: 12488 (Ulvix_Val_ReferenceTrigger)"),
            std::string::npos)
      << lastErrorText();
}

// The first sample's time is known once that sample is taken, at the sample clock's first tick,
// and is the time the first-sample timestamp holds: a wait that ends before that tick times out.
TEST_F(StartAndReferenceTrigger, AWaitForTheFirstSampleTimestampEndsWhenTheFirstSampleIsTaken) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 0.5, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 2),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  UlvixAbsoluteTime first{}, held{};
  EXPECT_EQ(UlvixWaitForValidTimestamp(task, Ulvix_Val_Timestamp_FirstSample, 0.01, &first),
            -300015)
      << "the first tick comes 2 s after the start";
  ASSERT_EQ(UlvixWaitForValidTimestamp(task, Ulvix_Val_Timestamp_FirstSample, 10, &first), 0)
      << lastErrorText();
  uInt32 available = 0;
  ASSERT_EQ(UlvixGetReadAvailSampPerChan(task, &available), 0);
  EXPECT_GE(available, 1u) << "the first sample is taken";
  ASSERT_EQ(UlvixGetFirstSampTimestampVal(task, &held), 0);
  EXPECT_EQ(std::memcmp(&first, &held, sizeof held), 0);
  EXPECT_EQ(UlvixStopTask(task), 0);
}

// The samples of a start at a time begin at that time; a delay after it is kept, not simulated.
TEST_F(StartAndReferenceTrigger, ADelayAfterATimeStartKeepsTheTaskFromStarting) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgTimeStartTrig(task, UlvixAbsoluteTime{}, Ulvix_Val_Timescale_Host), 0);
  ASSERT_EQ(UlvixSetStartTrigDelay(task, 0.5), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  EXPECT_EQ(f64(UlvixGetStartTrigDelay, task), 0.5);
  ASSERT_EQ(UlvixResetStartTrigDelay(task), 0);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixStopTask(task), 0);
}

TEST_F(StartAndReferenceTrigger, IsRefusedWhileTheTaskRunsAndForABadHandle) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                  1000),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixCfgAnlgEdgeStartTrig(task, "in0", Ulvix_Val_Slope_Rising, 1.0), -300006)
      << "a trigger that is not simulated is refused as such";
  EXPECT_EQ(UlvixDisableRefTrig(task), -300012);
  EXPECT_EQ(UlvixStopTask(task), 0);
  EXPECT_NE(i32(UlvixGetStartTrigType, task), Ulvix_Val_Trigger_AnalogEdge);
  EXPECT_LT(UlvixDisableStartTrig(nullptr), 0);
}

}  // namespace
