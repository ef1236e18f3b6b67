// The settings that the simulator keeps but simulates only for some of their values, and the one
// judgement of each: start and the transfers judge the values that a task holds, and a change of
// a running task is judged before it stands, so that no value is taken and then ignored. A task
// keeps the verdict that a place's settings passed until one of its settings changes.
#include "simulated.h"

#include <initializer_list>
#include <span>

#include "analog.h"
#include "attributeform.h"
#include "counters.h"
#include "qo/codes.h"
#include "terminals.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "simulated";

// A setting being judged: its value, in `setting`, and the task it belongs to, whose other
// settings some judgements depend on; of a channel's setting, also the channel.
struct tJudged {
  tTaskBody& body;
  tChannel* channel;
  tAttributeBase& setting;
  tStatus2& status;

  template <class A>
  const typename A::tValue& value() const {
    static const typename A::tValue none{};
    auto* typed = static_cast<A*>(setting.dynamicCast(A::classID));
    return typed ? typed->coercedValue : none;
  }
  int32 timing(int32 id) const { return body.timing.get<tAttributeI32>(id, status); }
  bool clocked() const { return isClockedTiming(timing(Ulvix_Attr_SampTimingType)); }
  int32 pulses() const {
    return channel ? channel->attributes.get<tAttributeI32>(Ulvix_Attr_COOutputType, status) : 0;
  }
};

// One setting, what a caller can use in its place, whether a value of it is simulated and, of a
// channel's, the kinds of channel that have it (bit k for tChannelKind k).
struct tUnsimulated {
  int32 id;
  const char* instead;
  bool (*simulated)(const tJudged& judged);
  uInt32 kinds = ~0u;
};

constexpr uInt32 kindsOf(std::initializer_list<tChannelKind> kinds) {
  uInt32 bits = 0;
  for (tChannelKind kind : kinds) bits |= 1u << static_cast<uInt32>(kind);
  return bits;
}
constexpr uInt32 kAnalogInput = kindsOf({tChannelKind::analogInput});
constexpr uInt32 kAnalogOutput = kindsOf({tChannelKind::analogOutput});
constexpr uInt32 kDigitalInput = kindsOf({tChannelKind::digitalInput});
constexpr uInt32 kDigitalOutput = kindsOf({tChannelKind::digitalOutput});
constexpr uInt32 kCounterInput = kindsOf({tChannelKind::counterInput});
constexpr uInt32 kCounterOutput = kindsOf({tChannelKind::counterOutput});

// Stands for the attribute of a channel's units when its measurement is a sensor's (analog.h).
constexpr int32 kSensorUnits = 0;

template <class A>
bool isZero(const tJudged& judged) {
  return judged.value<A>() == 0;
}

template <class A>
bool isOne(const tJudged& judged) {
  return judged.value<A>() == 1;
}

// Whether an enumeration holds the one value that the simulator applies.
template <int32 value>
bool is(const tJudged& judged) {
  return judged.value<tAttributeI32>() == value;
}

bool isEmpty(const tJudged& judged) {
  return judged.value<tAttributeString>().empty();
}

// A counter output's pulses begin at the start: an initial delay of the kind of pulses that the
// channel generates is simulated only as 0.
template <class A, int32 pulses>
bool noInitialDelay(const tJudged& judged) {
  return judged.value<A>() == 0 || judged.pulses() != pulses;
}

// The edges at a counter, its input's or its timebase's, are those of clean pulses: none of its
// filters is simulated.
constexpr tUnsimulated counterFilter(int32 id, uInt32 kinds = kCounterInput) {
  return {id, "0: the simulated pulses are clean, and the counters filter none of them",
          isZero<tAttributeU32>, kinds};
}

// A counter counts the ticks of its device's timebases; those of another terminal are not
// simulated.
bool isTimebaseOrEmpty(const tJudged& judged) {
  const auto& terminal = judged.value<tAttributeString>();
  float64 rate = 0;
  return terminal.empty() ||
         (judged.channel && timebaseRateOf(judged.channel->physical.device, terminal, rate));
}
constexpr tUnsimulated counterTimebase(int32 id, uInt32 kinds) {
  return {id, "an empty source, or one of the device's timebases, such as /Sim1/20MHzTimebase",
          isTimebaseOrEmpty, kinds};
}

bool sourceIsSimulated(const tCaseInsensitiveBasicString& source) {
  return source.empty() || namesOnboardClock(source);
}

