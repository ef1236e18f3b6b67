// Counter channels: their creation, as short lists of attribute assignments, the measurements
// that their inputs make of the pulses they see, and the pulses that their outputs generate.
#include <cmath>
#include <cstring>
#include <mutex>
#include <span>

#include "channels.h"
#include "counters.h"
#include "qo/codes.h"
#include "qo/counterchannels.h"
#include "qo/seam.h"
#include "services.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "counters";
using namespace nQOMSRL100;
using std::chrono::steady_clock;

// One argument of a creator: the attribute that keeps it, and its value. A number, count or
// choice is judged by the range table (codegen/accepted.tsv and the bounds of the catalogue of
// channel kinds), as every Set of its attribute is.
struct tSetting {
  enum class tKind { number, count, choice, scale, timebase } kind;
  int32 id;
  float64 number = 0;  // also a count or a choice
  const tCaseInsensitiveBasicString* text = nullptr;
};

tSetting number(int32 id, float64 value) {
  return {tSetting::tKind::number, id, value};
}
tSetting count(int32 id, uInt32 value) {
  return {tSetting::tKind::count, id, static_cast<float64>(value)};
}
tSetting choice(int32 id, int32 value) {
  return {tSetting::tKind::choice, id, static_cast<float64>(value)};
}
// The terminal whose ticks a channel counts.
tSetting timebase(int32 id, const tCaseInsensitiveBasicString& terminal) {
  return {tSetting::tKind::timebase, id, 0, &terminal};
}
// A scale name, which must name a scale when it is not empty.
tSetting scale(const tCaseInsensitiveBasicString& value) {
  return {tSetting::tKind::scale, Ulvix_Attr_CICustomScaleName, 0, &value};
}

// Refuses a setting that the devices do not accept, or a scale that does not exist.
void checkSetting(const tSetting& setting, tStatus2& status) {
  using enum tSetting::tKind;
  tScale named;
  if (setting.kind == scale && !setting.text->empty()) findScale(*setting.text, named, status);
  if (setting.kind == number || setting.kind == count || setting.kind == choice)
    checkAccepted(setting.id, tScope::channel, setting.number, status);
}

// The attribute that keeps the tick rate of a timebase source's terminal; 0 for any other
// attribute.
int32 timebaseRateAttribute(int32 sourceID) {
  return sourceID == Ulvix_Attr_CICtrTimebaseSrc   ? Ulvix_Attr_CICtrTimebaseRate
         : sourceID == Ulvix_Attr_COCtrTimebaseSrc ? Ulvix_Attr_COCtrTimebaseRate
                                                   : 0;
}

// The tick rate of a terminal that a counter of `device` counts: a timebase of the device gives
// its own; another of its terminals gives none, and is kept, and its task refuses to verify
// (simulated.cpp); any other name is refused.
bool tickRateOf(uInt32 device, int32 source, const tCaseInsensitiveBasicString& terminal,
                float64& rate, tStatus2& status) {
  if (timebaseRateOf(device, terminal, rate)) return true;
  if (!isTerminalOf(device, terminal))
    raiseNoSuchTerminal(status, kUnit, __LINE__, source, terminal, deviceBit(device));
  return false;
}

// A creator's terminal becomes the channel's default, with its rate; an empty one leaves the
// channel's own timebase.
void assignTimebase(tAttributeStore& store, const tSetting& setting,
                    const tCaseInsensitiveBasicString& physical, tStatus2& status) {
  const tCaseInsensitiveBasicString& terminal = *setting.text;
  tPhysicalChannel counter;
  float64 rate = 0;
  if (terminal.empty() || !findPhysicalChannel(physical, counter)) return;
  if (tickRateOf(counter.device, setting.id, terminal, rate, status))
    store.setDefault<tAttributeF64>(timebaseRateAttribute(setting.id), rate, status);
  store.setDefault<tAttributeString>(setting.id, terminal, status);
}

