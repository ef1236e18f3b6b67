// Settings that the simulator keeps but does not simulate, through the shared library: a stopped
// task with one is refused by verify, commit, reserve and start alike; set while the task runs,
// it is refused at once, whichever way it is set, and the task runs on with the value it had. A
// value that takes effect while the task runs is taken.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "api/fixture.h"
#include "api/saved_forms.h"

namespace {

using testing_support::lastErrorText;

// The kinds of task that the settings belong to: the inputs and the generation on a continuous
// sample clock, the other outputs and the watchdog on demand.
enum class tRunning {
  // acquisition and startedAtATime have no case of their own in createChannels, and those two and
  // sensor have none in goesOn: they take the default branches, a voltage input on in0 and an
  // analog read. A new kind added here without its own cases is therefore treated as an analog
  // input, and given the 1000 Hz clock as well, unless isOutput names it.
  acquisition,
  startedAtATime,
  sensor,
  analogOutput,
  generation,
  digitalInput,
  digitalOutput,
  edgeCount,
  encoder,
  pulseOutput,
  watchdog,
};

// Builds a task of any tRunning kind on Sim1 for the tables below: prepared configures it, running
// also starts it, and goesOn probes it afterwards. The helpers check with EXPECT rather than
// ASSERT because a fatal assertion can't stand in a function that returns a value, so a failed
// step is reported and the helper still hands back its handle.
class RunningTask : public testing_support::Tasks {
 protected:
  // The task configured, not started.
  TaskHandle prepared(tRunning kind) {
    // A watchdog comes from a creation call of its own that already names the device, so
    // createChannels has nothing to add for it and answers 0.
    TaskHandle task = kind == tRunning::watchdog ? watchdog() : newTask();
    EXPECT_EQ(createChannels(task, kind), 0) << lastErrorText();
    // The start time is a zeroed UlvixAbsoluteTime. Tests that start such a task then expect its
    // reads to succeed within their 10-second timeout, so this time must not hold the samples
    // back.
    if (kind == tRunning::startedAtATime) {
      EXPECT_EQ(UlvixCfgTimeStartTrig(task, UlvixAbsoluteTime{}, Ulvix_Val_Timescale_Host), 0);
    }
    if (kind == tRunning::sensor) {  // a scale that the sensor's units can come from
      // A function-local static is initialised once, so the scale is created for the first sensor
      // task and its stored result is checked again for each later one. This counts on the scale
      // staying defined between tasks. It has to exist before the next call names it.
      static const int32 made = UlvixCreateLinScale("sensorDoubled", 2, 0, Ulvix_Val_Volts, "x2");
      EXPECT_EQ(made, 0);
      // Naming the scale doesn't switch the channel to it: the units stay degrees Celsius and the
      // prepared task still verifies. It is the table's set of Ulvix_Val_FromCustomScale that asks
      // for units the simulator doesn't give.
      EXPECT_EQ(UlvixSetAICustomScaleName(task, "", "sensorDoubled"), 0) << lastErrorText();
    }
    // isOutput counts the generation too, so the second half of the condition brings it back in.
    // The remaining outputs and the watchdog stay without a sample clock, which the rows that give
    // a clock to a digital or counter output depend on: for them the clock itself is the change.
    if (!isOutput(kind) || kind == tRunning::generation) {
      EXPECT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge,
                                      Ulvix_Val_ContinuousSamples, 1000),
                0)
          << lastErrorText();
    }
    // A generation needs its samples before it starts, and the buffer is written after the clock
    // is configured. The 100 samples last 0.1 s at 1000 a second, so the generation can go on only
    // by repeating them, which is why the WriteRegenMode row belongs to this kind. The 0 after the
    // count keeps the write from starting the task, as prepared promises.
    if (kind == tRunning::generation) {
      const std::vector<float64> wave(100, 0.5);
      EXPECT_EQ(UlvixWriteAnalogF64(task, 100, 0, 10, Ulvix_Val_GroupByChannel, wave.data(),
                                    nullptr, nullptr),
                0)
          << lastErrorText();
    }
    return task;
  }
  // Tests that need a refusal at the set itself use this one; tests that expect the set to be
  // taken and the verification to refuse it use prepared.
  TaskHandle running(tRunning kind) {
    TaskHandle task = prepared(kind);
    EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    return task;
  }

  // A transfer of the task's kind, or for a task without one the question whether it still
  // runs: 0 when the task goes on as before.
  static int32 goesOn(TaskHandle task, tRunning kind) {
    // Scratch for the transfers. What is read is dropped, since the probe judges the return code
    // and not the data.
    float64 value = 0;
    uInt32 count = 0;
    switch (kind) {
      case tRunning::digitalInput:
        return UlvixReadDigitalScalarU32(task, 10, &count, nullptr);
      case tRunning::analogOutput:
        return UlvixWriteAnalogScalarF64(task, 0, 10, 0.5, nullptr);
      case tRunning::digitalOutput:
        return UlvixWriteDigitalScalarU32(task, 0, 10, 0x0F, nullptr);
      case tRunning::edgeCount:
        return UlvixReadCounterScalarU32(task, 10, &count, nullptr);
      case tRunning::encoder:
        return UlvixReadCounterScalarF64(task, 10, &value, nullptr);
      case tRunning::generation:
      case tRunning::pulseOutput:
      case tRunning::watchdog: {
        bool32 done = 1;
        // An error code wins over the flag; otherwise the answer is 0 while the task runs and 1
        // once it is done, so a comparison with 0 catches both a failing call and a task that has
        // ended. The flag starts at 1, so a call that succeeded without filling it would count as
        // ended.
        int32 result = UlvixIsTaskDone(task, &done);
        return result ? result : static_cast<int32>(done);
      }
      // The three analog input kinds land here. Their clock is continuous, so the read waits for a
      // sample and fails if the acquisition has stopped delivering.
      default:
        return UlvixReadAnalogScalarF64(task, 10, &value, nullptr);
    }
  }

 private:
  // Decides who gets the sample clock in prepared. The watchdog has no samples at all but is
  // listed here so that it gets none of the input timing.
  static bool isOutput(tRunning kind) {
    return kind == tRunning::analogOutput || kind == tRunning::generation ||
           kind == tRunning::digitalOutput || kind == tRunning::pulseOutput ||
           kind == tRunning::watchdog;
  }
  TaskHandle watchdog() {
    TaskHandle task = nullptr;
    EXPECT_EQ(UlvixCreateWatchdogTimerTaskEx("Sim1", "", &task, -1), 0) << lastErrorText();
    // The handle was made outside newTask, so it is passed to the fixture through adopt, as the
    // tasks made from a text further down are.
    return adopt(task);
  }
  // Returns the library's code instead of checking it, so that prepared reports a failure for any
  // kind in one place. Several kinds use the same lines: port1 is both the digital input and the
  // digital output, ctr0 both the edge count and the encoder. The table loops clear a task before
  // they prepare the next, so two kinds don't hold one line together.
  static int32 createChannels(TaskHandle task, tRunning kind) {
    switch (kind) {
      case tRunning::sensor:
        return UlvixCreateAITempBuiltInSensorChan(task, "Sim1/in0", "", Ulvix_Val_DegreesCelsius);
      case tRunning::analogOutput:
      case tRunning::generation:
        return UlvixCreateAOVoltageChan(task, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, nullptr);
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
        // The pulse output takes ctr1, apart from ctr0 of the counter inputs and from ctr2, whose
        // expiration state the watchdog rows set.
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

// Wraps a getter of the whole task as a tRead. T is deduced from the getter's pointer parameter,
// so one helper serves integers and floating-point values alike, and the text form lets the tests
// compare them without knowing the type. std::to_string prints six decimals: a delay of 1e-6 reads
// 0.000001 and differs from 0.000000, while a change much smaller than that would not show.
template <class T>
tRead taskValue(int32(ULVIX_CALL* get)(TaskHandle, T*)) {
  return [get](TaskHandle task) {
    // Zeroed first, so a getter that fails still gives a defined text next to the failure it
    // reports.
    T value{};
    EXPECT_EQ(get(task, &value), 0) << lastErrorText();
    return std::to_string(value);
  };
}

// The counterpart of taskValue for getters that also take a channel name. The overload of
// parameters keeps the two apart: passing a channel getter to taskValue, or the other way round,
// doesn't compile.
template <class T>
tRead channelValue(int32(ULVIX_CALL* get)(TaskHandle, const char[], T*)) {
  return [get](TaskHandle task) {
    T value{};
    EXPECT_EQ(get(task, "", &value), 0) << lastErrorText();
    return std::to_string(value);
  };
}

// Takes the task directly, so the table wraps it in a lambda to make a tRead. Two of the words
// form the text: the time {0, 0, 3600, 0} that the rows set reads 3600.0. A difference in word 1
// or word 3 alone would not be seen.
std::string timeValue(int32(ULVIX_CALL* get)(TaskHandle, UlvixAbsoluteTime*), TaskHandle task) {
  UlvixAbsoluteTime when{};
  EXPECT_EQ(get(task, &when), 0) << lastErrorText();
  return std::to_string(when.word[2]) + "." + std::to_string(when.word[0]);
}

// The getter's type says nothing of the text's length, so the caller gives the buffer size, as in
// textValue<64>, and T has no part to play. The buffer is zeroed, so it is a terminated string
// even when the getter fails and writes nothing. The longest text that the rows set, /Sim1/term0,
// takes 12 characters with its end.
template <size_t size>
tRead textValue(int32(ULVIX_CALL* get)(TaskHandle, char*, uInt32)) {
  return [get](TaskHandle task) {
    char text[size] = {};
    EXPECT_EQ(get(task, text, size), 0) << lastErrorText();
    return std::string(text);
  };
}

// The state belongs to a counter named in the call, not to a channel of the task, so it reads the
// same ctr2 that both expiration rows set. Its signature already fits tRead.
std::string counterExpirationState(TaskHandle task) {
  int32 state = 0;
  EXPECT_EQ(UlvixGetWatchdogCOExpirState(task, "Sim1/ctr2", &state), 0) << lastErrorText();
  return std::to_string(state);
}

// One setting of the table: the running task it belongs to, the report's line that names its
// attribute, a set of a value that is not simulated (by its accessor, the generic Set or a typed
// function) and a read of what it holds.
struct tSetting {
  // Used as the trace label alone, so that a failure inside a loop names its row.
  const char* how;
  // The kind must be one whose prepared task accepts the set while stopped and verifies without
  // it; otherwise the refusal could come from something other than the setting.
  tRunning task;
  // Searched for as a part of the report, without the line's end, so an attribute whose name
  // merely begins with this text would match too.
  const char* property;
  // The same call has to answer 0 on a stopped task and -300006 on a running one. It should give a
  // value other than the one the prepared task holds, or the comparisons of the value before and
  // after would show nothing.
  std::function<int32(TaskHandle)> set;
  tRead read;
};

// Three tests walk this table: refusal by each verifying action, refusal on a running task, and
// refusal after an earlier verification. A new row is therefore put through all three, with a new
// task each time, and the order of the rows carries no meaning.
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
     [](TaskHandle t) { return UlvixCfgDigEdgeStartTrig(t, "/Sim1/term0", Ulvix_Val_RisingEdge); },
     taskValue(UlvixGetStartTrigType)},
    {"UlvixCfgAnlgEdgeRefTrig", tRunning::acquisition, "Property: RefTrigType",
     [](TaskHandle t) {
       // The call also gives a source, a slope, a level and a sample count, but the row follows
       // the trigger's type: that is the attribute the report must name and the value read back.
       return UlvixCfgAnlgEdgeRefTrig(t, "Sim1/in0", Ulvix_Val_Slope_Rising, 0.5, 10);
     },
     taskValue(UlvixGetRefTrigType)},
    {"UlvixSetTrigAttribute PauseTrigType", tRunning::acquisition, "Property: PauseTrigType",
     [](TaskHandle t) {
       // The generic Set reaches the attribute by its number rather than by an accessor, and must
       // be judged the same way as the typed calls around it.
       return UlvixSetTrigAttribute(t, Ulvix_Attr_PauseTrigType, Ulvix_Val_Trigger_DigitalEdge);
     },
     taskValue(UlvixGetPauseTrigType)},
    {"UlvixSetArmStartTrigType", tRunning::acquisition, "Property: ArmStartTrigType",
     [](TaskHandle t) { return UlvixSetArmStartTrigType(t, Ulvix_Val_Trigger_DigitalEdge); },
     taskValue(UlvixGetArmStartTrigType)},
    {"UlvixSetStartTrigDelay after a start at a time", tRunning::startedAtATime,
     "Property: StartTrigDelay", [](TaskHandle t) { return UlvixSetStartTrigDelay(t, 0.5); },
     taskValue(UlvixGetStartTrigDelay)},
    {"UlvixSetStartTrigDelay without a start trigger", tRunning::acquisition,
     "Property: StartTrigDelay", [](TaskHandle t) { return UlvixSetStartTrigDelay(t, 1); },
     taskValue(UlvixGetStartTrigDelay)},
    {"UlvixSetDelayFromSampClkDelay", tRunning::acquisition, "Property: DelayFromSampClkDelay",
     [](TaskHandle t) { return UlvixSetDelayFromSampClkDelay(t, 1e-6); },
     taskValue(UlvixGetDelayFromSampClkDelay)},
    {"UlvixSetReadOverWrite", tRunning::acquisition, "Property: ReadOverWrite",
     [](TaskHandle t) { return UlvixSetReadOverWrite(t, Ulvix_Val_Unread_Overwrite); },
     taskValue(UlvixGetReadOverWrite)},
    {"UlvixCfgHandshakingTiming", tRunning::acquisition, "Property: SampTimingType",
     [](TaskHandle t) { return UlvixCfgHandshakingTiming(t, Ulvix_Val_ContinuousSamples, 100); },
     taskValue(UlvixGetSampTimingType)},
    {"UlvixSetSampClkSrc", tRunning::acquisition, "Property: SampClkSrc",
     [](TaskHandle t) { return UlvixSetSampClkSrc(t, "/Sim1/term0"); },
     textValue<64>(UlvixGetSampClkSrc)},
    {"UlvixCfgSampClkTiming from a terminal", tRunning::acquisition, "Property: SampClkSrc",
     [](TaskHandle t) {
       // Rate, edge, mode and count are those that prepared already gave the acquisition, so the
       // terminal is the one thing that differs and the report has to name SampClkSrc.
       return UlvixCfgSampClkTiming(t, "/Sim1/term0", 1000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000);
     },
     textValue<64>(UlvixGetSampClkSrc)},
    {"UlvixCfgSampClkTiming of a digital output", tRunning::digitalOutput,
     "Property: SampTimingType",
     [](TaskHandle t) {
       // This is the call that prepared makes for the inputs, where it is accepted. A digital
       // output is prepared on demand, so here the call changes the timing type, and that is what
       // is refused.
       return UlvixCfgSampClkTiming(t, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                    1000);
     },
     taskValue(UlvixGetSampTimingType)},
    {"UlvixCfgSampClkTiming of a counter output", tRunning::pulseOutput, "Property: SampTimingType",
     [](TaskHandle t) {
       // As for the digital output: the pulse task has no sample clock until this call asks for
       // one.
       return UlvixCfgSampClkTiming(t, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                    1000);
     },
     taskValue(UlvixGetSampTimingType)},
    {"UlvixSetFirstSampClkWhen", tRunning::acquisition, "Property: FirstSampClkWhen",
     [](TaskHandle t) {
       // The third word is the one that timeValue prints first, so the set time reads 3600.0 and
       // can be told from the one held before.
       return UlvixSetFirstSampClkWhen(t, UlvixAbsoluteTime{{0, 0, 3600, 0}});
     },
     [](TaskHandle t) { return timeValue(UlvixGetFirstSampClkWhen, t); }},
    {"UlvixSetFirstSampClkOffset", tRunning::acquisition, "Property: FirstSampClkOffset",
     [](TaskHandle t) { return UlvixSetFirstSampClkOffset(t, 0.5); },
     taskValue(UlvixGetFirstSampClkOffset)},
    {"UlvixConfigureLogging", tRunning::acquisition, "Property: LoggingMode",
     [](TaskHandle t) {
       // The mode makes the difference: the same function with Ulvix_Val_LogOff is taken on a
       // running task further down, file path and all.
       return UlvixConfigureLogging(t, "run.log", Ulvix_Val_LogOnly, "", Ulvix_Val_LogCreate);
     },
     taskValue(UlvixGetLoggingMode)},
    {"UlvixSetLoggingMode", tRunning::acquisition, "Property: LoggingMode",
     [](TaskHandle t) { return UlvixSetLoggingMode(t, Ulvix_Val_LogAndRead); },
     taskValue(UlvixGetLoggingMode)},
    {"UlvixSetReadAttribute ReadRelativeTo", tRunning::acquisition, "Property: ReadRelativeTo",
     [](TaskHandle t) {
       return UlvixSetReadAttribute(t, Ulvix_Attr_ReadRelativeTo, Ulvix_Val_Read_FirstSample);
     },
     taskValue(UlvixGetReadRelativeTo)},
    {"UlvixSetReadOffset", tRunning::acquisition, "Property: ReadOffset",
     [](TaskHandle t) { return UlvixSetReadOffset(t, 3); }, taskValue(UlvixGetReadOffset)},
    {"UlvixSetWriteRelativeTo", tRunning::digitalOutput, "Property: WriteRelativeTo",
     [](TaskHandle t) { return UlvixSetWriteRelativeTo(t, Ulvix_Val_Write_FirstSample); },
     taskValue(UlvixGetWriteRelativeTo)},
    {"UlvixSetWriteOffset", tRunning::digitalOutput, "Property: WriteOffset",
     [](TaskHandle t) { return UlvixSetWriteOffset(t, 3); }, taskValue(UlvixGetWriteOffset)},
    {"UlvixSetWatchdogExpirTrigType", tRunning::watchdog, "Property: WatchdogExpirTrigType",
     [](TaskHandle t) { return UlvixSetWatchdogExpirTrigType(t, Ulvix_Val_Trigger_DigitalEdge); },
     taskValue(UlvixGetWatchdogExpirTrigType)},
    {"UlvixSetStartTrigRetriggerable", tRunning::acquisition, "Property: StartTrigRetriggerable",
     [](TaskHandle t) { return UlvixSetStartTrigRetriggerable(t, 1); },
     taskValue(UlvixGetStartTrigRetriggerable)},
    {"UlvixSetAIAtten", tRunning::acquisition, "Property: AIAtten",
     [](TaskHandle t) { return UlvixSetAIAtten(t, "", 10); }, channelValue(UlvixGetAIAtten)},
    {"UlvixSetAIProbeAtten", tRunning::acquisition, "Property: AIProbeAtten",
     [](TaskHandle t) { return UlvixSetAIProbeAtten(t, "", 10); },
     channelValue(UlvixGetAIProbeAtten)},
    {"UlvixSetAIDCOffset", tRunning::acquisition, "Property: AIDCOffset",
     [](TaskHandle t) { return UlvixSetAIDCOffset(t, "", 0.5); }, channelValue(UlvixGetAIDCOffset)},
    {"UlvixSetAIChanCalEnableCal", tRunning::acquisition, "Property: AIChanCalEnableCal",
     [](TaskHandle t) { return UlvixSetAIChanCalEnableCal(t, "", 1); },
     channelValue(UlvixGetAIChanCalEnableCal)},
    {"UlvixSetAOGain", tRunning::analogOutput, "Property: AOGain",
     [](TaskHandle t) { return UlvixSetAOGain(t, "", 2); }, channelValue(UlvixGetAOGain)},
    {"UlvixSetWriteRegenMode", tRunning::generation, "Property: WriteRegenMode",
     [](TaskHandle t) { return UlvixSetWriteRegenMode(t, Ulvix_Val_Regen_Never); },
     taskValue(UlvixGetWriteRegenMode)},
    {"UlvixSetSampClkTimebaseDiv", tRunning::acquisition, "Property: SampClkTimebaseDiv",
     [](TaskHandle t) { return UlvixSetSampClkTimebaseDiv(t, 20000); },
     taskValue(UlvixGetSampClkTimebaseDiv)},
    {"UlvixSetSyncPulseType", tRunning::acquisition, "Property: SyncPulseType",
     [](TaskHandle t) { return UlvixSetSyncPulseType(t, Ulvix_Val_SyncPulse_DigitalEdge); },
     taskValue(UlvixGetSyncPulseType)},
    {"UlvixSetSyncPulseSrc", tRunning::acquisition, "Property: SyncPulseSrc",
     [](TaskHandle t) { return UlvixSetSyncPulseSrc(t, "/Sim1/term0"); },
     textValue<64>(UlvixGetSyncPulseSrc)},
    {"UlvixSetSyncPulseMinDelayToStart", tRunning::acquisition,
     "Property: SyncPulseMinDelayToStart",
     [](TaskHandle t) { return UlvixSetSyncPulseMinDelayToStart(t, 0.5); },
     taskValue(UlvixGetSyncPulseMinDelayToStart)},
    {"UlvixSetSyncPulseResetDelay", tRunning::acquisition, "Property: SyncPulseResetDelay",
     [](TaskHandle t) { return UlvixSetSyncPulseResetDelay(t, 0.5); },
     taskValue(UlvixGetSyncPulseResetDelay)},
    {"UlvixSetSyncPulseTimeWhen", tRunning::acquisition, "Property: SyncPulseTimeWhen",
     [](TaskHandle t) {
       return UlvixSetSyncPulseTimeWhen(t, UlvixAbsoluteTime{{0, 0, 3600, 0}});
     },
     [](TaskHandle t) { return timeValue(UlvixGetSyncPulseTimeWhen, t); }},
    {"UlvixSetCOPulseIdleState", tRunning::pulseOutput, "Property: COPulseIdleState",
     [](TaskHandle t) { return UlvixSetCOPulseIdleState(t, "", Ulvix_Val_LevelHigh); },
     channelValue(UlvixGetCOPulseIdleState)},
    {"UlvixSetCOConstrainedGenMode", tRunning::pulseOutput, "Property: COConstrainedGenMode",
     [](TaskHandle t) {
       return UlvixSetCOConstrainedGenMode(t, "", Ulvix_Val_Generation_FixedHalfDutyCycle);
     },
     channelValue(UlvixGetCOConstrainedGenMode)},
    {"UlvixSetCOPulseFreqInitialDelay", tRunning::pulseOutput, "Property: COPulseFreqInitialDelay",
     [](TaskHandle t) { return UlvixSetCOPulseFreqInitialDelay(t, "", 0.5); },
     channelValue(UlvixGetCOPulseFreqInitialDelay)},
    {"UlvixSetCICountEdgesDir", tRunning::edgeCount, "Property: CICountEdgesDir",
     [](TaskHandle t) { return UlvixSetCICountEdgesDir(t, "", Ulvix_Val_CountingByInput); },
     channelValue(UlvixGetCICountEdgesDir)},
    {"UlvixSetCICountEdgesDigFltrEnable", tRunning::edgeCount,
     "Property: CICountEdgesDigFltrEnable",
     [](TaskHandle t) { return UlvixSetCICountEdgesDigFltrEnable(t, "", 1); },
     channelValue(UlvixGetCICountEdgesDigFltrEnable)},
    {"UlvixSetCIEncoderAInputDigFltrEnable", tRunning::encoder,
     "Property: CIEncoderAInputDigFltrEnable",
     [](TaskHandle t) { return UlvixSetCIEncoderAInputDigFltrEnable(t, "", 1); },
     channelValue(UlvixGetCIEncoderAInputDigFltrEnable)},
    {"UlvixSetDIDigFltrEnable", tRunning::digitalInput, "Property: DIDigFltrEnable",
     [](TaskHandle t) { return UlvixSetDIDigFltrEnable(t, "", 1); },
     channelValue(UlvixGetDIDigFltrEnable)},
    {"UlvixSetCOCtrTimebaseDigFltrEnable", tRunning::pulseOutput,
     "Property: COCtrTimebaseDigFltrEnable",
     [](TaskHandle t) { return UlvixSetCOCtrTimebaseDigFltrEnable(t, "", 1); },
     channelValue(UlvixGetCOCtrTimebaseDigFltrEnable)},
    {"UlvixCfgDigEdgeAdvTrig", tRunning::acquisition, "Property: AdvTrigType",
     [](TaskHandle t) { return UlvixCfgDigEdgeAdvTrig(t, "/Sim1/term0", Ulvix_Val_RisingEdge); },
     taskValue(UlvixGetAdvTrigType)},
    {"UlvixSetAIConvSrc", tRunning::acquisition, "Property: AIConvSrc",
     [](TaskHandle t) { return UlvixSetAIConvSrc(t, "/Sim1/term0"); },
     textValue<64>(UlvixGetAIConvSrc)},
    {"UlvixCfgWatchdogCOExpirStates", tRunning::watchdog, "Property: WatchdogCOExpirState",
     [](TaskHandle t) {
       // The array form of the set, with one state for one counter. The next row sets the same
       // counter singly and to Low, so between them both states and both functions are covered.
       const int32 high[] = {Ulvix_Val_High};
       return UlvixCfgWatchdogCOExpirStates(t, "Sim1/ctr2", high, 1);
     },
     counterExpirationState},
    {"UlvixSetWatchdogCOExpirState", tRunning::watchdog, "Property: WatchdogCOExpirState",
     [](TaskHandle t) { return UlvixSetWatchdogCOExpirState(t, "Sim1/ctr2", Ulvix_Val_Low); },
     counterExpirationState},
    {"UlvixSetAICoupling to AC", tRunning::acquisition, "Property: AICoupling",
     [](TaskHandle t) { return UlvixSetAICoupling(t, "", 10045); },
     channelValue(UlvixGetAICoupling)},
    {"UlvixSetAIGain", tRunning::acquisition, "Property: AIGain",
     [](TaskHandle t) { return UlvixSetAIGain(t, "", 5); }, channelValue(UlvixGetAIGain)},
    {"UlvixSetAIInputSrc", tRunning::acquisition, "Property: AIInputSrc",
     [](TaskHandle t) { return UlvixSetAIInputSrc(t, "", "Sim1/in5"); },
     [](TaskHandle t) {
       // This getter takes both a channel and a text buffer, so neither channelValue nor textValue
       // fits it.
       char source[64] = {};
       EXPECT_EQ(UlvixGetAIInputSrc(t, "", source, sizeof source), 0) << lastErrorText();
       return std::string(source);
     }},
    {"UlvixSetChanAttribute AIRawDataCompressionType", tRunning::acquisition,
     "Property: AIRawDataCompressionType",
     [](TaskHandle t) {
       // Reached through the generic Set, while the read uses the typed getter, so the row also
       // shows that both address one value.
       return UlvixSetChanAttribute(t, "", Ulvix_Attr_AIRawDataCompressionType,
                                    Ulvix_Val_Compression_LosslessPacking);
     },
     channelValue(UlvixGetAIRawDataCompressionType)},
    {"UlvixSetAOIdleOutputBehavior", tRunning::analogOutput, "Property: AOIdleOutputBehavior",
     [](TaskHandle t) { return UlvixSetAOIdleOutputBehavior(t, "", Ulvix_Val_Idle_Zero); },
     channelValue(UlvixGetAOIdleOutputBehavior)},
    {"UlvixSetAODACRngHigh", tRunning::analogOutput, "Property: AODACRngHigh",
     [](TaskHandle t) { return UlvixSetAODACRngHigh(t, "", 5); },
     channelValue(UlvixGetAODACRngHigh)},
    {"UlvixSetAODACRefSrc", tRunning::analogOutput, "Property: AODACRefSrc",
     [](TaskHandle t) { return UlvixSetAODACRefSrc(t, "", Ulvix_Val_Source_External); },
     channelValue(UlvixGetAODACRefSrc)},
    {"UlvixSetDOOutputDriveType", tRunning::digitalOutput, "Property: DOOutputDriveType",
     [](TaskHandle t) { return UlvixSetDOOutputDriveType(t, "", Ulvix_Val_Drive_OpenCollector); },
     channelValue(UlvixGetDOOutputDriveType)},
    {"UlvixSetDOLineStatesDoneState", tRunning::digitalOutput, "Property: DOLineStatesDoneState",
     [](TaskHandle t) { return UlvixSetDOLineStatesDoneState(t, "", Ulvix_Val_High); },
     channelValue(UlvixGetDOLineStatesDoneState)},
};