// A counter input sees pulses at the terminals of its measurement that name the output of
// another counter of its device (counters.h).
bool isWiredInput(const tJudged& judged) {
  return !judged.channel || isWiredInputTerminal(*judged.channel, judged.setting, judged.status);
}
constexpr tUnsimulated counterInputTerminal(int32 id) {
  return {id,
          "the output of another counter of the device, such as /Sim1/Ctr1InternalOutput, the "
          "next counter's by default; the two terminals of an encoder or of two edges name one",
          isWiredInput, kCounterInput};
}

// A counter output drives its own output, which the counter before it sees at its input.
bool drivesItsOwnOutput(const tJudged& judged) {
  const auto& terminal = judged.value<tAttributeString>();
  uInt32 counter = 0;
  return terminal.empty() || !judged.channel ||
         (counterOutputOf(judged.channel->physical.device, terminal, counter) &&
          counter == judged.channel->physical.index);
}

// A clocked digital or counter output is not simulated, nor is a timing other than the sample
// clock or on demand.
bool timingTypeSimulated(const tJudged& judged) {
  int32 type = judged.value<tAttributeI32>();
  if (!isClockedTiming(type)) return type == Ulvix_Val_Timing_OnDemand;
  const tTaskBody& body = judged.body;
  return !(body.isOutput() && (body.isDigital() || body.isCounter()));
}

// A clock's first tick comes when the task starts: a first sample clock at a time, or at an
// offset from the start, is kept but not simulated.
bool firstClockAtStart(const tJudged& judged) {
  const tSSTimeAbsolute& when = judged.value<tAttributeTime>();
  return !judged.clocked() || !(when.word[0] | when.word[1] | when.word[2] | when.word[3]);
}

// The converters' own range and reference, 10 V.
bool isTen(const tJudged& judged) {
  return judged.value<tAttributeF64>() == 10;
}

