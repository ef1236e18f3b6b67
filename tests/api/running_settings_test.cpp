// Settings set while their task runs, through the shared library: a value that the simulator
// keeps but does not simulate is refused at once, whichever way it is set, and the task runs on
// with the value it had; a value that takes effect while the task runs is taken.
#include <algorithm>
#include <functional>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// The kinds of running task that the settings belong to: the inputs on a continuous sample
// clock, the outputs and the watchdog on demand.
enum class tRunning {
  acquisition,
  startedAtATime,
  sensor,
  digitalInput,
  digitalOutput,
  edgeCount,
  encoder,
  pulseOutput,
  watchdog,
};

class RunningTask : public testing_support::Tasks {
 protected:
  TaskHandle running(tRunning kind) {
    TaskHandle task = kind == tRunning::watchdog ? watchdog() : newTask();
    EXPECT_EQ(createChannels(task, kind), 0) << lastErrorText();
    if (kind == tRunning::startedAtATime) {
      EXPECT_EQ(UlvixCfgTimeStartTrig(task, UlvixAbsoluteTime{}, Ulvix_Val_Timescale_Host), 0);
    }
    if (!isOutput(kind)) {
      EXPECT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge,
                                      Ulvix_Val_ContinuousSamples, 1000),
                0)
          << lastErrorText();
    }
    EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    return task;
  }

  // A transfer of the task's kind, or for a task without one the question whether it still
  // runs: 0 when the task goes on as before.
  static int32 goesOn(TaskHandle task, tRunning kind) {
    float64 value = 0;
    uInt32 count = 0;
    switch (kind) {
      case tRunning::digitalInput:
        return UlvixReadDigitalScalarU32(task, 10, &count, nullptr);
      case tRunning::digitalOutput:
        return UlvixWriteDigitalScalarU32(task, 0, 10, 0x0F, nullptr);
      case tRunning::edgeCount:
        return UlvixReadCounterScalarU32(task, 10, &count, nullptr);
      case tRunning::encoder:
        return UlvixReadCounterScalarF64(task, 10, &value, nullptr);
      case tRunning::pulseOutput:
      case tRunning::watchdog: {
        bool32 done = 1;
        int32 result = UlvixIsTaskDone(task, &done);
        return result ? result : static_cast<int32>(done);
      }
      default:
        return UlvixReadAnalogScalarF64(task, 10, &value, nullptr);
    }
  }

 private:
  static bool isOutput(tRunning kind) {
    return kind == tRunning::digitalOutput || kind == tRunning::pulseOutput ||
           kind == tRunning::watchdog;
  }
  TaskHandle watchdog() {
    TaskHandle task = nullptr;
    EXPECT_EQ(UlvixCreateWatchdogTimerTaskEx("Sim1", "", &task, -1), 0) << lastErrorText();
    return adopt(task);
  }
  static int32 createChannels(TaskHandle task, tRunning kind) {
    switch (kind) {
      case tRunning::sensor:
        return UlvixCreateAITempBuiltInSensorChan(task, "Sim1/in0", "", Ulvix_Val_DegreesCelsius);
      case tRunning::digitalInput:
        return UlvixCreateDIChan(task, "Sim1/port1", "", Ulvix_Val_ChanForAllLines);
      case tRunning::digitalOutput:
        return UlvixCreateDOChan(task, "Sim1/port1", "", Ulvix_Val_ChanForAllLines);
      case tRunning::edgeCount:
        return UlvixCreateCICountEdgesChan(task, "Sim1/ctr0", "", Ulvix_Val_RisingEdge, 0,
                                           Ulvix_Val_CountingUp);
      case tRunning::encoder:
        return UlvixCreateCIAngEncoderChan(task, "Sim1/ctr0", "", Ulvix_Val_DecodeEveryEdge, 0, 0,
                                           Ulvix_Val_IndexAHighBHigh, Ulvix_Val_Degrees, 24, 0, "");
      case tRunning::pulseOutput:
        return UlvixCreateCOPulseChanFreq(task, "Sim1/ctr1", "", Ulvix_Val_Hertz,
                                          Ulvix_Val_LevelLow, 0, 1000, 0.5);
      case tRunning::watchdog:
        return 0;
      default:
        return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10, 10,
                                        Ulvix_Val_Volts, nullptr);
    }
  }
};

using tRead = std::function<std::string(TaskHandle)>;

template <class T>
tRead taskValue(int32(ULVIX_CALL* get)(TaskHandle, T*)) {
  return [get](TaskHandle task) {
    T value{};
    EXPECT_EQ(get(task, &value), 0) << lastErrorText();
    return std::to_string(value);
  };
}