// A stopped task with the setting: each action that verifies refuses it with the report that
// start gives, and the value reads back as it was set.
TEST_F(RunningTask, VerifyCommitReserveAndStartRefuseAValueThatIsNotSimulatedAlike) {
  for (const tSetting& setting : unsimulatedSettings) {
    SCOPED_TRACE(setting.how);
    // Each action gets a newly prepared task, so its refusal can't come from a verification that
    // another action has already made.
    for (int32 action : {Ulvix_Val_Task_Verify, Ulvix_Val_Task_Commit, Ulvix_Val_Task_Reserve}) {
      TaskHandle task = prepared(setting.task);
      // A stopped task has to take the value, or there would be nothing to verify. ASSERT leaves
      // the whole test here, so the rows after a failing one are not run.
      ASSERT_EQ(setting.set(task), 0) << lastErrorText();
      // Read after the set, not before it: this is the unsimulated value itself, which the
      // refusals below must leave in place.
      std::string value = setting.read(task);
      EXPECT_EQ(UlvixTaskControl(task, action), -300006) << "action " << action;
      // Kept at once, because the start below fails as well and puts its own report in place of
      // this one.
      std::string report = lastErrorText();
      EXPECT_NE(report.find(setting.property), std::string::npos) << report;
      // Starting after a failed action shows that the failure leaves nothing behind that start
      // could take for a passed verification. The two reports are compared whole, not only by
      // their property line.
      EXPECT_EQ(UlvixStartTask(task), -300006);
      EXPECT_EQ(lastErrorText(), report);
      // A refusal on a stopped task is a judgement, not an undo: the value stays, so the caller
      // can read it and correct it. On a running task the set itself fails and the old value
      // stays.
      EXPECT_EQ(setting.read(task), value);
      EXPECT_EQ(clear(task), 0);
    }
  }
}