// The terminals at which an input of each measurement sees the pulses that it measures: one, or
// the two of an encoder or of a separation of two edges, which see the same pulses.
struct tInputTerminals {
  int32 measurement, first, second;
};
constexpr tInputTerminals inputTerminals[] = {
    {Ulvix_Val_Measure_Frequency, Ulvix_Attr_CIFreqTerm, 0},
    {Ulvix_Val_Measure_Period, Ulvix_Attr_CIPeriodTerm, 0},
    {Ulvix_Val_Measure_EdgeCount, Ulvix_Attr_CICountEdgesTerm, 0},
    {Ulvix_Val_Measure_DutyCycle, Ulvix_Attr_CIDutyCycleTerm, 0},
    {Ulvix_Val_Measure_PulseWidth, Ulvix_Attr_CIPulseWidthTerm, 0},
    {Ulvix_Val_Measure_SemiPeriod, Ulvix_Attr_CISemiPeriodTerm, 0},
    {Ulvix_Val_Measure_TwoEdgeSeparation, Ulvix_Attr_CITwoEdgeSepFirstTerm,
     Ulvix_Attr_CITwoEdgeSepSecondTerm},
    {Ulvix_Val_Measure_LinearPosition, Ulvix_Attr_CIEncoderAInputTerm,
     Ulvix_Attr_CIEncoderBInputTerm},
    {Ulvix_Val_Measure_AngularPosition, Ulvix_Attr_CIEncoderAInputTerm,
     Ulvix_Attr_CIEncoderBInputTerm},
    {Ulvix_Val_Measure_LinearVelocity, Ulvix_Attr_CIVelocityEncoderAInputTerm,
     Ulvix_Attr_CIVelocityEncoderBInputTerm},
    {Ulvix_Val_Measure_AngularVelocity, Ulvix_Attr_CIVelocityEncoderAInputTerm,
     Ulvix_Attr_CIVelocityEncoderBInputTerm},
    {Ulvix_Val_Measure_PulseFrequency, Ulvix_Attr_CIPulseFreqTerm, 0},
    {Ulvix_Val_Measure_PulseTime, Ulvix_Attr_CIPulseTimeTerm, 0},
    {Ulvix_Val_Measure_PulseTicks, Ulvix_Attr_CIPulseTicksTerm, 0},
};

// Those of the measurement; nullptr for one that sees no pulses, a GPS timestamp.
const tInputTerminals* inputTerminalsOf(int32 measurement) {
  for (const tInputTerminals& terminals : inputTerminals)
    if (terminals.measurement == measurement) return &terminals;
  return nullptr;
}

const tInputTerminals* inputTerminalsOf(tAttributeStore& store, tStatus2& status) {
  return inputTerminalsOf(store.get<tAttributeI32>(Ulvix_Attr_CIMeasType, status));
}

// The counter whose output an input terminal of the counter `input` names, which the simulator
// routes there: another counter of its device, the next one, to which it is wired, for an empty
// terminal. False for any other terminal.
bool outputNamed(const tPhysicalChannel& input, const tCaseInsensitiveBasicString& terminal,
                 uInt32& counter) {
  if (terminal.empty()) {
    counter = (input.index + 1) % kCountersPerDevice;
    return true;
  }
  return counterOutputOf(input.device, terminal, counter) && counter != input.index;
}

// The counter input whose pulses a channel on `input` sees: the one wired to the output that its
// terminal names, its own by default.
uInt32 inputSeenAt(const tPhysicalChannel& input, const tCaseInsensitiveBasicString& terminal) {
  uInt32 counter = 0;
  if (!outputNamed(input, terminal, counter)) return input.index;
  return (counter + kCountersPerDevice - 1) % kCountersPerDevice;
}

uInt32 inputSeenBy(tChannel& channel, tStatus2& status) {
  const tInputTerminals* terminals = inputTerminalsOf(channel.attributes, status);
  if (!terminals) return channel.physical.index;
  return inputSeenAt(channel.physical,
                     channel.attributes.get<tAttributeString>(terminals->first, status));
}

}  // namespace

// An input's terminals are the next counter's output, an output's its own.
void assignCounterTerminals(tChannel& channel, tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  const tPhysicalChannel& counter = channel.physical;
  bool input = counter.kind == tChannelKind::counterInput;
  const tInputTerminals* terminals = input ? inputTerminalsOf(store, status) : nullptr;
  if (input && !terminals) return;
  uInt32 driven = input ? (counter.index + 1) % kCountersPerDevice : counter.index;
  tCaseInsensitiveBasicString name;
  if (!appendCounterOutputName(name, counter.device, driven)) return status.setCode(kOutOfMemory);
  const int32 ids[] = {input ? terminals->first : Ulvix_Attr_COPulseTerm,
                       input ? terminals->second : 0};
  for (int32 id : ids)
    if (id && !store.made(id)) store.setDefault<tAttributeString>(id, name, status);
}

namespace {

// A range that an input's measurement takes: its minimum below its maximum, which the report gives
// too.
void checkCounterRange(float64 minimum, float64 maximum, tStatus2& status) {
  if (!status.isError() && !(minimum < maximum))
    raiseReversedRange(status, kUnit, __LINE__, Ulvix_Attr_CIMin, minimum, maximum);
}

// Whether a creator's first two settings are a range: its minimum, then its maximum.
enum class tRange { none, firstTwo };

// A counter creator's arguments, as the attributes that keep them: what the devices do not
// accept is refused before any channel is made, and so is a range whose ends are not finite or
// whose minimum does not lie below its maximum. The settings are the creator's own, which outlive
// the request.
class tCounterRequest final : public tChannelRequest {
 public:
  tCounterRequest(tChannelKind kind, int32 measurement, tRange range,
                  std::span<const tSetting> settings)
      : tChannelRequest(kind), measurement_(measurement), range_(range), settings_(settings) {}