// Channel settings that would change the samples and that the simulated channels do not
// apply, each with the value that leaves the samples as they are.
constexpr tUnsimulated channelSettings[] = {
    {Ulvix_Attr_AILowpassEnable, "0: the simulated inputs have no lowpass filter",
     isZero<tAttributeU32>, kAnalogInput},
    {Ulvix_Attr_AIDigFltrEnable, "0: the simulated inputs have no digital filter",
     isZero<tAttributeU32>, kAnalogInput},
    {Ulvix_Attr_AIFilterEnable, "0: the simulated inputs have no filter; filter the samples read",
     isZero<tAttributeU32>, kAnalogInput},
    {Ulvix_Attr_AIAveragingWinSize, "1: each sample on its own; average the samples read",
     [](const tJudged& judged) { return judged.value<tAttributeU32>() == 1; }, kAnalogInput},
    {Ulvix_Attr_DIInvertLines, "0, and invert the values read", isZero<tAttributeU32>,
     kDigitalInput},
    {Ulvix_Attr_DIDigFltrEnable,
     "0: the simulated lines change cleanly, and the inputs filter none of their changes",
     isZero<tAttributeU32>, kDigitalInput},
    {Ulvix_Attr_DOInvertLines, "0, and invert the values written", isZero<tAttributeU32>,
     kDigitalOutput},
    {Ulvix_Attr_DOTristate, "0: the lines drive the values written", isZero<tAttributeU32>,
     kDigitalOutput},
    {Ulvix_Attr_CICountEdgesCountResetEnable,
     "0, and restart the task to count from the initial count again", isZero<tAttributeU32>,
     kCounterInput},
    {Ulvix_Attr_CICountEdgesGateEnable,
     "0: the edges count while the task runs; start and stop it to gate them",
     isZero<tAttributeU32>, kCounterInput},
    {Ulvix_Attr_CIEncoderZIndexEnable,
     "0, and restart the task to count from the initial position again", isZero<tAttributeU32>,
     kCounterInput},
    {Ulvix_Attr_AOOutputType, "a voltage or current output, with the waveform written to it",
     [](const tJudged& judged) {
       return judged.value<tAttributeI32>() != Ulvix_Val_Output_FunctionGenerator;
     },
     kAnalogOutput},
    {kSensorUnits,
     "the sensor's own units, and scale the values read; a voltage channel takes custom scales",
     [](const tJudged& judged) {
       return judged.value<tAttributeI32>() != Ulvix_Val_FromCustomScale;
     },
     kAnalogInput | kAnalogOutput},
    {Ulvix_Attr_AIAtten, "1: the simulated inputs have no attenuator; scale the values read",
     isOne<tAttributeF64>, kAnalogInput},
    {Ulvix_Attr_AIProbeAtten, "1: the simulated inputs have no probe; scale the values read",
     isOne<tAttributeF64>, kAnalogInput},
    {Ulvix_Attr_AIDCOffset,
     "0: the inputs read as they stand; subtract an offset from the values read",
     isZero<tAttributeF64>, kAnalogInput},
    {Ulvix_Attr_AIChanCalEnableCal,
     "0: a channel's calibration is kept, not applied; a custom scale corrects the values read",
     isZero<tAttributeU32>, kAnalogInput},
    {Ulvix_Attr_AOGain, "1: the outputs write the values as given; scale the values written",
     isOne<tAttributeF64>, kAnalogOutput},
    {Ulvix_Attr_COPulseIdleState, "Ulvix_Val_LevelLow: the simulated pulses rise from a low level",
     [](const tJudged& judged) { return judged.value<tAttributeI32>() != Ulvix_Val_LevelHigh; },
     kCounterOutput},
    {Ulvix_Attr_COConstrainedGenMode,
     "Ulvix_Val_Generation_Unconstrained: the simulated counters generate any frequency and duty "
     "cycle",
     is<Ulvix_Val_Generation_Unconstrained>, kCounterOutput},
    {Ulvix_Attr_COPulseFreqInitialDelay, "0: the pulses begin at the start; start the task later",
     noInitialDelay<tAttributeF64, Ulvix_Val_Pulses_ByFrequency>, kCounterOutput},
    {Ulvix_Attr_COPulseTimeInitialDelay, "0: the pulses begin at the start; start the task later",
     noInitialDelay<tAttributeF64, Ulvix_Val_Pulses_ByTime>, kCounterOutput},
    {Ulvix_Attr_COPulseTicksInitialDelay, "0: the pulses begin at the start; start the task later",
     noInitialDelay<tAttributeU32, Ulvix_Val_Pulses_ByTicks>, kCounterOutput},
    {Ulvix_Attr_CICountEdgesDir,
     "Ulvix_Val_CountingUp or Ulvix_Val_CountingDown: the simulated counters have no direction "
     "input",
     [](const tJudged& judged) {
       return judged.value<tAttributeI32>() != Ulvix_Val_CountingByInput;
     },
     kCounterInput},
    counterFilter(Ulvix_Attr_CICtrTimebaseDigFltrEnable),
    counterTimebase(Ulvix_Attr_CICtrTimebaseSrc, kCounterInput),
    counterTimebase(Ulvix_Attr_COCtrTimebaseSrc, kCounterOutput),
    counterInputTerminal(Ulvix_Attr_CIFreqTerm),
    counterInputTerminal(Ulvix_Attr_CIPeriodTerm),
    counterInputTerminal(Ulvix_Attr_CICountEdgesTerm),
    counterInputTerminal(Ulvix_Attr_CIDutyCycleTerm),
    counterInputTerminal(Ulvix_Attr_CIPulseWidthTerm),
    counterInputTerminal(Ulvix_Attr_CISemiPeriodTerm),
    counterInputTerminal(Ulvix_Attr_CITwoEdgeSepFirstTerm),
    counterInputTerminal(Ulvix_Attr_CITwoEdgeSepSecondTerm),
    counterInputTerminal(Ulvix_Attr_CIEncoderAInputTerm),
    counterInputTerminal(Ulvix_Attr_CIEncoderBInputTerm),
    counterInputTerminal(Ulvix_Attr_CIVelocityEncoderAInputTerm),
    counterInputTerminal(Ulvix_Attr_CIVelocityEncoderBInputTerm),
    counterInputTerminal(Ulvix_Attr_CIPulseFreqTerm),
    counterInputTerminal(Ulvix_Attr_CIPulseTimeTerm),
    counterInputTerminal(Ulvix_Attr_CIPulseTicksTerm),
    {Ulvix_Attr_CIGPSSyncSrc,
     "an empty source: the timestamps count from the start, with no synchronisation pulse", isEmpty,
     kCounterInput},
    {Ulvix_Attr_COPulseTerm,
     "the counter's own output, its default, which the input of the counter before it sees",
     drivesItsOwnOutput, kCounterOutput},
    counterFilter(Ulvix_Attr_CIFreqDigFltrEnable),
    counterFilter(Ulvix_Attr_CIPeriodDigFltrEnable),
    counterFilter(Ulvix_Attr_CICountEdgesDigFltrEnable),
    counterFilter(Ulvix_Attr_CICountEdgesCountDirDigFltrEnable),
    counterFilter(Ulvix_Attr_CICountEdgesCountResetDigFltrEnable),
    counterFilter(Ulvix_Attr_CICountEdgesGateDigFltrEnable),
    counterFilter(Ulvix_Attr_CIDutyCycleDigFltrEnable),
    counterFilter(Ulvix_Attr_CIEncoderAInputDigFltrEnable),
    counterFilter(Ulvix_Attr_CIEncoderBInputDigFltrEnable),
    counterFilter(Ulvix_Attr_CIEncoderZInputDigFltrEnable),
    counterFilter(Ulvix_Attr_CIPulseWidthDigFltrEnable),
    counterFilter(Ulvix_Attr_CIVelocityEncoderAInputDigFltrEnable),
    counterFilter(Ulvix_Attr_CIVelocityEncoderBInputDigFltrEnable),
    counterFilter(Ulvix_Attr_CITwoEdgeSepFirstDigFltrEnable),
    counterFilter(Ulvix_Attr_CITwoEdgeSepSecondDigFltrEnable),
    counterFilter(Ulvix_Attr_CISemiPeriodDigFltrEnable),
    counterFilter(Ulvix_Attr_CIPulseFreqDigFltrEnable),
    counterFilter(Ulvix_Attr_CIPulseTimeDigFltrEnable),
    counterFilter(Ulvix_Attr_CIPulseTicksDigFltrEnable),
    counterFilter(Ulvix_Attr_COCtrTimebaseDigFltrEnable, kCounterOutput),
    {Ulvix_Attr_AICoupling, "DC coupling: the simulated inputs are DC-coupled alone",
     is<Ulvix_Val_Coupling_DC>, kAnalogInput},
    {Ulvix_Attr_AIGain, "1: the channel's range sets its gain (AIMax, AIMin)", isOne<tAttributeF64>,
     kAnalogInput},
    {Ulvix_Attr_AIInputSrc, "an empty source, or Terminal: the channel reads its own input",
     [](const tJudged& judged) {
       static const tCaseInsensitiveBasicString terminal(u"Terminal", 8);
       const tCaseInsensitiveBasicString& source = judged.value<tAttributeString>();
       return source.empty() || source == terminal;
     },
     kAnalogInput},
    {Ulvix_Attr_AIADCTimingMode,
     "Ulvix_Val_ADC_Automatic: the simulated converters have one timing mode",
     is<Ulvix_Val_ADC_Automatic>, kAnalogInput},
    {Ulvix_Attr_AIDitherEnable,
     "0: the simulated inputs add no dither; add noise to the values read", isZero<tAttributeU32>,
     kAnalogInput},
    {Ulvix_Attr_AIRawDataCompressionType,
     "Ulvix_Val_Compression_None: the raw samples are moved uncompressed",
     is<Ulvix_Val_Compression_None>, kAnalogInput},
    {Ulvix_Attr_AIEnhancedAliasRejectionEnable,
     "0: the simulated inputs have no alias-rejection filter; filter the samples read",
     isZero<tAttributeU32>, kAnalogInput},
    {Ulvix_Attr_AIInputLimitsFaultDetectEnable,
     "0: the simulated inputs detect no fault; compare the values read with the limits",
     isZero<tAttributeU32>, kAnalogInput},
    {Ulvix_Attr_AOIdleOutputBehavior,
     "Ulvix_Val_Idle_Hold: an output holds the last value written; write the idle value at the "
     "end",
     is<Ulvix_Val_Idle_Hold>, kAnalogOutput},
    {Ulvix_Attr_AOCommonModeOffset, "0: the outputs have no offset; add it to the values written",
     isZero<tAttributeF64>, kAnalogOutput},
    {Ulvix_Attr_AODACRngHigh, "10: the output's range (AOMax, AOMin) sets its converter's", isTen,
     kAnalogOutput},
    {Ulvix_Attr_AODACRngLow, "-10: the output's range (AOMax, AOMin) sets its converter's",
     [](const tJudged& judged) { return judged.value<tAttributeF64>() == -10; }, kAnalogOutput},
    {Ulvix_Attr_AODACRefConnToGnd, "0: the outputs write the values as given; write 0 V instead",
     isZero<tAttributeU32>, kAnalogOutput},
    {Ulvix_Attr_AODACRefSrc, "Ulvix_Val_Source_Internal: the converters use their own reference",
     is<Ulvix_Val_Source_Internal>, kAnalogOutput},
    {Ulvix_Attr_AODACRefVal, "10: the converters' own reference; scale the values written", isTen,
     kAnalogOutput},
    {Ulvix_Attr_AODACOffsetSrc, "Ulvix_Val_Source_Internal: the converters have no offset",
     is<Ulvix_Val_Source_Internal>, kAnalogOutput},
    {Ulvix_Attr_AODACOffsetVal, "0: the converters have no offset; add it to the values written",
     isZero<tAttributeF64>, kAnalogOutput},
    {Ulvix_Attr_AOEnhancedImageRejectionEnable,
     "0: the simulated outputs hold each value until the next; filter the values written",
     isZero<tAttributeU32>, kAnalogOutput},
    {Ulvix_Attr_DOOutputDriveType, "Ulvix_Val_Drive_ActiveBoth: the lines drive both levels",
     is<Ulvix_Val_Drive_ActiveBoth>, kDigitalOutput},
    {Ulvix_Attr_DOLineStatesStartState,
     "Ulvix_Val_NoChange: the lines keep their states; write the states wanted first",
     is<Ulvix_Val_NoChange>, kDigitalOutput},
    {Ulvix_Attr_DOLineStatesDoneState,
     "Ulvix_Val_NoChange: the lines keep their states; write the states wanted last",
     is<Ulvix_Val_NoChange>, kDigitalOutput},
};