template <class T>
tRead channelValue(int32(ULVIX_CALL* get)(TaskHandle, const char[], T*)) {
  return [get](TaskHandle task) {
    T value{};
    EXPECT_EQ(get(task, "", &value), 0) << lastErrorText();
    return std::to_string(value);
  };
}

std::string clockSource(TaskHandle task) {
  char text[64] = {};
  EXPECT_EQ(UlvixGetSampClkSrc(task, text, sizeof text), 0) << lastErrorText();
  return text;
}

std::string firstClockWhen(TaskHandle task) {
  UlvixAbsoluteTime when{};
  EXPECT_EQ(UlvixGetFirstSampClkWhen(task, &when), 0) << lastErrorText();
  return std::to_string(when.word[2]) + "." + std::to_string(when.word[0]);
}

// One setting of the table: the running task it belongs to, the report's line that names its
// attribute, a set of a value that is not simulated (by its accessor, the generic Set or a typed
// function) and a read of what it holds.
struct tSetting {
  const char* how;
  tRunning task;
  const char* property;
  std::function<int32(TaskHandle)> set;
  tRead read;
};

const tSetting unsimulatedSettings[] = {
    {"UlvixSetAILowpassEnable", tRunning::acquisition, "Property: AILowpassEnable",
     [](TaskHandle t) { return UlvixSetAILowpassEnable(t, "", 1); },
     channelValue(UlvixGetAILowpassEnable)},
    {"UlvixSetChanAttribute AIDigFltrEnable", tRunning::acquisition, "Property: AIDigFltrEnable",
     [](TaskHandle t) { return UlvixSetChanAttribute(t, "", Ulvix_Attr_AIDigFltrEnable, 1u); },
     channelValue(UlvixGetAIDigFltrEnable)},
    {"UlvixSetAIFilterEnable", tRunning::acquisition, "Property: AIFilterEnable",
     [](TaskHandle t) { return UlvixSetAIFilterEnable(t, "", 1); },
     channelValue(UlvixGetAIFilterEnable)},
    {"UlvixSetAIAveragingWinSize", tRunning::acquisition, "Property: AIAveragingWinSize",
     [](TaskHandle t) { return UlvixSetAIAveragingWinSize(t, "", 4); },
     channelValue(UlvixGetAIAveragingWinSize)},
    {"UlvixSetAITempUnits from a custom scale", tRunning::sensor, "Property: AITempUnits",
     [](TaskHandle t) { return UlvixSetAITempUnits(t, "", Ulvix_Val_FromCustomScale); },
     channelValue(UlvixGetAITempUnits)},
    {"UlvixSetDIInvertLines", tRunning::digitalInput, "Property: DIInvertLines",
     [](TaskHandle t) { return UlvixSetDIInvertLines(t, "", 1); },
     channelValue(UlvixGetDIInvertLines)},
    {"UlvixSetDOInvertLines", tRunning::digitalOutput, "Property: DOInvertLines",
     [](TaskHandle t) { return UlvixSetDOInvertLines(t, "", 1); },
     channelValue(UlvixGetDOInvertLines)},
    {"UlvixSetDOTristate", tRunning::digitalOutput, "Property: DOTristate",
     [](TaskHandle t) { return UlvixSetDOTristate(t, "", 1); }, channelValue(UlvixGetDOTristate)},
    {"UlvixSetCICountEdgesCountResetEnable", tRunning::edgeCount,
     "Property: CICountEdgesCountResetEnable",
     [](TaskHandle t) { return UlvixSetCICountEdgesCountResetEnable(t, "", 1); },
     channelValue(UlvixGetCICountEdgesCountResetEnable)},
    {"UlvixSetCICountEdgesGateEnable", tRunning::edgeCount, "Property: CICountEdgesGateEnable",
     [](TaskHandle t) { return UlvixSetCICountEdgesGateEnable(t, "", 1); },
     channelValue(UlvixGetCICountEdgesGateEnable)},
    {"UlvixSetCIEncoderZIndexEnable", tRunning::encoder, "Property: CIEncoderZIndexEnable",
     [](TaskHandle t) { return UlvixSetCIEncoderZIndexEnable(t, "", 1); },
     channelValue(UlvixGetCIEncoderZIndexEnable)},
    {"UlvixSetStartTrigType", tRunning::acquisition, "Property: StartTrigType",
     [](TaskHandle t) { return UlvixSetStartTrigType(t, Ulvix_Val_Trigger_DigitalEdge); },
     taskValue(UlvixGetStartTrigType)},
    {"UlvixCfgDigEdgeStartTrig", tRunning::acquisition, "Property: StartTrigType",
     [](TaskHandle t) { return UlvixCfgDigEdgeStartTrig(t, "/Sim1/PFI0", Ulvix_Val_RisingEdge); },
     taskValue(UlvixGetStartTrigType)},
    {"UlvixCfgAnlgEdgeRefTrig", tRunning::acquisition, "Property: RefTrigType",
     [](TaskHandle t) {
       return UlvixCfgAnlgEdgeRefTrig(t, "Sim1/in0", Ulvix_Val_Slope_Rising, 0.5, 10);
     },
     taskValue(UlvixGetRefTrigType)},
    {"UlvixSetTrigAttribute PauseTrigType", tRunning::acquisition, "Property: PauseTrigType",
     [](TaskHandle t) {
       return UlvixSetTrigAttribute(t, Ulvix_Attr_PauseTrigType, Ulvix_Val_Trigger_DigitalEdge);
     },
     taskValue(UlvixGetPauseTrigType)},
    {"UlvixSetArmStartTrigType", tRunning::acquisition, "Property: ArmStartTrigType",
     [](TaskHandle t) { return UlvixSetArmStartTrigType(t, Ulvix_Val_Trigger_DigitalEdge); },
     taskValue(UlvixGetArmStartTrigType)},
    {"UlvixSetStartTrigDelay after a start at a time", tRunning::startedAtATime,
     "Property: StartTrigDelay", [](TaskHandle t) { return UlvixSetStartTrigDelay(t, 0.5); },
     taskValue(UlvixGetStartTrigDelay)},
    {"UlvixCfgHandshakingTiming", tRunning::acquisition, "Property: SampTimingType",
     [](TaskHandle t) { return UlvixCfgHandshakingTiming(t, Ulvix_Val_ContinuousSamples, 100); },
     taskValue(UlvixGetSampTimingType)},
    {"UlvixSetSampClkSrc", tRunning::acquisition, "Property: SampClkSrc",
     [](TaskHandle t) { return UlvixSetSampClkSrc(t, "/Sim1/PFI0"); }, clockSource},
    {"UlvixCfgSampClkTiming from a terminal", tRunning::acquisition, "Property: SampClkSrc",
     [](TaskHandle t) {
       return UlvixCfgSampClkTiming(t, "/Sim1/PFI0", 1000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000);
     },
     clockSource},
    {"UlvixCfgSampClkTiming of a digital output", tRunning::digitalOutput,
     "Property: SampTimingType",
     [](TaskHandle t) {
       return UlvixCfgSampClkTiming(t, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                    1000);
     },
     taskValue(UlvixGetSampTimingType)},
    {"UlvixCfgSampClkTiming of a counter output", tRunning::pulseOutput, "Property: SampTimingType",
     [](TaskHandle t) {
       return UlvixCfgSampClkTiming(t, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                    1000);
     },
     taskValue(UlvixGetSampTimingType)},
    {"UlvixSetFirstSampClkWhen", tRunning::acquisition, "Property: FirstSampClkWhen",
     [](TaskHandle t) {
       return UlvixSetFirstSampClkWhen(t, UlvixAbsoluteTime{{0, 0, 3600, 0}});
     },
     firstClockWhen},
    {"UlvixSetFirstSampClkOffset", tRunning::acquisition, "Property: FirstSampClkOffset",
     [](TaskHandle t) { return UlvixSetFirstSampClkOffset(t, 0.5); },
     taskValue(UlvixGetFirstSampClkOffset)},
    {"UlvixConfigureLogging", tRunning::acquisition, "Property: LoggingMode",
     [](TaskHandle t) {
       return UlvixConfigureLogging(t, "run.log", Ulvix_Val_LogOnly, "", Ulvix_Val_LogCreate);
     },
     taskValue(UlvixGetLoggingMode)},
    {"UlvixSetLoggingMode", tRunning::acquisition, "Property: LoggingMode",
     [](TaskHandle t) { return UlvixSetLoggingMode(t, Ulvix_Val_LogAndRead); },
     taskValue(UlvixGetLoggingMode)},
    {"UlvixSetReadAttribute ReadRelativeTo", tRunning::acquisition, "Property: ReadRelativeTo",
     [](TaskHandle t) { return UlvixSetReadAttribute(t, Ulvix_Attr_ReadRelativeTo, -1); },
     taskValue(UlvixGetReadRelativeTo)},
    {"UlvixSetReadOffset", tRunning::acquisition, "Property: ReadOffset",
     [](TaskHandle t) { return UlvixSetReadOffset(t, 3); }, taskValue(UlvixGetReadOffset)},
    {"UlvixSetWriteRelativeTo", tRunning::digitalOutput, "Property: WriteRelativeTo",
     [](TaskHandle t) { return UlvixSetWriteRelativeTo(t, -1); },
     taskValue(UlvixGetWriteRelativeTo)},
    {"UlvixSetWriteOffset", tRunning::digitalOutput, "Property: WriteOffset",
     [](TaskHandle t) { return UlvixSetWriteOffset(t, 3); }, taskValue(UlvixGetWriteOffset)},
    {"UlvixSetWatchdogExpirTrigType", tRunning::watchdog, "Property: WatchdogExpirTrigType",
     [](TaskHandle t) { return UlvixSetWatchdogExpirTrigType(t, Ulvix_Val_Trigger_DigitalEdge); },
     taskValue(UlvixGetWatchdogExpirTrigType)},
};