  void check(tStatus2& status) const override {
    for (const tSetting& setting : settings_) {
      checkSetting(setting, status);
      if (status.isError()) return;
    }
    if (range_ != tRange::firstTwo) return;
    checkCounterRange(settings_[0].number, settings_[1].number, status);
  }

  // The arguments become the channel's own defaults, which a reset brings back.
  void assign(tChannel& channel, const tCaseInsensitiveBasicString& physical,
              tStatus2& status) const override {
    tAttributeStore& store = channel.attributes;
    bool input = kind == tChannelKind::counterInput;
    store.setDefault<tAttributeString>(Ulvix_Attr_PhysicalChanName, physical, status);
    store.setDefault<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(kind), status);
    store.setDefault<tAttributeI32>(input ? Ulvix_Attr_CIMeasType : Ulvix_Attr_COOutputType,
                                    measurement_, status);
    for (const tSetting& setting : settings_) {
      using enum tSetting::tKind;
      if (setting.kind == number)
        store.setDefault<tAttributeF64>(setting.id, setting.number, status);
      if (setting.kind == count)
        store.setDefault<tAttributeU32>(setting.id, static_cast<uInt32>(setting.number), status);
      if (setting.kind == choice)
        store.setDefault<tAttributeI32>(setting.id, static_cast<int32>(setting.number), status);
      if (setting.kind == scale)
        store.setDefault<tAttributeScaleName>(setting.id, *setting.text, status);
      if (setting.kind == timebase) assignTimebase(store, setting, physical, status);
    }
    assignCounterTerminals(channel, status);
  }

 private:
  int32 measurement_;
  tRange range_;
  std::span<const tSetting> settings_;
};

void create(const char* operation, tTask* task, const tCaseInsensitiveBasicString& counter,
            const tCaseInsensitiveBasicString& nameToAssign, const tCounterRequest& request,
            tNameVector& channels, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation(operation, "", status)) return;
  createChannels(task, counter, nameToAssign, request, channels, status);
}

constexpr auto input = tChannelKind::counterInput;
constexpr auto output = tChannelKind::counterOutput;

// From `from` on, the counter wired to the output sees its pulses, or, when it generates
// none, its fixed train. Counter ctrC's input is wired to ctr((C + 1) mod 4).
void setGenerating(const tPhysicalChannel& output, tSteadyTime from, const tPulses* pulses) {
  uInt32 input = (output.index + kCountersPerDevice - 1) % kCountersPerDevice;
  setPulsesSeen(output.device, input, from, pulses ? *pulses : fixedPulsesOf(input));
}

// When a sample was taken: the seconds since the start, and the pulses seen until then. With a
// sample clock, sample k is taken at its tick, (k + 1) / rate seconds after the start; on demand,
// now (at the start before the task has started).
struct tMoment {
  float64 seconds;
  float64 pulses;
};
// The whole pulses seen since the start, which the count at the start is taken from: an edge
// within rounding of the moment counts.
float64 pulsesSinceStart(const tPulsesSeen& seen, const tCounterScaler& scaler) {
  return std::floor(seen.count - scaler.countAtStart + 1e-6);
}
tMoment momentOf(const tTaskBody& body, const tCounterScaler& scaler, uInt64 sample,
                 const tPulsesSeen& seen) {
  const tRun& run = body.run;
  float64 seconds = static_cast<float64>(sample + 1) / run.rate;
  if (!run.clocked) {
    if (body.state.load() < tTaskState::running) return {0, 0};
    seconds = std::chrono::duration<float64>(steady_clock::now() - run.start).count();
  }
  return {seconds, pulsesSinceStart(seen, scaler)};
}

bool isPulseMeasurement(int32 measurement) {
  return measurement == Ulvix_Val_Measure_PulseFrequency ||
         measurement == Ulvix_Val_Measure_PulseTime || measurement == Ulvix_Val_Measure_PulseTicks;
}

// A time in the channel's units: seconds, or ticks of its timebase.
float64 inTimeUnits(const tCounterSettings& settings, float64 seconds) {
  return settings.units == Ulvix_Val_TimebaseTicks ? seconds * settings.timebaseRate : seconds;
}