// Each set is refused at once as not simulated, naming the setting and the value, and leaves the
// task running with the value it had, as a start would have refused it.
TEST_F(RunningTask, RefusesAValueThatIsNotSimulatedAndRunsOnWithTheOldOne) {
  for (const tSetting& setting : unsimulatedSettings) {
    SCOPED_TRACE(setting.how);
    TaskHandle task = running(setting.task);
    // Taken from the running task before the set. In this test the value must come back unchanged,
    // where the stopped task keeps the new one.
    std::string before = setting.read(task);
    // The very call that a stopped task accepts. It fails here because the task already runs, so
    // there is no later verification that could refuse it.
    EXPECT_EQ(setting.set(task), -300006);
    std::string report = lastErrorText();
    EXPECT_NE(report.find(setting.property), std::string::npos) << report;
    EXPECT_NE(report.find("Value Given:"), std::string::npos) << report;
    EXPECT_NE(report.find("Use Instead: "), std::string::npos) << report;
    EXPECT_EQ(setting.read(task), before) << "the refused value is not kept";
    // A refused set must not disturb the run, so the task is probed with its own kind of transfer,
    // or with the done flag where it has none.
    EXPECT_EQ(goesOn(task, setting.task), 0) << lastErrorText();
    EXPECT_EQ(clear(task), 0);
  }
}