// Each set is refused at once as not simulated, naming the setting and the value, and leaves the
// task running with the value it had, as a start would have refused it.
TEST_F(RunningTask, RefusesAValueThatIsNotSimulatedAndRunsOnWithTheOldOne) {
  for (const tSetting& setting : unsimulatedSettings) {
    SCOPED_TRACE(setting.how);
    TaskHandle task = running(setting.task);
    std::string before = setting.read(task);
    EXPECT_EQ(setting.set(task), -300006);
    std::string report = lastErrorText();
    EXPECT_NE(report.find(setting.property), std::string::npos) << report;
    EXPECT_NE(report.find("Value Given:"), std::string::npos) << report;
    EXPECT_NE(report.find("Use Instead: "), std::string::npos) << report;
    EXPECT_EQ(setting.read(task), before) << "the refused value is not kept";
    EXPECT_EQ(goesOn(task, setting.task), 0) << lastErrorText();
    EXPECT_EQ(clear(task), 0);
  }
}

// What takes effect while the task runs is taken then; a simulated value of a setting that
// changes only at the next start is refused as any change of a running task is, and so is a
// reset, which would bring back a simulated default.
TEST_F(RunningTask, TakesWhatTakesEffectNowAndRefusesTheRestAsAChangeOfARunningTask) {
  TaskHandle task = running(tRunning::acquisition);
  EXPECT_EQ(UlvixConfigureLogging(task, "run.log", Ulvix_Val_LogOff, "", Ulvix_Val_LogCreate), 0)
      << lastErrorText();
  char path[16] = {};
  EXPECT_EQ(UlvixGetLoggingFilePath(task, path, sizeof path), 0);
  EXPECT_STREQ(path, "run.log");
  EXPECT_EQ(UlvixSetReadOffset(task, 0), 0) << lastErrorText();
  EXPECT_EQ(UlvixSetStartTrigType(task, Ulvix_Val_Trigger_Off), -200557);
  EXPECT_EQ(UlvixSetAIMax(task, "", 5), -200557);
  EXPECT_EQ(UlvixResetAILowpassEnable(task, ""), -200557);
  EXPECT_EQ(goesOn(task, tRunning::acquisition), 0) << lastErrorText();
}