// What a measurement gives of `pulses` at sample `sample`, taken at `moment`.
float64 measured(const tCounterSettings& settings, const tPulses& pulses, const tMoment& moment,
                 uInt64 sample) {
  float64 edgesSeen = moment.pulses;
  bool rising = settings.edge == Ulvix_Val_RisingEdge;
  switch (settings.measurement) {
    case Ulvix_Val_Measure_Frequency:
      return pulses.frequency();
    case Ulvix_Val_Measure_Period:
      return inTimeUnits(settings, pulses.period());
    case Ulvix_Val_Measure_PulseWidth:
      return inTimeUnits(settings, rising ? pulses.high : pulses.low);
    case Ulvix_Val_Measure_SemiPeriod: {  // from the starting edge on: rising unless falling
      bool high = (sample % 2 == 0) == (settings.edge != Ulvix_Val_FallingEdge);
      return inTimeUnits(settings, high ? pulses.high : pulses.low);
    }
    case Ulvix_Val_Measure_TwoEdgeSeparation:
      if (settings.edge == settings.secondEdge) return inTimeUnits(settings, pulses.period());
      return inTimeUnits(settings, rising ? pulses.high : pulses.low);
    case Ulvix_Val_Measure_DutyCycle:
      return pulses.high / pulses.period();
    case Ulvix_Val_Measure_EdgeCount: {
      auto counted = static_cast<uInt32>(std::fmod(edgesSeen, 4294967296.0));
      return settings.direction == Ulvix_Val_CountingDown ? settings.initialCount - counted
                                                          : settings.initialCount + counted;
    }
    case Ulvix_Val_Measure_LinearPosition:
    case Ulvix_Val_Measure_AngularPosition:
      if (settings.units == Ulvix_Val_TimebaseTicks) return edgesSeen * settings.countsPerPulse;
      return settings.initialValue + edgesSeen * settings.perPulse;
    case Ulvix_Val_Measure_LinearVelocity:
    case Ulvix_Val_Measure_AngularVelocity:
      return pulses.frequency() * settings.perPulse;
    default:  // a GPS timestamp: the time of the sample
      return settings.initialValue + moment.seconds;
  }
}

// A whole number of ticks of `seconds`, within 32 bits.
uInt32 ticksOf(float64 seconds, float64 rate) {
  float64 ticks = std::nearbyint(seconds * rate);
  return ticks <= 0 ? 0 : ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uInt32>(ticks);
}

template <class T>
void store(void* address, const T& value) {
  std::memcpy(address, &value, sizeof value);
}

// Whether a measurement other than pulses is a count: an edge count, or one in ticks.
bool readsAsCount(const tCounterSettings& settings) {
  return !isPulseMeasurement(settings.measurement) &&
         (settings.measurement == Ulvix_Val_Measure_EdgeCount ||
          settings.units == Ulvix_Val_TimebaseTicks);
}

// Which formats a measurement is read in: a pulse as any of the three pairs; a count also as
// uInt32; every other measurement as float64.
bool formatFits(const tCounterSettings& settings, tScaledDataFormat format) {
  bool pulse = isPulseMeasurement(settings.measurement);
  if (format == kFormatCounterFreq || format == kFormatCounterTime || format == kFormatCounterTicks)
    return pulse;
  if (format == kFormatCounterU32) return readsAsCount(settings);
  return format == kFormatF64 && !pulse;
}

// The reads or writes that move a counter channel's values, for a transfer in another format.
const char* transfersOf(const tCounterSettings& settings, bool output) {
  if (output && settings.measurement == Ulvix_Val_Pulses_ByFrequency)
    return "frequency and duty-cycle pairs, with UlvixWriteCtrFreq or UlvixWriteCtrFreqScalar";
  if (output && settings.measurement == Ulvix_Val_Pulses_ByTime)
    return "high and low times, with UlvixWriteCtrTime or UlvixWriteCtrTimeScalar";
  if (output) return "high and low ticks, with UlvixWriteCtrTicks or UlvixWriteCtrTicksScalar";
  if (isPulseMeasurement(settings.measurement))
    return "pairs, with UlvixReadCtrFreq, UlvixReadCtrTime or UlvixReadCtrTicks, or their "
           "Scalar forms";
  if (readsAsCount(settings))
    return "64-bit floating-point values or 32-bit counts, with UlvixReadCounterF64 or "
           "UlvixReadCounterU32, or their Scalar forms";
  return "64-bit floating-point values, with UlvixReadCounterF64 or UlvixReadCounterScalarF64";
}

// A number that is not finite, or 0 when both are.
float64 unboundedOf(float64 first, float64 second) {
  return !std::isfinite(first) ? first : !std::isfinite(second) ? second : 0;
}

// Stores the sample in the caller's format; gives the first of its numbers that is not finite, or
// 0 when every one is.
float64 storeSample(void* address, const tCounterSettings& settings, const tScale& custom,
                    const tPulses& pulses, const tMoment& moment, uInt64 sample,
                    tScaledDataFormat format) {
  if (format == kFormatCounterFreq) {
    tCounterDutyCycleAndFrequencyF64 pair{pulses.high / pulses.period(), pulses.frequency()};
    store(address, pair);
    return unboundedOf(pair.dutyCycle, pair.frequency);
  }
  if (format == kFormatCounterTime) {
    tCounterHighAndLowTimesF64 pair{inTimeUnits(settings, pulses.high),
                                    inTimeUnits(settings, pulses.low)};
    store(address, pair);
    return unboundedOf(pair.highTime, pair.lowTime);
  }
  if (format == kFormatCounterTicks) {
    store(address, tCounterHighAndLowTicks<uInt32>{ticksOf(pulses.high, settings.timebaseRate),
                                                   ticksOf(pulses.low, settings.timebaseRate)});
    return 0;
  }
  float64 value = measured(settings, pulses, moment, sample);
  if (format == kFormatCounterU32) {
    store(address, ticksOf(value, 1));
    return 0;
  }
  value = custom.scales() ? custom.toScaled(value) : value;
  store(address, value);
  return unboundedOf(value, 0);
}