// Stands in as a callback with the library's calling convention. It is registered only on tasks
// whose verification is expected to fail, so nothing depends on what it does.
int32 ULVIX_CDECL ignoreSamples(TaskHandle, int32, uInt32, void*) {
  return 0;
}

// Asks for an event every 10 samples. The registration itself answers 0 on a stopped task on
// demand; the mismatch with the timing comes to light at the next verification, as -300027.
int32 registerEveryTen(TaskHandle task) {
  return UlvixRegisterEveryNSamplesEvent(task, 1, 10, 0, ignoreSamples, nullptr);
}

// What start refuses, verify, commit and reserve refuse with the same code and report: a setting
// that is not simulated, and an event that the task's timing never fires, given before or after
// the task was verified.
TEST_F(RunningTask, EachActionThatVerifiesRefusesWhatStartRefuses) {
  // Each case carries its own code, since the two kinds of refusal differ: -300006 for a value
  // that is not simulated, -300027 for the event.
  const struct {
    const char* what;
    std::function<int32(TaskHandle)> give;
    int32 code;
  } refused[] = {
      {"a digital-edge start trigger",
       [](TaskHandle t) {
         return UlvixCfgDigEdgeStartTrig(t, "/Sim1/term0", Ulvix_Val_RisingEdge);
       },
       -300006},
      {"the lowpass filter on", [](TaskHandle t) { return UlvixSetAILowpassEnable(t, "", 1); },
       -300006},
      {"an every-N-samples event on demand", registerEveryTen, -300027},
      {"an every-N-samples event on demand, after a verify",
       [](TaskHandle t) {
         // A failing first verification is handed back in place of the registration's code, so the
         // ASSERT on give stops the case instead of testing an event on a task that never passed.
         // With a pass, the registration has to void that result.
         int32 verified = UlvixTaskControl(t, Ulvix_Val_Task_Verify);
         return verified ? verified : registerEveryTen(t);
       },
       -300027},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    for (int32 action : {Ulvix_Val_Task_Verify, Ulvix_Val_Task_Commit, Ulvix_Val_Task_Reserve}) {
      // No timing is configured, so the task is on demand, which the event cases need: on the
      // clocked task of prepared the samples would come by a clock.
      TaskHandle task = inputTask("Sim1/in0");
      ASSERT_EQ(c.give(task), 0) << lastErrorText();
      EXPECT_EQ(UlvixTaskControl(task, action), c.code) << "action " << action;
      std::string report = lastErrorText();
      EXPECT_EQ(UlvixStartTask(task), c.code);
      EXPECT_EQ(lastErrorText(), report);
      EXPECT_EQ(clear(task), 0);
    }
  }
}