// A running acquisition whose settings differ from their defaults: in27, a +4 V level, on -2 V
// to 2 V, a continuous 2 kHz clock, a buffer of 20,000 samples and a start at a time.
class RunningOnItsOwnSettings : public RunningTask {
 protected:
  TaskHandle started() {
    TaskHandle task = inputTask("Sim1/in27", -2, 2);
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "", 2000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000),
              0);
    EXPECT_EQ(UlvixCfgInputBuffer(task, 20000), 0);
    EXPECT_EQ(UlvixCfgTimeStartTrig(task, UlvixAbsoluteTime{}, Ulvix_Val_Timescale_Host), 0);
    EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    return task;
  }
  static float64 sample(TaskHandle task) {
    float64 value = 0;
    EXPECT_EQ(UlvixReadAnalogScalarF64(task, 10, &value, nullptr), 0) << lastErrorText();
    return value;
  }
};

// The lines of a report that say what was refused, without the function's own.
std::string refusal(const std::string& report) {
  std::string kept;
  for (size_t at = 0, end = 0; at < report.size(); at = end + 1) {
    end = std::min(report.find('\n', at), report.size());
    std::string line = report.substr(at, end - at);
    if (line.starts_with("Property: ") || line.starts_with("Channel Name: ") ||
        line.starts_with("Status Code: "))
      kept += line + "\n";
  }
  return kept;
}