// Of the start, reference, pause, arm-start, advance and watchdog expiration triggers only a
// start at a time is waited for; with any other the task would run at once and never pause, its
// scan list never wait, or its watchdog never expire. A delay after the start, with a trigger or
// without, would move the samples, and a start trigger that retriggers would make more than one
// record. The sample clock ticks at its rate from the start, on no divisor of its own and with no
// sync pulse to wait for, and each device's inputs convert together at its ticks, on no
// conversion clock from a terminal and with no delay from the tick; the delay is per device, so
// each device's is judged, a later one's too.
constexpr tUnsimulated timingSettings[] = {
    {Ulvix_Attr_StartTrigType,
     "no start trigger (UlvixDisableStartTrig), or a start at a time (UlvixCfgTimeStartTrig)",
     [](const tJudged& judged) {
       int32 type = judged.value<tAttributeI32>();
       return type == Ulvix_Val_Trigger_Off || type == Ulvix_Val_Trigger_Time;
     }},
    {Ulvix_Attr_RefTrigType,
     "no reference trigger (UlvixDisableRefTrig); for the samples before an event, read a "
     "continuous acquisition as it runs, keep the last ones, and stop the task after the event",
     is<Ulvix_Val_Trigger_Off>},
    {Ulvix_Attr_PauseTrigType, "no pause trigger, and stop and start the task to pause it",
     is<Ulvix_Val_Trigger_Off>},
    {Ulvix_Attr_ArmStartTrigType, "no arm start trigger, and start the task when it is to run",
     is<Ulvix_Val_Trigger_Off>},
    {Ulvix_Attr_WatchdogExpirTrigType, "no expiration trigger: the watchdog expires at its timeout",
     is<Ulvix_Val_Trigger_Off>},
    {Ulvix_Attr_AdvTrigType, "no advance trigger: a scan list runs its entries in turn at once",
     is<Ulvix_Val_Trigger_Off>},
    {Ulvix_Attr_StartTrigDelay, "0, and a start at a time later by the delay",
     isZero<tAttributeF64>},
    {Ulvix_Attr_DelayFromSampClkDelay,
     "0: each device's inputs convert at the sample clock's ticks; read the samples later instead",
     isZero<tAttributeF64>},
    {Ulvix_Attr_SampTimingType,
     "on-demand timing, or for any task but a digital or counter output, the sample clock",
     timingTypeSimulated},
    {Ulvix_Attr_SampQuantSampMode, "finite or continuous samples for a clocked output",
     [](const tJudged& judged) {
       return judged.value<tAttributeI32>() != Ulvix_Val_HWTimedSinglePoint ||
              !judged.body.isOutput() || !judged.clocked();
     }},
    {Ulvix_Attr_SampClkSrc, "the onboard sample clock: an empty source, or OnboardClock",
     [](const tJudged& judged) {
       return !judged.clocked() || sourceIsSimulated(judged.value<tAttributeString>());
     }},
    {Ulvix_Attr_FirstSampClkWhen,
     "no time, for a first tick at the start; to start later, a start at a time",
     firstClockAtStart},
    {Ulvix_Attr_FirstSampClkOffset, "0; to start later, a start at a time (UlvixCfgTimeStartTrig)",
     [](const tJudged& judged) { return !judged.clocked() || judged.value<tAttributeF64>() == 0; }},
    {Ulvix_Attr_StartTrigRetriggerable, "0: a start makes one record; start the task for the next",
     isZero<tAttributeU32>},
    {Ulvix_Attr_SampClkTimebaseDiv, "0: the sample clock's rate (SampClkRate) sets its divisor",
     [](const tJudged& judged) { return !judged.clocked() || judged.value<tAttributeU32>() == 0; }},
    {Ulvix_Attr_SyncPulseType,
     "Ulvix_Val_SyncPulse_Onboard: the simulated clocks are in step without a pulse",
     is<Ulvix_Val_SyncPulse_Onboard>},
    {Ulvix_Attr_SyncPulseSrc, "an empty source: the simulated clocks are in step without a pulse",
     isEmpty},
    {Ulvix_Attr_AIConvSrc,
     "an empty source, the task's own conversion clock: the inputs convert at each sample clock "
     "tick",
     [](const tJudged& judged) { return sourceIsSimulated(judged.value<tAttributeString>()); }},
    {Ulvix_Attr_SyncPulseMinDelayToStart, "0: a task starts when it is started",
     isZero<tAttributeF64>},
    {Ulvix_Attr_SyncPulseResetDelay, "0: the simulated clocks are in step without a pulse",
     isZero<tAttributeF64>},
    {Ulvix_Attr_SyncPulseTimeWhen, "no time: the simulated clocks are in step without a pulse",
     [](const tJudged& judged) {
       const tSSTimeAbsolute& when = judged.value<tAttributeTime>();
       return !(when.word[0] | when.word[1] | when.word[2] | when.word[3]);
     }},
};