// The attributes of an output's pulse settings, by its kind (COOutputType).
struct tPulseAttributes {
  int32 first, second;
  bool ticks;  // kept as counts
};
constexpr tPulseAttributes pulseAttributesOf(int32 outputType) {
  return outputType == Ulvix_Val_Pulses_ByFrequency
             ? tPulseAttributes{Ulvix_Attr_COPulseFreq, Ulvix_Attr_COPulseDutyCyc, false}
         : outputType == Ulvix_Val_Pulses_ByTime
             ? tPulseAttributes{Ulvix_Attr_COPulseHighTime, Ulvix_Attr_COPulseLowTime, false}
             : tPulseAttributes{Ulvix_Attr_COPulseHighTicks, Ulvix_Attr_COPulseLowTicks, true};
}

// Refuses pulse settings that no counter can generate: those outside the bounds of the
// attributes that keep them, as a Set of them is.
void checkPulseSettings(const tPulseAttributes& attributes, const tPulseSettings& values,
                        tStatus2& status) {
  checkAccepted(attributes.first, tScope::channel, values.first, status);
  checkAccepted(attributes.second, tScope::channel, values.second, status);
}

// The pair written at `address`, as the settings of an output whose pairs take `format`.
tPulseSettings settingsOfPair(const void* address, tScaledDataFormat format) {
  if (format == kFormatCounterFreq) {
    tCounterDutyCycleAndFrequencyF64 pair;
    std::memcpy(&pair, address, sizeof pair);
    return {pair.frequency, pair.dutyCycle};
  }
  if (format == kFormatCounterTime) {
    tCounterHighAndLowTimesF64 pair;
    std::memcpy(&pair, address, sizeof pair);
    return {pair.highTime, pair.lowTime};
  }
  tCounterHighAndLowTicks<uInt32> pair;
  std::memcpy(&pair, address, sizeof pair);
  return {static_cast<float64>(pair.highTicks), static_cast<float64>(pair.lowTicks)};
}

constexpr tScaledDataFormat formatOfOutput(int32 outputType) {
  return outputType == Ulvix_Val_Pulses_ByFrequency ? kFormatCounterFreq
         : outputType == Ulvix_Val_Pulses_ByTime    ? kFormatCounterTime
                                                    : kFormatCounterTicks;
}

// The units and the other settings that a measurement reads, from the channel's attributes.
tCounterSettings inputSettings(tAttributeStore& store, tStatus2& status) {
  tCounterSettings settings;
  settings.measurement = store.get<tAttributeI32>(Ulvix_Attr_CIMeasType, status);
  settings.timebaseRate = store.get<tAttributeF64>(Ulvix_Attr_CICtrTimebaseRate, status);
  auto i32 = [&](int32 id) { return store.get<tAttributeI32>(id, status); };
  auto f64 = [&](int32 id) { return store.get<tAttributeF64>(id, status); };
  auto decoding = [&](int32 id) {
    int32 type = i32(id);
    return type == Ulvix_Val_DecodeEveryEdge ? 4u : type == Ulvix_Val_DecodeEdgesOfA ? 2u : 1u;
  };
  switch (settings.measurement) {
    case Ulvix_Val_Measure_Period:
      settings.units = i32(Ulvix_Attr_CIPeriodUnits);
      break;
    case Ulvix_Val_Measure_PulseWidth:
      settings.units = i32(Ulvix_Attr_CIPulseWidthUnits);
      settings.edge = i32(Ulvix_Attr_CIPulseWidthStartingEdge);
      break;
    case Ulvix_Val_Measure_SemiPeriod:
      settings.units = i32(Ulvix_Attr_CISemiPeriodUnits);
      settings.edge = i32(Ulvix_Attr_CISemiPeriodStartingEdge);
      break;
    case Ulvix_Val_Measure_TwoEdgeSeparation:
      settings.units = i32(Ulvix_Attr_CITwoEdgeSepUnits);
      settings.edge = i32(Ulvix_Attr_CITwoEdgeSepFirstEdge);
      settings.secondEdge = i32(Ulvix_Attr_CITwoEdgeSepSecondEdge);
      break;
    case Ulvix_Val_Measure_EdgeCount:
      settings.initialCount = store.get<tAttributeU32>(Ulvix_Attr_CICountEdgesInitialCnt, status);
      settings.direction = i32(Ulvix_Attr_CICountEdgesDir);
      break;
    case Ulvix_Val_Measure_LinearPosition:
      settings.units = i32(Ulvix_Attr_CILinEncoderUnits);
      settings.perPulse = f64(Ulvix_Attr_CILinEncoderDistPerPulse);
      settings.initialValue = f64(Ulvix_Attr_CILinEncoderInitialPos);
      settings.countsPerPulse = decoding(Ulvix_Attr_CIEncoderDecodingType);
      break;
    case Ulvix_Val_Measure_AngularPosition:
      settings.units = i32(Ulvix_Attr_CIAngEncoderUnits);
      settings.perPulse =
          360.0 / store.get<tAttributeU32>(Ulvix_Attr_CIAngEncoderPulsesPerRev, status);
      settings.initialValue = f64(Ulvix_Attr_CIAngEncoderInitialAngle);
      settings.countsPerPulse = decoding(Ulvix_Attr_CIEncoderDecodingType);
      break;
    case Ulvix_Val_Measure_LinearVelocity:
      settings.perPulse = f64(Ulvix_Attr_CIVelocityLinEncoderDistPerPulse);
      break;
    case Ulvix_Val_Measure_AngularVelocity:
      settings.perPulse =
          1.0 / store.get<tAttributeU32>(Ulvix_Attr_CIVelocityAngEncoderPulsesPerRev, status);
      break;
    case Ulvix_Val_Measure_PulseTime:
      settings.units = i32(Ulvix_Attr_CIPulseTimeUnits);
      break;
    case Ulvix_Val_Measure_GPSTimestamp:
      settings.initialValue =
          store.get<tAttributeU32>(Ulvix_Attr_CITimestampInitialSeconds, status);
      break;
    default:
      break;
  }
  return settings;
}