// Every way of changing a setting, those that take no task lock among them, makes a task that
// passed verification judge its settings again: the next verification refuses what the change
// gave, naming it.
TEST_F(RunningTask, AChangeAfterAVerificationIsJudgedByTheNext) {
  // Like tSetting, but with the code that the next verification must give and without a read, as
  // this test doesn't look at the value.
  struct tChange {
    const char* how;
    tRunning task;
    const char* property;
    std::function<int32(TaskHandle)> change;
    int32 code;
  };
  // A vector, so that the rows of the shared table can be added to the two cases that belong to
  // this test alone.
  std::vector<tChange> changes = {
      // Refused where it is set on a clocked acquisition, so set while the task is on demand.
      {"UlvixCfgInputBuffer of no samples", tRunning::acquisition, "Property: BufInputBufSize",
       [](TaskHandle t) {
         // The steps go on only while the code is 0, so the first failure is the one returned.
         // Once back on the sample clock the task holds a buffer of no samples, and the
         // verification answers -300005.
         int32 code = UlvixSetSampTimingType(t, Ulvix_Val_Timing_OnDemand);
         if (!code) code = UlvixCfgInputBuffer(t, 0);
         return code ? code : UlvixSetSampTimingType(t, Ulvix_Val_Timing_SampleClock);
       },
       -300005},
      {"an every-N-samples event on demand", tRunning::analogOutput, "", registerEveryTen, -300027},
  };
  // The shared rows differ from the first two cases in their code: each of them is a value that is
  // not simulated. The texts are pointers to literals, so copying a row leaves nothing to free.
  for (const tSetting& setting : unsimulatedSettings)
    changes.push_back({setting.how, setting.task, setting.property, setting.set, -300006});
  for (const tChange& c : changes) {
    SCOPED_TRACE(c.how);
    TaskHandle task = prepared(c.task);
    // This pass is the point of the test. It shows that the task was good before the change, and
    // it gives the library a result that it could wrongly reuse for the second verification.
    ASSERT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), 0) << lastErrorText();
    ASSERT_EQ(c.change(task), 0) << lastErrorText();
    // If a change failed to mark the task as changed, this call would repeat the earlier pass and
    // answer 0.
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), c.code);
    EXPECT_NE(lastErrorText().find(c.property), std::string::npos) << lastErrorText();
    EXPECT_EQ(clear(task), 0);
  }
}

// A task runs by its first device's timing: a later device's that differs, as a text of the
// task can give it, is refused as not simulated, naming it.
TEST_F(RunningTask, ALaterDevicesTimingThatDiffersFromTheFirstsIsRefused) {
  // Both devices are given one timing by the call below. The difference is made in the text form
  // of the task, where each device has a timing section of its own.
  TaskHandle task = inputTask("Sim1/in0, Sim2/in0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100), 0);
  std::string text = testing_support::serialised(task);
  size_t sim2 = text.find("[timing \"Sim2\"]");
  // The search begins at Sim2's section, so it passes over the equal line of Sim1. If the section
  // isn't there, sim2 is npos and this search gives npos too, so the one assertion below catches
  // both.
  size_t rate = text.find("0x1344 = set 1000", sim2);
  ASSERT_NE(rate, std::string::npos) << text;
  TaskHandle copy = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(text.c_str(), 0, "", &copy), 0) << lastErrorText();
  adopt(copy);
  // The control: the text unchanged makes a task that starts, so the later refusal comes from the
  // edited rate and not from the way through the text.
  EXPECT_EQ(UlvixStartTask(copy), 0) << "alike, the devices agree: " << lastErrorText();
  // Stopped before the second copy is made, as both copies use the same inputs of the same
  // devices.
  EXPECT_EQ(UlvixStopTask(copy), 0);
  // 17 is the length of "0x1344 = set 1000": 9 characters up to the value's "set", 4 for "set "
  // and 4 for the digits. The new text is one shorter, which replace allows. Sim1 keeps 1000, so
  // the devices now disagree.
  text.replace(rate, 17, "0x1344 = set 500");
  // The handle is written over, which loses nothing, as the first copy has already been passed to
  // adopt.
  ASSERT_EQ(UlvixInternalCreateTaskFromString(text.c_str(), 0, "", &copy), 0) << lastErrorText();
  adopt(copy);
  EXPECT_EQ(UlvixTaskControl(copy, Ulvix_Val_Task_Verify), -300006);
  std::string report = lastErrorText();
  // The line's end is part of the search, so the name must match in full, and in the next check
  // 500 can't be satisfied by a longer number such as 5000.
  EXPECT_NE(report.find("Property: SampClkRate\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Value Given: 500\n"), std::string::npos) << report;
  EXPECT_EQ(UlvixStartTask(copy), -300006);
}