// A device's own properties: a clocked output regenerates its buffer, and an acquisition never
// overwrites unread samples: it overruns instead.
constexpr tUnsimulated deviceSettings[] = {
    {Ulvix_Attr_WriteRegenMode,
     "Ulvix_Val_Regen_Allow: a clocked output generates its buffer again and again",
     [](const tJudged& judged) {
       return judged.value<tAttributeI32>() == Ulvix_Val_Regen_Allow || !judged.body.isOutput() ||
              !judged.clocked();
     }},
    {Ulvix_Attr_ReadOverWrite,
     "Ulvix_Val_Unread_Keep: unread samples are kept, and an acquisition that runs ahead of its "
     "reads stops with an overrun; read more often, or make the input buffer larger",
     is<Ulvix_Val_Unread_Keep>},
};

// An output line's own properties: an expiration drives digital lines and analog outputs only.
constexpr tUnsimulated lineSettings[] = {
    {Ulvix_Attr_WatchdogCOExpirState,
     "Ulvix_Val_NoChange: an expiration drives digital lines and analog outputs, not counters",
     is<Ulvix_Val_NoChange>},
};

// No log file is written.
constexpr tUnsimulated loggingSettings[] = {
    {Ulvix_Attr_LoggingMode, "Ulvix_Val_LogOff, and write the samples read to a file of your own",
     is<Ulvix_Val_LogOff>},
};