// An output's pulses as its attributes give them, which are judged as a Set of them is: a task
// loaded from a saved form, whose values were taken as kept, starts with none but those.
tPulses outputPulses(tAttributeStore& store, const tCounterSettings& settings, tStatus2& status) {
  tPulseAttributes attributes = pulseAttributesOf(settings.measurement);
  auto kept = [&](int32 id) {
    return attributes.ticks ? store.get<tAttributeU32>(id, status)
                            : store.get<tAttributeF64>(id, status);
  };
  tPulseSettings values{kept(attributes.first), kept(attributes.second)};
  checkPulseSettings(attributes, values, status);
  if (settings.measurement == Ulvix_Val_Pulses_ByFrequency)
    return {values.second / values.first, (1 - values.second) / values.first};
  if (attributes.ticks)
    return {values.first / settings.timebaseRate, values.second / settings.timebaseRate};
  return {values.first, values.second};
}

// A written pair becomes the output's attributes, in the channel's own terms.
void keepWrittenPulses(tAttributeStore& store, const tCounterSettings& settings,
                       const tPulseSettings& values, tStatus2& status) {
  tPulseAttributes attributes = pulseAttributesOf(settings.measurement);
  auto keep = [&](int32 id, float64 value) {
    if (attributes.ticks)
      store.set<tAttributeU32>(id, static_cast<uInt32>(value), status);
    else
      store.set<tAttributeF64>(id, value, status);
  };
  keep(attributes.first, values.first);
  keep(attributes.second, values.second);
}

}  // namespace

void takeCounterTimebase(tChannel& channel, tAttributeBase& setting, tStatus2& status) {
  int32 rateID = timebaseRateAttribute(setting.id);
  auto* source = static_cast<tAttributeString*>(setting.dynamicCast(tAttributeString::classID));
  if (!rateID || !source || status.isError()) return;
  const tCaseInsensitiveBasicString& terminal = source->coercedValue;
  float64 rate = findAttributeRow(rateID, tScope::channel)->number;  // the channel's own
  if (terminal.empty() || tickRateOf(channel.physical.device, setting.id, terminal, rate, status))
    channel.attributes.set<tAttributeF64>(rateID, rate, status);
}

bool isWiredInputTerminal(tChannel& channel, tAttributeBase& setting, tStatus2& status) {
  const tInputTerminals* terminals = inputTerminalsOf(channel.attributes, status);
  auto* named = static_cast<tAttributeString*>(setting.dynamicCast(tAttributeString::classID));
  if (!terminals || !named || (setting.id != terminals->first && setting.id != terminals->second))
    return true;  // a terminal that acts only with a setting that uses it
  uInt32 counter = 0, other = 0;
  if (!outputNamed(channel.physical, named->coercedValue, counter)) return false;
  if (!terminals->second) return true;
  int32 pair = setting.id == terminals->first ? terminals->second : terminals->first;
  return !outputNamed(channel.physical, channel.attributes.get<tAttributeString>(pair, status),
                      other) ||
         other == counter;
}

void verifyCounterChannel(tChannel& channel, tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  if (channel.physical.kind == tChannelKind::counterInput)
    checkCounterRange(store.get<tAttributeF64>(Ulvix_Attr_CIMin, status),
                      store.get<tAttributeF64>(Ulvix_Attr_CIMax, status), status);
}

bool isCounterFormat(tScaledDataFormat format) {
  return format == kFormatF64 || format == kFormatCounterU32 || format == kFormatCounterFreq ||
         format == kFormatCounterTime || format == kFormatCounterTicks;
}