// Each device keeps its own conversion clock: a later device's from a terminal is refused as the
// first device's is, set while the task runs or held when it verifies.
TEST_F(RunningTask, ALaterDevicesConversionClockFromATerminalIsRefused) {
  TaskHandle task = inputTask("Sim1/in0, Sim2/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                  1000),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  // The Ex form names the device whose clock is set. Sim1's stays as it was, so the refusal shows
  // that a running task checks more than its first device.
  EXPECT_EQ(UlvixSetAIConvSrcEx(task, "Sim2", "/Sim2/term0"), -300006);
  EXPECT_NE(lastErrorText().find("Property: AIConvSrc\n"), std::string::npos) << lastErrorText();
  ASSERT_EQ(UlvixStopTask(task), 0);
  // Once stopped, the task takes the same value, and the judgement moves to the verification
  // below.
  ASSERT_EQ(UlvixSetAIConvSrcEx(task, "Sim2", "/Sim2/term0"), 0) << lastErrorText();
  EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), -300006);
  EXPECT_NE(lastErrorText().find("Property: AIConvSrc\n"), std::string::npos) << lastErrorText();
  // With Sim2's source changed again the same task starts, so the terminal was what had been
  // refused.
  ASSERT_EQ(UlvixSetAIConvSrcEx(task, "Sim2", ""), 0) << lastErrorText();
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
}

// A device's delay from the sample clock is its own: a later device's is judged as the first
// device's is, as none would leave a device's inputs converting at the clock's ticks.
TEST_F(RunningTask, ALaterDevicesDelayFromTheSampleClockIsRefused) {
  TaskHandle task = inputTask("Sim1/in0, Sim2/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                                  1000),
            0);
  // The delay is given to Sim2 alone; judging just the first device would let the task verify.
  ASSERT_EQ(UlvixSetDelayFromSampClkDelayEx(task, "Sim2", 1e-6), 0) << lastErrorText();
  EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), -300006);
  EXPECT_NE(lastErrorText().find("Property: DelayFromSampClkDelay\n"), std::string::npos)
      << lastErrorText();
  EXPECT_EQ(UlvixStartTask(task), -300006);
  // Setting the delay back to 0 on the same task is enough for it to start, so the two refusals
  // left no lasting mark on it.
  ASSERT_EQ(UlvixSetDelayFromSampClkDelayEx(task, "Sim2", 0), 0) << lastErrorText();
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
}

// The settings whose ideal effect the simulator already gives are taken: a timebase or a
// reference clock for a sample clock that is exact; a conversion clock's rate, timebase, edge,
// filter and synchronisation, as the inputs convert together at each tick; a filter of the
// sample clock or of a trigger, which the task's own clock and the triggers refused leave no
// signal to filter; and a measurement method or time of an exact frequency. The task starts,
// and reads what it reads without them.
TEST_F(RunningTask, ASettingWhoseIdealEffectIsGivenIsTakenAndChangesNothing) {
  // Holds no read and no code: a setting in this table must be accepted, must verify and must
  // leave the samples as they were.
  const struct {
    const char* how;
    std::function<int32(TaskHandle)> set;
  } taken[] = {
      {"UlvixSetMasterTimebaseRate",
       [](TaskHandle t) { return UlvixSetMasterTimebaseRate(t, 1e7); }},
      {"UlvixSetMasterTimebaseSrc",
       [](TaskHandle t) { return UlvixSetMasterTimebaseSrc(t, "/Sim1/term1"); }},
      {"UlvixSetRefClkRate", [](TaskHandle t) { return UlvixSetRefClkRate(t, 1e7); }},
      {"UlvixSetRefClkSrc", [](TaskHandle t) { return UlvixSetRefClkSrc(t, "/Sim1/term2"); }},
      {"UlvixSetSampClkTimebaseRate",
       [](TaskHandle t) { return UlvixSetSampClkTimebaseRate(t, 1e6); }},
      {"UlvixSetSampClkTimebaseSrc",
       [](TaskHandle t) { return UlvixSetSampClkTimebaseSrc(t, "/Sim1/term3"); }},
      {"UlvixSetSampClkTimebaseActiveEdge",
       [](TaskHandle t) { return UlvixSetSampClkTimebaseActiveEdge(t, Ulvix_Val_FallingEdge); }},
      {"UlvixSetSampClkTimebaseMasterTimebaseDiv",
       [](TaskHandle t) { return UlvixSetSampClkTimebaseMasterTimebaseDiv(t, 4); }},
      {"UlvixSetAIConvRate", [](TaskHandle t) { return UlvixSetAIConvRate(t, 5000); }},
      {"UlvixSetAIConvTimebaseDiv", [](TaskHandle t) { return UlvixSetAIConvTimebaseDiv(t, 7); }},
      {"UlvixSetAIConvActiveEdge",
       [](TaskHandle t) { return UlvixSetAIConvActiveEdge(t, Ulvix_Val_FallingEdge); }},
      {"UlvixSetAIConvDigFltrEnable",
       [](TaskHandle t) { return UlvixSetAIConvDigFltrEnable(t, 1); }},
      {"UlvixSetAIConvDigSyncEnable",
       [](TaskHandle t) { return UlvixSetAIConvDigSyncEnable(t, 1); }},
      {"UlvixSetSampClkDigFltrEnable",
       [](TaskHandle t) { return UlvixSetSampClkDigFltrEnable(t, 1); }},
      {"UlvixSetDigEdgeStartTrigDigFltrEnable",
       [](TaskHandle t) { return UlvixSetDigEdgeStartTrigDigFltrEnable(t, 1); }},
      {"UlvixSetAnlgEdgeRefTrigDigFltrEnable",
       [](TaskHandle t) { return UlvixSetAnlgEdgeRefTrigDigFltrEnable(t, 1); }},
      {"UlvixSetDigLvlPauseTrigDigFltrEnable",
       [](TaskHandle t) { return UlvixSetDigLvlPauseTrigDigFltrEnable(t, 1); }},
      {"UlvixSetAIDigFltrOrder, with the filter off",
       [](TaskHandle t) { return UlvixSetAIDigFltrOrder(t, "", 4); }},
      {"UlvixSetAICoupling to DC",
       [](TaskHandle t) { return UlvixSetAICoupling(t, "", Ulvix_Val_Coupling_DC); }},
      {"UlvixSetAIInputSrc to the channel's own terminal",
       [](TaskHandle t) { return UlvixSetAIInputSrc(t, "", "Terminal"); }},
      {"UlvixSetAIImpedance", [](TaskHandle t) { return UlvixSetAIImpedance(t, "", 50); }},
      {"UlvixSetAIAutoZeroMode",
       [](TaskHandle t) { return UlvixSetAIAutoZeroMode(t, "", Ulvix_Val_AutoZero_EverySample); }},
      {"UlvixSetAIChopEnable", [](TaskHandle t) { return UlvixSetAIChopEnable(t, "", 1); }},
      {"UlvixSetChanAttribute AIDataXferMech",
       [](TaskHandle t) {
         // The generic Set again, here for a value that is taken, so the generic way is shown to
         // accept as well as to refuse.
         return UlvixSetChanAttribute(t, "", Ulvix_Attr_AIDataXferMech,
                                      Ulvix_Val_Transfer_Interrupts);
       }},
      {"UlvixSetAIUsbXferReqSize",
       [](TaskHandle t) { return UlvixSetAIUsbXferReqSize(t, "", 4096); }},
      {"UlvixSetAILossyLSBRemovalCompressedSampSize, with compression off",
       [](TaskHandle t) { return UlvixSetAILossyLSBRemovalCompressedSampSize(t, "", 12); }},
      {"UlvixSetAIOpenChanDetectEnable",
       [](TaskHandle t) { return UlvixSetAIOpenChanDetectEnable(t, "", 1); }},
      {"UlvixSetAIExcitSense",
       [](TaskHandle t) { return UlvixSetAIExcitSense(t, "", Ulvix_Val_Sense_Remote); }},
      {"UlvixSetAIExcitIdleOutputBehavior",
       [](TaskHandle t) { return UlvixSetAIExcitIdleOutputBehavior(t, "", Ulvix_Val_Idle_Hold); }},
      {"UlvixSetAISensorPowerCfg",
       [](TaskHandle t) { return UlvixSetAISensorPowerCfg(t, "", Ulvix_Val_SensorPower_On); }},
      {"UlvixSetAIDigFltrType, with the filter off",
       [](TaskHandle t) { return UlvixSetAIDigFltrType(t, "", Ulvix_Val_Filter_Notch); }},
      {"UlvixSetAIFilterResponse, with the filter off",
       [](TaskHandle t) { return UlvixSetAIFilterResponse(t, "", Ulvix_Val_Response_Sharp); }},
      {"UlvixSetAILowpassSwitchCapClkSrc, with the filter off",
       [](TaskHandle t) {
         // A choice that bears on the filter has no effect while the filter is off. Turning the
         // filter on is refused by the first table.
         return UlvixSetAILowpassSwitchCapClkSrc(t, "", Ulvix_Val_Source_External);
       }},
      {"UlvixSetAIChanCalScaleType, with the calibration off",
       [](TaskHandle t) { return UlvixSetAIChanCalScaleType(t, "", Ulvix_Val_TableScaling); }},
      {"UlvixSetAIConvTimebaseSrc",
       [](TaskHandle t) { return UlvixSetAIConvTimebaseSrc(t, Ulvix_Val_Timebase_Master); }},
      {"UlvixSetSampClkOverrunBehavior",
       [](TaskHandle t) { return UlvixSetSampClkOverrunBehavior(t, Ulvix_Val_Overrun_Ignore); }},
      {"UlvixSetDelayFromSampClkDelayUnits, with no delay",
       [](TaskHandle t) {
         return UlvixSetDelayFromSampClkDelayUnits(t, Ulvix_Val_SampleClockPeriods);
       }},
      {"UlvixSetChanSyncUnlockBehavior",
       [](TaskHandle t) { return UlvixSetChanSyncUnlockBehavior(t, "", Ulvix_Val_Unlock_Ignore); }},
      {"UlvixSetReadWaitMode",
       [](TaskHandle t) { return UlvixSetReadWaitMode(t, Ulvix_Val_Wait_Poll); }},
  };
  // Two channels, so that a skew between them would show.
  auto samples = [](TaskHandle task) {
    // 2 channels of 20 samples, grouped by channel: in0 fills places 0 to 19 and in1 places 20 to
    // 39. The task has not been started, so the read has to start it; at 10,000 samples a second
    // the 20 are there after 2 ms.
    std::vector<float64> values(40);
    int32 read = 0;
    EXPECT_EQ(UlvixReadAnalogF64(task, 20, 10, Ulvix_Val_GroupByChannel, values.data(), 40, &read,
                                 nullptr),
              0)
        << lastErrorText();
    return values;
  };
  // Captures this to reach the fixture's inputTask. It returns a new task with the same finite
  // clock for the baseline and for each setting, so the runs differ in the setting alone.
  auto clocked = [this] {
    TaskHandle task = inputTask("Sim1/in0:1");
    EXPECT_EQ(
        UlvixCfgSampClkTiming(task, "", 10000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 20),
        0);
    return task;
  };
  // The samples without any of the settings. The comparison further down is exact, with no
  // tolerance, so it relies on the simulated inputs giving the same values from each task's start.
  const std::vector<float64> plain = samples(clocked());
  for (const auto& setting : taken) {
    SCOPED_TRACE(setting.how);
    TaskHandle task = clocked();
    ASSERT_EQ(setting.set(task), 0) << lastErrorText();
    // Verified on its own first, so a setting that is refused shows up as that and not as a failed
    // read.
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), 0) << lastErrorText();
    EXPECT_EQ(samples(task), plain);
  }
  // ctr0 sees 1000 pulses a second, whatever the method and time of the measurement.
  for (int32 method :
       {Ulvix_Val_OneCounter, Ulvix_Val_TwoCountersFast, Ulvix_Val_TwoCountersWide}) {
    TaskHandle task = newTask();
    // The expected 1000 Hz lies well inside the range of 1 to 10,000 Hz that the channel is given,
    // so the method is the only thing that varies from one pass to the next.
    ASSERT_EQ(UlvixCreateCIFreqChan(task, "Sim1/ctr0", "", 1, 1e4, Ulvix_Val_Hertz,
                                    Ulvix_Val_RisingEdge, method, 0.25, 16, nullptr),
              0)
        << lastErrorText();
    float64 frequency = 0;
    ASSERT_EQ(UlvixReadCounterScalarF64(task, 10, &frequency, nullptr), 0) << lastErrorText();
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so a result rounded
    // to some counter's timebase would fail here.
    EXPECT_DOUBLE_EQ(frequency, 1000) << method;
  }
}