// A read or a write starts where its stream stands.
constexpr tUnsimulated readSettings[] = {
    {Ulvix_Attr_ReadRelativeTo,
     "Ulvix_Val_Read_CurrentPosition: each read starts where the last one ended",
     is<Ulvix_Val_Read_CurrentPosition>},
    {Ulvix_Attr_ReadOffset, "0: each read starts where the last one ended", isZero<tAttributeI32>},
};

constexpr tUnsimulated writeSettings[] = {
    {Ulvix_Attr_WriteRelativeTo, "Ulvix_Val_Write_CurrentPosition: each write follows the last one",
     is<Ulvix_Val_Write_CurrentPosition>},
    {Ulvix_Attr_WriteOffset, "0: each write follows the last one", isZero<tAttributeI32>},
};

// A list that repeats would need a run in the background.
constexpr tUnsimulated scanSettings[] = {
    {Ulvix_Attr_SwitchScanRepeatMode, "Ulvix_Val_Finite, and run the list again when it is wanted",
     is<Ulvix_Val_Finite>},
};

std::span<const tUnsimulated> settingsOf(tSettingPlace place) {
  switch (place) {
    case tSettingPlace::channel:
      return channelSettings;
    case tSettingPlace::timing:
      return timingSettings;
    case tSettingPlace::logging:
      return loggingSettings;
    case tSettingPlace::read:
      return readSettings;
    case tSettingPlace::write:
      return writeSettings;
    case tSettingPlace::device:
      return deviceSettings;
    case tSettingPlace::line:
      return lineSettings;
    case tSettingPlace::scan:
      break;
  }
  return scanSettings;
}

// The settings of reads, writes and the wait for a tick that a device's properties or the timing
// keep, which each call reads as it stands: a running task takes them, as its streams take theirs.
bool takesEffectWhileRunning(int32 id) {
  for (int32 taken : {Ulvix_Attr_ReadOverWrite, Ulvix_Attr_ReadWaitMode, Ulvix_Attr_ReadSleepTime,
                      Ulvix_Attr_WriteRegenMode, Ulvix_Attr_WriteWaitMode,
                      Ulvix_Attr_WriteSleepTime, Ulvix_Attr_RealTimeWaitForNextSampClkWaitMode})
    if (id == taken) return true;
  return false;
}