namespace {

// Each sample measures the pulses in force at its tick.
void measure(const tCounterScaler& scaler, void* address, size_t stride, uInt64 first, uInt32 count,
             tScaledDataFormat format, tStatus2& status) {
  auto* caller = static_cast<char*>(address);
  float64 unbounded = 0;  // the first value that is not finite, when any is
  bool read = readAtTicks<tPulsesSeen>(
      scaler.body->run, first, count,
      [&](const tClockTick& tick, uInt32 ticks, tPulsesSeen* seen) {
        return pulsesSeenAt(scaler.body->readBack, scaler.physical.device, scaler.seenInput, tick,
                            ticks, seen);
      },
      [&](uInt64 sample, const tPulsesSeen& seen) {
        float64 value = storeSample(caller, scaler.settings, scaler.custom, seen.pulses,
                                    momentOf(*scaler.body, scaler, sample, seen), sample, format);
        if (unbounded == 0) unbounded = value;
        caller += stride;
      });
  if (!read) return raiseCode(status, kChangesLost, kUnit, __LINE__);
  // A value that the settings make infinite or not a number, such as a velocity of a distance per
  // pulse near the largest number, fails the read, naming the channel.
  if (unbounded == 0) return;
  raiseForAttribute(status, kScaleValueNotFinite, kUnit, __LINE__, 0, unbounded);
  if (scaler.name) nameChannelInReport(status, *scaler.name);
}

// An output's pairs, the last of which is taken on at its next pulse.
void take(tCounterScaler& scaler, const void* address, size_t stride, uInt32 count,
          tScaledDataFormat format, tStatus2& status) {
  tPulseAttributes attributes = pulseAttributesOf(scaler.settings.measurement);
  const auto* caller = static_cast<const char*>(address);
  for (uInt32 s = 0; s < count; ++s, caller += stride) {
    tPulseSettings values = settingsOfPair(caller, format);
    checkPulseSettings(attributes, values, status);
    if (status.isError()) return;
    scaler.written = values;
    scaler.hasWritten = true;
  }
}

}  // namespace

void tCounterScaler::scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
                           tScaledDataFormat format, tStatus2& status) {
  bool output = physical.kind == tChannelKind::counterOutput;
  if (output ? format != formatOfOutput(settings.measurement) : !formatFits(settings, format))
    return raiseOtherFormat(status, kUnit, __LINE__, transfersOf(settings, output));
  if (output) return take(*this, address, stride, count, format, status);
  measure(*this, address, stride, source.firstSample, count, format, status);
}

// What the counter of an edge-counting input holds now, clock or no clock: its initial count
// until the task runs, then moved by every edge seen since the start. The counter of any other
// measurement counts timebase ticks between edges, which the simulator does not keep: its
// count stays at the default. A start, which holds no task lock, writes the run's start and the
// count at the start under the body lock, so the moment is taken under it.
void retrieveCounterCount(tTaskBody& body, size_t k, iAttribute& attribute, tStatus2& status) {
  auto* count = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID));
  if (!count) return;
  tChannel& channel = *body.channels[k];
  tCounterSettings settings = inputSettings(channel.attributes, status);
  if (settings.measurement != Ulvix_Val_Measure_EdgeCount || status.isError()) return;
  std::unique_lock guard(body.lock);
  tPulsesSeen seen;
  tMoment now{0, 0};
  if (!pulsesSeenAt(body.readBack, channel.physical.device, inputSeenBy(channel, status),
                    {steady_clock::now()}, 1, &seen))
    return raiseCode(status, kChangesLost, kUnit, __LINE__);
  if (body.state.load() >= tTaskState::running && k < body.counterScalers.size())
    now.pulses = pulsesSinceStart(seen, body.counterScalers[k]);
  guard.unlock();
  count->desiredValue = count->coercedValue =
      static_cast<uInt32>(measured(settings, seen.pulses, now, 0));
}

void prepareCounterScalers(tTaskBody& body, tStatus2& status) {
  size_t count = body.channels.size();
  if (!body.counterScalers.resize(count) || !body.scalerPointers.resize(count))
    return status.setCode(kOutOfMemory);
  for (size_t k = 0; k < count; ++k) {
    tChannel& channel = *body.channels[k];
    tCounterScaler& scaler = body.counterScalers[k];
    tAttributeStore& store = channel.attributes;
    scaler = {};
    scaler.body = &body;
    scaler.name = &channel.name;
    scaler.physical = channel.physical;
    if (channel.physical.kind == tChannelKind::counterInput) {
      scaler.settings = inputSettings(store, status);
      scaler.seenInput = inputSeenBy(channel, status);
      const auto& scaleName = store.get<tAttributeScaleName>(Ulvix_Attr_CICustomScaleName, status);
      if (!scaleName.empty()) findScale(scaleName, scaler.custom, status);
    } else {
      scaler.settings.measurement = store.get<tAttributeI32>(Ulvix_Attr_COOutputType, status);
      scaler.settings.timebaseRate = store.get<tAttributeF64>(Ulvix_Attr_COCtrTimebaseRate, status);
      scaler.pulses = outputPulses(store, scaler.settings, status);
    }
    body.scalerPointers[k] = &scaler;
  }
}