// What takes effect while the task runs is taken then; a simulated value of a setting that
// changes only at the next start is refused as any change of a running task is, and so is a
// reset, which would bring back a simulated default.
TEST_F(RunningTask, TakesWhatTakesEffectNowAndRefusesTheRestAsAChangeOfARunningTask) {
  TaskHandle task = running(tRunning::acquisition);
  // With logging off the call is taken although the task runs, and the path is read back below to
  // show that it was stored and not just ignored.
  EXPECT_EQ(UlvixConfigureLogging(task, "run.log", Ulvix_Val_LogOff, "", Ulvix_Val_LogCreate), 0)
      << lastErrorText();
  char path[16] = {};
  EXPECT_EQ(UlvixGetLoggingFilePath(task, path, sizeof path), 0);
  EXPECT_STREQ(path, "run.log");
  // An offset of 0 is simulated and taken at once, while the first table's offset of 3 is refused.
  EXPECT_EQ(UlvixSetReadOffset(task, 0), 0) << lastErrorText();
  // The code tells the two refusals apart. Turning the trigger off is simulated, so the running
  // task answers -200557; a digital edge for the same attribute answers -300006.
  EXPECT_EQ(UlvixSetStartTrigType(task, Ulvix_Val_Trigger_Off), -200557);
  EXPECT_EQ(UlvixSetAIMax(task, "", 5), -200557);
  // The filter is off already, so the reset would change nothing, and it is refused all the same.
  EXPECT_EQ(UlvixResetAILowpassEnable(task, ""), -200557);
  EXPECT_EQ(goesOn(task, tRunning::acquisition), 0) << lastErrorText();
}

// A running acquisition whose settings differ from their defaults: in27, a +4 V level, on -2 V
// to 2 V, a continuous 2 kHz clock, a buffer of 20,000 samples and a start at a time.
class RunningOnItsOwnSettings : public RunningTask {
 protected:
  // Unlike running, which uses the plain acquisition, this one holds values that a reset would
  // visibly change: a maximum of 2 and not 10, a rate of 2000 and not 1000, a continuous and not a
  // finite mode.
  TaskHandle started() {
    TaskHandle task = inputTask("Sim1/in27", -2, 2);
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "", 2000, Ulvix_Val_RisingEdge,
                                    Ulvix_Val_ContinuousSamples, 1000),
              0);
    // Set after the clock, whose call gives 1000 as its own sample count. 20,000 samples are 10 s
    // of data at 2 kHz, so the short reads in the tests come nowhere near filling the buffer.
    EXPECT_EQ(UlvixCfgInputBuffer(task, 20000), 0);
    EXPECT_EQ(UlvixCfgTimeStartTrig(task, UlvixAbsoluteTime{}, Ulvix_Val_Timescale_Host), 0);
    EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    return task;
  }
  // Reads one sample of the running task, waiting up to the 10-second timeout for it.
  static float64 sample(TaskHandle task) {
    float64 value = 0;
    EXPECT_EQ(UlvixReadAnalogScalarF64(task, 10, &value, nullptr), 0) << lastErrorText();
    return value;
  }
};