// The attribute that the row judges, on that channel for a channel's; 0 for none.
int32 attributeOf(const tUnsimulated& row, tChannel* channel, tStatus2& status) {
  if (channel && !(row.kinds & 1u << static_cast<uInt32>(channel->physical.kind))) return 0;
  if (row.id != kSensorUnits) return row.id;
  return channel ? sensorUnitsAttribute(*channel, status) : 0;
}

void judgeRow(const tUnsimulated& row, tTaskBody& body, tChannel* channel, tAttributeBase& setting,
              tStatus2& status) {
  if (!row.simulated({body, channel, setting, status}) && !status.isError())
    raiseNotSimulated(status, kUnit, __LINE__, setting, row.instead);
}

// The channel whose store holds the attribute; nullptr when none does.
tChannel* channelHolding(tTaskBody& body, const tAttributeBase& setting) {
  for (tChannel* channel : body.channels)
    if (channel->attributes.holds(setting)) return channel;
  return nullptr;
}

// The devices on which the setting names its terminals: its channel's, or the task's.
uInt32 devicesNamedBy(tTaskBody& body, const tAttributeBase& setting) {
  tChannel* channel = channelHolding(body, setting);
  return channel ? deviceBit(channel->physical.device) : devicesOf(body);
}

// Judges each setting of `place` that `store` holds.
void judgeHeldSettings(tTaskBody& body, tSettingPlace place, tAttributeStore& store,
                       tChannel* channel, tStatus2& status) {
  for (const auto& row : settingsOf(place)) {
    int32 id = attributeOf(row, channel, status);
    tAttributeBase* held = id ? store.made(id) : nullptr;
    if (held) judgeRow(row, body, channel, *held, status);
    if (status.isError()) return;
  }
}

// The one store of a place's settings; none for the places with a store for each channel,
// device or line (the timing's, one for each device), and for logging's, which
// tLoggingSettings keeps.
tAttributeStore* storeOf(tTaskBody& body, tSettingPlace place) {
  switch (place) {
    case tSettingPlace::read:
      return &body.reader.attributes;
    case tSettingPlace::write:
      return &body.writer.attributes;
    case tSettingPlace::scan:
      return &body.scanSettings;
    case tSettingPlace::channel:
    case tSettingPlace::timing:
    case tSettingPlace::logging:
    case tSettingPlace::device:
    case tSettingPlace::line:
      break;
  }
  return nullptr;
}

// A task runs by its first device's timing and triggers: a later device's that differ would be
// kept and not followed.
void judgeLaterDevices(tTaskBody& body, tStatus2& status) {
  forEachDevice(body, [&](uInt32 device) {
    tAttributeStore& timing = timingOf(body, device);
    if (status.isError() || &timing == &body.timing) return;
    if (tAttributeBase* differing = firstDifferenceFrom(timing, body.timing, status))
      raiseNotSimulated(status, kUnit, __LINE__, *differing,
                        "the first device's value: set it without naming devices, for all of them");
    nameDeviceInReport(status, device);
  });
}

// Whether a device's timing, the first's or a later one's, holds the attribute.
bool timingHolds(tTaskBody& body, const tAttributeBase& setting) {
  if (body.timing.holds(setting)) return true;
  for (auto& device : body.devices)
    if (device.timing.holds(setting)) return true;
  return false;
}

// Whether a device's own properties hold the attribute.
bool devicePropertiesHold(tTaskBody& body, const tAttributeBase& setting) {
  for (auto& device : body.devices)
    if (device.properties.holds(setting)) return true;
  return false;
}

// Whether an output line's properties hold the attribute.
bool linePropertiesHold(tTaskBody& body, const tAttributeBase& setting) {
  for (tTaskBody::tLineAttributes* held : body.lines)
    if (held->attributes.holds(setting)) return true;
  return false;
}

// Each device's timing: the first's, which the task runs by, and a later one's, whose settings
// of its own (such as its conversion clock) are judged as the first's are, and whose others
// must be the first's. A refusal in a task of several devices names the device that held it.
void judgeTiming(tTaskBody& body, tStatus2& status) {
  uInt32 devices = 0, first = 0;
  forEachDevice(body, [&](uInt32 device) {
    if (devices++ == 0) first = device;
  });
  judgeHeldSettings(body, tSettingPlace::timing, body.timing, nullptr, status);
  if (devices > 1) nameDeviceInReport(status, first);
  forEachDevice(body, [&](uInt32 device) {
    tAttributeStore& timing = timingOf(body, device);
    if (status.isError() || &timing == &body.timing) return;
    judgeHeldSettings(body, tSettingPlace::timing, timing, nullptr, status);
    nameDeviceInReport(status, device);
  });
  judgeLaterDevices(body, status);
}

}  // namespace