// While its task runs, an output is high for the first part of each pulse from the start on;
// otherwise it is at its idle state.
void retrieveCounterOutputState(tTaskBody& body, size_t k, iAttribute& attribute,
                                tStatus2& status) {
  auto* level = static_cast<tAttributeI32*>(attribute.dynamicCast(tAttributeI32::classID));
  if (!level) return;
  int32 now = body.channels[k]->attributes.get<tAttributeI32>(Ulvix_Attr_COPulseIdleState, status);
  bool running = body.currentState() >= tTaskState::running;
  std::lock_guard guard(body.lock);
  if (running && k < body.counterScalers.size()) {
    const tPulses& pulses = body.counterScalers[k].pulses;
    float64 seconds = std::chrono::duration<float64>(steady_clock::now() - body.run.start).count();
    now = std::fmod(seconds, pulses.period()) < pulses.high ? Ulvix_Val_LevelHigh
                                                            : Ulvix_Val_LevelLow;
  }
  level->desiredValue = level->coercedValue = now;
}

// Outputs publish first, so that an input wired to an output of its own task counts its pulses
// from the start on.
void publishCounterPulses(tTaskBody& body) {
  const tRun& run = body.run;
  for (const tCounterScaler& scaler : body.counterScalers)
    if (scaler.physical.kind == tChannelKind::counterOutput)
      setGenerating(scaler.physical, run.start, &scaler.pulses);
  for (tCounterScaler& scaler : body.counterScalers) {
    tPulsesSeen seen;
    if (scaler.physical.kind == tChannelKind::counterInput &&
        pulsesSeenAt(body.readBack, scaler.physical.device, scaler.seenInput, {run.start}, 1,
                     &seen))
      scaler.countAtStart = seen.count;
  }
}

void unpublishCounterPulses(tTaskBody& body) {
  tSteadyTime now = steady_clock::now();
  for (const tCounterScaler& scaler : body.counterScalers)
    if (scaler.physical.kind == tChannelKind::counterOutput)
      setGenerating(scaler.physical, now, nullptr);
}

void finishCounterWrite(tTaskBody& body, bool scaled, tStatus2& status) {
  bool running = body.currentState() >= tTaskState::running;
  for (size_t k = 0; k < body.counterScalers.size(); ++k) {
    tCounterScaler& scaler = body.counterScalers[k];
    if (scaled && scaler.hasWritten) {
      tAttributeStore& store = body.channels[k]->attributes;
      keepWrittenPulses(store, scaler.settings, scaler.written, status);
      scaler.pulses = outputPulses(store, scaler.settings, status);
      if (running)
        setGenerating(scaler.physical, std::max(steady_clock::now(), body.run.start),
                      &scaler.pulses);
    }
    scaler.hasWritten = false;
  }
}

// The kinds counted in ticks, whose exports check their source terminal first.
void MAPICreateCIPulseChanTicks(tTask* task, const tCaseInsensitiveBasicString& counter,
                                const tCaseInsensitiveBasicString& nameToAssign,
                                const tCaseInsensitiveBasicString& sourceTerminal, float64 minVal,
                                float64 maxVal, tNameVector& channels, tStatus2& status) {
  const tSetting settings[] = {number(Ulvix_Attr_CIMin, minVal), number(Ulvix_Attr_CIMax, maxVal),
                               timebase(Ulvix_Attr_CICtrTimebaseSrc, sourceTerminal)};
  tCounterRequest request(input, Ulvix_Val_Measure_PulseTicks, tRange::firstTwo, settings);
  create(__func__, task, counter, nameToAssign, request, channels, status);
}

void MAPICreateCOPulseChanTicks(tTask* task, const tCaseInsensitiveBasicString& counter,
                                const tCaseInsensitiveBasicString& nameToAssign,
                                const tCaseInsensitiveBasicString& sourceTerminal, int32 idleState,
                                uInt32 initialDelay, uInt32 lowTicks, uInt32 highTicks,
                                tNameVector& channels, tStatus2& status) {
  const tSetting settings[] = {timebase(Ulvix_Attr_COCtrTimebaseSrc, sourceTerminal),
                               choice(Ulvix_Attr_COPulseIdleState, idleState),
                               count(Ulvix_Attr_COPulseTicksInitialDelay, initialDelay),
                               count(Ulvix_Attr_COPulseLowTicks, lowTicks),
                               count(Ulvix_Attr_COPulseHighTicks, highTicks)};
  tCounterRequest request(output, Ulvix_Val_Pulses_ByTicks, tRange::none, settings);
  create(__func__, task, counter, nameToAssign, request, channels, status);
}

// The kinds of the catalogue of channel kinds, whose bodies it writes.
#include "counter_channel_kinds.inc"

}  // namespace nQOMSAI100