// A reset by its accessor or a generic Reset, the Set of the value that it brings back, what
// they answer on the running task and a read of what the setting holds.
struct tReset {
  const char* how;
  std::function<int32(TaskHandle)> reset;
  std::function<int32(TaskHandle)> setDefault;
  int32 answer;
  tRead read;
};

const tReset resetsOfARunningTask[] = {
    {"UlvixResetAIMax", [](TaskHandle t) { return UlvixResetAIMax(t, ""); },
     [](TaskHandle t) { return UlvixSetAIMax(t, "", 10); }, -200557, channelValue(UlvixGetAIMax)},
    {"UlvixResetChanAttribute AILowpassEnable",
     [](TaskHandle t) { return UlvixResetChanAttribute(t, "", Ulvix_Attr_AILowpassEnable); },
     [](TaskHandle t) { return UlvixSetAILowpassEnable(t, "", 0); }, -200557,
     channelValue(UlvixGetAILowpassEnable)},
    {"UlvixResetSampClkRate", UlvixResetSampClkRate,
     [](TaskHandle t) { return UlvixSetSampClkRate(t, 1000); }, -200557,
     taskValue(UlvixGetSampClkRate)},
    {"UlvixResetTimingAttribute SampQuantSampMode",
     [](TaskHandle t) { return UlvixResetTimingAttribute(t, Ulvix_Attr_SampQuantSampMode); },
     [](TaskHandle t) { return UlvixSetSampQuantSampMode(t, Ulvix_Val_FiniteSamples); }, -200557,
     taskValue(UlvixGetSampQuantSampMode)},
    {"UlvixResetBufferAttribute BufInputBufSize",
     [](TaskHandle t) { return UlvixResetBufferAttribute(t, Ulvix_Attr_BufInputBufSize); },
     [](TaskHandle t) { return UlvixSetBufInputBufSize(t, 10000); }, -200557,
     taskValue(UlvixGetBufInputBufSize)},
    {"UlvixResetTrigAttribute StartTrigType",
     [](TaskHandle t) { return UlvixResetTrigAttribute(t, Ulvix_Attr_StartTrigType); },
     [](TaskHandle t) { return UlvixSetStartTrigType(t, Ulvix_Val_Trigger_Off); }, -200557,
     taskValue(UlvixGetStartTrigType)},
    {"UlvixResetReadOffset, which takes effect at once", UlvixResetReadOffset,
     [](TaskHandle t) { return UlvixSetReadOffset(t, 0); }, 0, taskValue(UlvixGetReadOffset)},
};

// A reset of a running task's setting follows the Set of its default: refused where that is,
// with the same report, and the setting keeps the value that the task runs by.
TEST_F(RunningOnItsOwnSettings, AResetIsRefusedWhereTheSetOfItsDefaultIs) {
  for (const tReset& r : resetsOfARunningTask) {
    SCOPED_TRACE(r.how);
    TaskHandle task = started();
    std::string before = r.read(task);
    EXPECT_EQ(r.setDefault(task), r.answer);
    std::string setReport = r.answer ? refusal(lastErrorText()) : "";
    EXPECT_EQ(r.reset(task), r.answer);
    if (r.answer) {
      EXPECT_EQ(refusal(lastErrorText()), setReport);
      EXPECT_EQ(r.read(task), before) << "the refused reset leaves the value in force";
    }
    EXPECT_EQ(goesOn(task, tRunning::acquisition), 0) << lastErrorText();
    EXPECT_EQ(clear(task), 0);
  }
}

// The range that the channel reads back is the one its samples are taken on, before and after a
// restart.
TEST_F(RunningOnItsOwnSettings, ARangeReadsBackWhatTheSamplesAreTakenOn) {
  TaskHandle task = started();
  EXPECT_EQ(UlvixResetAIMax(task, ""), -200557);
  EXPECT_EQ(channelValue(UlvixGetAIMax)(task), std::to_string(2.0));
  EXPECT_NEAR(sample(task), 2.0, 1e-3) << "the +4 V level, clipped to the range in force";
  ASSERT_EQ(UlvixStopTask(task), 0);
  ASSERT_EQ(UlvixResetAIMax(task, ""), 0) << lastErrorText();
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(channelValue(UlvixGetAIMax)(task), std::to_string(10.0));
  EXPECT_NEAR(sample(task), 4.0, 1e-3);
}

}  // namespace