void judgeSetting(tTaskBody& body, tSettingPlace place, tChannel* channel, tAttributeBase& setting,
                  tStatus2& status) {
  for (const auto& row : settingsOf(place))
    if (attributeOf(row, channel, status) == setting.id && !status.isError())
      return judgeRow(row, body, channel, setting, status);
}

void checkSettingsSimulated(tTaskBody& body, tSettingPlace place, tStatus2& status) {
  uInt32 placeBit = 1u << static_cast<uInt32>(place);
  if (status.isError() || body.simulatedPlaces & placeBit) return;
  if (place == tSettingPlace::channel) {
    for (tChannel* channel : body.channels)
      judgeHeldSettings(body, place, channel->attributes, channel, status);
  } else if (place == tSettingPlace::device) {
    forEachDevice(body, [&](uInt32 device) {
      if (!status.isError())
        judgeHeldSettings(body, place, body.devices[device].properties, nullptr, status);
    });
  } else if (place == tSettingPlace::line) {
    for (tTaskBody::tLineAttributes* held : body.lines)
      judgeHeldSettings(body, place, held->attributes, nullptr, status);
  } else if (place == tSettingPlace::timing) {
    judgeTiming(body, status);
  } else if (tAttributeStore* store = storeOf(body, place)) {
    judgeHeldSettings(body, place, *store, nullptr, status);
  }
  if (!status.isError()) body.simulatedPlaces |= placeBit;
}

// The settings of the places that the task's judge judges, in the stores of their scopes, and
// the terminals and the settings that take effect while the task runs.
bool tSettingJudge::judges(tScope scope, int32 id) const {
  if (namesTerminals(id) && (scope == tScope::channel || scope == tScope::timing)) return true;
  if (takesEffectWhileRunning(id) && (scope == tScope::device || scope == tScope::timing))
    return true;
  // The places whose settings a store of their scope holds, and the task's judge judges.
  constexpr struct {
    tScope scope;
    tSettingPlace place;
  } judgedScopes[] = {{tScope::channel, tSettingPlace::channel},
                      {tScope::timing, tSettingPlace::timing},
                      {tScope::device, tSettingPlace::device},
                      {tScope::line, tSettingPlace::line}};
  for (const auto& judged : judgedScopes)
    if (judged.scope == scope)
      for (const auto& row : settingsOf(judged.place))
        if (row.id == id || (row.id == kSensorUnits && isSensorUnits(id))) return true;
  return false;
}

void judgeStreamChange(tTaskBody& body, tScope scope, tAttributeBase& setting, tStatus2& status) {
  if (body.currentState() < tTaskState::running) return;
  // A run keeps its unread samples, or holds its scans, in the buffer it started with.
  if (tReader::isBufferSize(setting.id) || tWriter::isBufferSize(setting.id))
    return setting.setStatusAndDescription(kFixedWhileRunning, status);
  tSettingPlace place = scope == tScope::write           ? tSettingPlace::write
                        : isLoggingAttribute(setting.id) ? tSettingPlace::logging
                                                         : tSettingPlace::read;
  judgeSetting(body, place, nullptr, setting, status);
}

// A change of the timing, a channel or a device's properties while the task runs, a set or a
// reset alike: a value that is not simulated is refused as such, and any other as the owner
// refuses a change of a running task, but for those that take effect while it runs. The
// primitive that asked gives the old value back. A
// stopped task takes the change, and a counter's timebase source its terminal's rate. A name that
// is no terminal of the device is refused first, running or not.
int32 tSettingJudge::commit(iAttribute& attribute, tStatus2& status) {
  auto& setting = static_cast<tAttributeBase&>(attribute);
  if (namesTerminals(setting.id) && !status.isError())
    checkTerminalSetting(devicesNamedBy(body_, setting), setting, status);
  if (status.isError()) return 1;
  if (body_.currentState() < tTaskState::running) {
    if (tChannel* channel =
            isCounterTimebaseSource(setting.id) ? channelHolding(body_, setting) : nullptr)
      takeCounterTimebase(*channel, setting, status);
    return 1;
  }
  if (timingHolds(body_, setting))
    judgeSetting(body_, tSettingPlace::timing, nullptr, setting, status);
  else if (tChannel* channel = channelHolding(body_, setting))
    judgeSetting(body_, tSettingPlace::channel, channel, setting, status);
  else if (devicePropertiesHold(body_, setting))
    judgeSetting(body_, tSettingPlace::device, nullptr, setting, status);
  else if (linePropertiesHold(body_, setting))
    judgeSetting(body_, tSettingPlace::line, nullptr, setting, status);
  if (!takesEffectWhileRunning(setting.id))
    setting.setStatusAndDescription(kFixedWhileRunning, status);
  return 1;
}

}  // namespace nQOMSAI100