// The settings that each read, write and wait for a tick reads as it stands are taken while the
// task runs, by a Set or a Reset, and read back; a buffer size stays the run's, and a Set of the
// size it holds is refused too, as the task is asked before the value is compared (a timing Set
// compares first, and leaves an equal value alone). The acquisition runs on, its reads waiting
// for their samples as before.
TEST_F(RunningOnItsOwnSettings, TakesTheSettingsThatEachCallReadsAndRefusesTheBufferSize) {
  // Each row says what the set answers and what the setting reads afterwards, so changes that are
  // taken and changes that are refused go through the same loop.
  const struct {
    const char* how;
    std::function<int32(TaskHandle)> set;
    int32 answer;
    tRead read;
    std::string value;  // what the setting reads afterwards; empty: what it read before
  } changes[] = {
      {"UlvixSetReadWaitMode Poll",
       [](TaskHandle t) { return UlvixSetReadWaitMode(t, Ulvix_Val_Wait_Poll); }, 0,
       taskValue(UlvixGetReadWaitMode), std::to_string(Ulvix_Val_Wait_Poll)},
      {"UlvixSetReadWaitMode Sleep",
       [](TaskHandle t) { return UlvixSetReadWaitMode(t, Ulvix_Val_Wait_Sleep); }, 0,
       taskValue(UlvixGetReadWaitMode), std::to_string(Ulvix_Val_Wait_Sleep)},
      {"UlvixResetReadWaitMode",
       [](TaskHandle t) {
         // The mode is moved away from its default first, or the reset would have nothing to bring
         // back. Only the reset's code is returned; the set is checked here.
         EXPECT_EQ(UlvixSetReadWaitMode(t, Ulvix_Val_Wait_Poll), 0) << lastErrorText();
         return UlvixResetReadWaitMode(t);
       },
       0, taskValue(UlvixGetReadWaitMode), std::to_string(Ulvix_Val_Wait_Block)},
      {"UlvixSetReadSleepTime", [](TaskHandle t) { return UlvixSetReadSleepTime(t, 0.002); }, 0,
       taskValue(UlvixGetReadSleepTime), std::to_string(0.002)},
      {"UlvixSetReadOverWrite Keep",
       [](TaskHandle t) { return UlvixSetReadOverWrite(t, Ulvix_Val_Unread_Keep); }, 0,
       taskValue(UlvixGetReadOverWrite), std::to_string(Ulvix_Val_Unread_Keep)},
      {"UlvixSetRealTimeWaitForNextSampClkWaitMode",
       [](TaskHandle t) {
         return UlvixSetRealTimeWaitForNextSampClkWaitMode(t, Ulvix_Val_Wait_Poll);
       },
       0, taskValue(UlvixGetRealTimeWaitForNextSampClkWaitMode),
       std::to_string(Ulvix_Val_Wait_Poll)},
      {"UlvixSetWriteWaitMode",
       [](TaskHandle t) { return UlvixSetWriteWaitMode(t, Ulvix_Val_Wait_Yield); }, 0,
       taskValue(UlvixGetWriteWaitMode), std::to_string(Ulvix_Val_Wait_Yield)},
      {"UlvixSetWriteSleepTime", [](TaskHandle t) { return UlvixSetWriteSleepTime(t, 0.005); }, 0,
       taskValue(UlvixGetWriteSleepTime), std::to_string(0.005)},
      {"UlvixSetWriteRegenMode Allow",
       [](TaskHandle t) { return UlvixSetWriteRegenMode(t, Ulvix_Val_Regen_Allow); }, 0,
       taskValue(UlvixGetWriteRegenMode), std::to_string(Ulvix_Val_Regen_Allow)},
      {"UlvixSetReadOverWrite Overwrite, which is not simulated",
       [](TaskHandle t) { return UlvixSetReadOverWrite(t, Ulvix_Val_Unread_Overwrite); }, -300006,
       taskValue(UlvixGetReadOverWrite), ""},
      {"UlvixSetBufInputBufSize", [](TaskHandle t) { return UlvixSetBufInputBufSize(t, 40000); },
       -200557, taskValue(UlvixGetBufInputBufSize), ""},
      {"UlvixSetBufInputBufSize of the size it holds",
       [](TaskHandle t) { return UlvixSetBufInputBufSize(t, 20000); }, -200557,
       taskValue(UlvixGetBufInputBufSize), ""},
      {"UlvixSetSampClkRate of the rate it runs at, which a timing Set leaves alone",
       [](TaskHandle t) { return UlvixSetSampClkRate(t, 2000); }, 0, taskValue(UlvixGetSampClkRate),
       ""},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.how);
    // A new run for each row, so a wait mode or sleep time from one row doesn't reach the next.
    TaskHandle task = started();
    std::string before = change.read(task);
    EXPECT_EQ(change.set(task), change.answer) << lastErrorText();
    // Refused rows, and the rate that is set to the value it has, expect the value read before.
    // For the taken rows the text is built by the same std::to_string as the read, so 0.002 is
    // compared as 0.002000 on both sides.
    EXPECT_EQ(change.read(task), change.value.empty() ? before : change.value);
    // 200 samples take 0.1 s at 2 kHz, so the read usually has to wait for some of them, and that
    // wait is what the changed modes and sleep times bear on.
    std::vector<float64> values(200);
    int32 read = 0;
    EXPECT_EQ(UlvixReadAnalogF64(task, 200, 10, Ulvix_Val_GroupByChannel, values.data(), 200, &read,
                                 nullptr),
              0)
        << lastErrorText();
    EXPECT_EQ(read, 200);
    EXPECT_EQ(clear(task), 0);
  }
}

// The lines of a report that say what was refused, without the function's own.
std::string refusal(const std::string& report) {
  // The three kinds of line kept here are what a Set and a Reset of one setting must have in
  // common. Other lines are dropped, a "Value Given:" line among them, so the two may differ
  // there.
  std::string kept;
  for (size_t at = 0, end = 0; at < report.size(); at = end + 1) {
    // A last line without an end gives npos, which min cuts to the report's size. For "A\nB" the
    // lines end at 1 and 3, and the next start, 4, ends the loop. A report that ends in a line
    // break gives no empty line, and an empty report gives an empty result.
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
  // The literal here must be the setting's real default, or the Set and the Reset would ask for
  // different things and their answers could not be expected to agree.
  std::function<int32(TaskHandle)> setDefault;
  // One answer for both calls, since the reset must follow the Set; 0 means that both are taken at
  // once.
  int32 answer;
  tRead read;
};

// The rows mix typed and generic resets over channel, timing, buffer, trigger and read settings. A
// typed reset that takes the task alone, such as UlvixResetSampClkRate, already fits the field and
// needs no lambda.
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
    // Read before both calls, so the check at the end covers the refused Set as well as the
    // refused Reset.
    std::string before = r.read(task);
    EXPECT_EQ(r.setDefault(task), r.answer);
    // Saved before the reset runs, as its failure brings a report of its own. For a row that is
    // taken there is no refusal to read, so the text is left empty.
    std::string setReport = r.answer ? refusal(lastErrorText()) : "";
    EXPECT_EQ(r.reset(task), r.answer);
    if (r.answer) {
      EXPECT_EQ(refusal(lastErrorText()), setReport);
      // For AIMax this means that 2 is still read and not the default 10, which the task's samples
      // are not taken on.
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
  // Refused because the task runs. Were the default taken here, the channel would report 10 while
  // the run still clipped at 2.
  EXPECT_EQ(UlvixResetAIMax(task, ""), -200557);
  EXPECT_EQ(channelValue(UlvixGetAIMax)(task), std::to_string(2.0));
  EXPECT_NEAR(sample(task), 2.0, 1e-3) << "the +4 V level, clipped to the range in force";
  // Stopping lifts the refusal: the same reset is accepted on the next line, and the start after
  // it brings the new range into force.
  ASSERT_EQ(UlvixStopTask(task), 0);
  ASSERT_EQ(UlvixResetAIMax(task, ""), 0) << lastErrorText();
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(channelValue(UlvixGetAIMax)(task), std::to_string(10.0));
  // The maximum is now 10 and the minimum is still the -2 that the task was given, so the 4 V
  // level lies inside the range and is no longer clipped to 2.
  EXPECT_NEAR(sample(task), 4.0, 1e-3);
}

}  // namespace
