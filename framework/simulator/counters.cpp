// Counter channels: their creation, as short lists of attribute assignments, the measurements
// that their inputs make of the pulses they see, and the pulses that their outputs generate.
#include <cmath>
#include <cstring>
#include <mutex>
#include <span>

#include "qo/codes.h"
#include "qo/counterchannels.h"
#include "qo/seam.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "counters";
using namespace nQOMSRL100;
using std::chrono::steady_clock;

// ChanType of the counter channels, which the public header does not number.
enum : int32 { kChanTypeCounterInput = 20350, kChanTypeCounterOutput = 20351 };

// The values that each enumeration of the creators accepts, which the catalogue of channel kinds
// names by these names.
constexpr int32 edges[] = {Ulvix_Val_RisingEdge, Ulvix_Val_FallingEdge};
constexpr int32 frequencyUnits[] = {Ulvix_Val_Hertz};
constexpr int32 timeUnits[] = {Ulvix_Val_Seconds, Ulvix_Val_TimebaseTicks};
constexpr int32 secondsOnly[] = {Ulvix_Val_Seconds};
constexpr int32 lengthUnits[] = {Ulvix_Val_Metres, Ulvix_Val_TimebaseTicks};
constexpr int32 angleUnits[] = {Ulvix_Val_Degrees, Ulvix_Val_TimebaseTicks};
constexpr int32 linearVelocityUnits[] = {Ulvix_Val_MetresPerSecond};
constexpr int32 angularVelocityUnits[] = {Ulvix_Val_RevolutionsPerSecond};
constexpr int32 methods[] = {Ulvix_Val_OneCounter, Ulvix_Val_TwoCountersFast,
                             Ulvix_Val_TwoCountersWide};
constexpr int32 directions[] = {Ulvix_Val_CountingUp, Ulvix_Val_CountingDown,
                                Ulvix_Val_CountingByInput};
constexpr int32 decodings[] = {Ulvix_Val_DecodeEveryEdge, Ulvix_Val_DecodeEdgesOfA,
                               Ulvix_Val_DecodeRisingA, Ulvix_Val_DecodeTwoPulses};
constexpr int32 indexPhases[] = {Ulvix_Val_IndexAHighBHigh, Ulvix_Val_IndexAHighBLow,
                                 Ulvix_Val_IndexALowBHigh, Ulvix_Val_IndexALowBLow};
constexpr int32 syncMethods[] = {Ulvix_Val_SyncPulsePerSecond, Ulvix_Val_SyncTimeCode,
                                 Ulvix_Val_SyncNone};
constexpr int32 levels[] = {Ulvix_Val_LevelLow, Ulvix_Val_LevelHigh};

// One argument of a creator: the attribute that keeps it, and what the devices accept of it.
struct tSetting {
  enum class tKind { number, count, choice, text, scale } kind;
  int32 id;
  float64 number = 0;  // also a count or a choice
  const tCaseInsensitiveBasicString* text = nullptr;
  std::span<const int32> accepted{};  // of a choice
  float64 least = -HUGE_VAL;          // a number or count below is refused
  float64 most = HUGE_VAL;            // and one above
};

tSetting number(int32 id, float64 value, float64 least = -HUGE_VAL, float64 most = HUGE_VAL) {
  return {tSetting::tKind::number, id, value, nullptr, {}, least, most};
}
tSetting count(int32 id, uInt32 value, float64 least = 0, float64 most = HUGE_VAL) {
  return {tSetting::tKind::count, id, static_cast<float64>(value), nullptr, {}, least, most};
}
tSetting choice(int32 id, int32 value, std::span<const int32> accepted) {
  return {tSetting::tKind::choice, id, static_cast<float64>(value), nullptr, accepted};
}
tSetting text(int32 id, const tCaseInsensitiveBasicString& value) {
  return {tSetting::tKind::text, id, 0, &value};
}
// A scale name, which must name a scale when it is not empty.
tSetting scale(const tCaseInsensitiveBasicString& value) {
  return {tSetting::tKind::scale, Ulvix_Attr_CICustomScaleName, 0, &value};
}

bool accepts(const tSetting& setting) {
  if (setting.kind == tSetting::tKind::choice) {
    for (int32 value : setting.accepted)
      if (value == setting.number) return true;
    return false;
  }
  return setting.number >= setting.least && setting.number <= setting.most;
}

// Whether a creator's first two settings are a range: its minimum, then its maximum.
enum class tRange { none, firstTwo };

// A counter creator's arguments, as the attributes that keep them: what the devices do not
// accept is refused before any channel is made, and so is a range whose minimum does not lie
// below its maximum. The settings are the creator's own, which outlive the request.
class tCounterRequest final : public tChannelRequest {
 public:
  tCounterRequest(tChannelKind kind, int32 measurement, tRange range,
                  std::span<const tSetting> settings)
      : tChannelRequest(kind), measurement_(measurement), range_(range), settings_(settings) {}

  void check(tStatus2& status) const override {
    for (const tSetting& setting : settings_) {
      tScale named;
      if (setting.kind == tSetting::tKind::scale && !setting.text->empty())
        findScale(*setting.text, named, status);
      if (status.isError()) return;
      if (!accepts(setting))
        return raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, setting.id,
                                 setting.number);
    }
    if (range_ == tRange::firstTwo && !(settings_[0].number < settings_[1].number))
      raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, settings_[0].id,
                        settings_[0].number);
  }

  // The arguments become the channel's own defaults, which a reset brings back.
  void assign(tChannel& channel, const tCaseInsensitiveBasicString& physical,
              tStatus2& status) const override {
    tAttributeStore& store = channel.attributes;
    bool input = kind == tChannelKind::counterInput;
    store.setDefault<tAttributeString>(Ulvix_Attr_PhysicalChanName, physical, status);
    store.setDefault<tAttributeI32>(Ulvix_Attr_ChanType,
                                    input ? kChanTypeCounterInput : kChanTypeCounterOutput, status);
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
      if (setting.kind == text)
        store.setDefault<tAttributeString>(setting.id, *setting.text, status);
      if (setting.kind == scale)
        store.setDefault<tAttributeScaleName>(setting.id, *setting.text, status);
    }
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

// The counters' pulses, guarded by their own lock, which comes after any task's body lock and
// is held only inside the functions below.
struct tCounterLine {
  bool generating = false;
  tPulses pulses;
};
struct tCounterLines {
  std::mutex lock;
  tCounterLine lines[kDeviceCount][kCountersPerDevice];
};
tCounterLines& counterLines() {
  static tCounterLines state;
  return state;
}

void setGenerating(const tPhysicalChannel& counter, bool generating, const tPulses& pulses) {
  std::lock_guard guard(counterLines().lock);
  counterLines().lines[counter.device][counter.index] = {generating, pulses};
}

// What counter `index` of `device` sees at its input now.
tPulses pulsesSeenBy(const tPhysicalChannel& counter) {
  std::lock_guard guard(counterLines().lock);
  const tCounterLine& wired =
      counterLines().lines[counter.device][(counter.index + 1) % kCountersPerDevice];
  if (wired.generating) return wired.pulses;
  float64 period = 1.0 / (1000.0 * (counter.index + 1));
  return {period / 4, period * 3 / 4};
}

// When a sample was taken: the seconds since the start, and the pulses seen until then. With a
// sample clock, sample k is taken at its tick, (k + 1) / rate seconds after the start; on demand,
// now (at the start before the task has started).
struct tMoment {
  float64 seconds;
  float64 pulses;
};
tMoment momentNow(const tTaskBody& body, float64 frequency) {
  if (body.state.load() < tTaskState::running) return {0, 0};
  float64 seconds = std::chrono::duration<float64>(steady_clock::now() - body.run.start).count();
  return {seconds, std::floor(seconds * frequency)};
}
tMoment momentOf(const tTaskBody& body, uInt64 sample, float64 frequency) {
  const tRun& run = body.run;
  if (run.clocked)
    return {(sample + 1) / run.rate, std::floor((sample + 1) * frequency / run.rate)};
  return momentNow(body, frequency);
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

// Which formats a measurement is read in: a pulse as any of the three pairs; an edge count or
// a measurement in ticks also as uInt32; every other measurement as float64.
bool formatFits(const tCounterSettings& settings, tScaledDataFormat format) {
  bool pulse = isPulseMeasurement(settings.measurement);
  if (format == kFormatCounterFreq || format == kFormatCounterTime || format == kFormatCounterTicks)
    return pulse;
  if (format == kFormatCounterU32)
    return settings.measurement == Ulvix_Val_Measure_EdgeCount ||
           settings.units == Ulvix_Val_TimebaseTicks;
  return format == kFormatF64 && !pulse;
}

void storeSample(void* address, const tCounterSettings& settings, const tScale& custom,
                 const tPulses& pulses, const tMoment& moment, uInt64 sample,
                 tScaledDataFormat format) {
  if (format == kFormatCounterFreq)
    return store(address, tCounterDutyCycleAndFrequencyF64{pulses.high / pulses.period(),
                                                           pulses.frequency()});
  if (format == kFormatCounterTime)
    return store(address, tCounterHighAndLowTimesF64{pulses.high, pulses.low});
  if (format == kFormatCounterTicks)
    return store(address,
                 tCounterHighAndLowTicks<uInt32>{ticksOf(pulses.high, settings.timebaseRate),
                                                 ticksOf(pulses.low, settings.timebaseRate)});
  float64 value = measured(settings, pulses, moment, sample);
  if (format == kFormatCounterU32) return store(address, ticksOf(value, 1));
  store(address, custom.scales() ? custom.toScaled(value) : value);
}

// The pulses that an output's pair stands for; false for a pair that no counter can generate.
bool pulsesOfPair(const tCounterSettings& settings, const void* address, tScaledDataFormat format,
                  tPulses& pulses) {
  if (format == kFormatCounterFreq) {
    tCounterDutyCycleAndFrequencyF64 pair;
    std::memcpy(&pair, address, sizeof pair);
    pulses = {pair.dutyCycle / pair.frequency, (1 - pair.dutyCycle) / pair.frequency};
    return pair.frequency > 0 && pair.dutyCycle > 0 && pair.dutyCycle < 1;
  }
  if (format == kFormatCounterTime) {
    tCounterHighAndLowTimesF64 pair;
    std::memcpy(&pair, address, sizeof pair);
    pulses = {pair.highTime, pair.lowTime};
    return pair.highTime > 0 && pair.lowTime > 0;
  }
  tCounterHighAndLowTicks<uInt32> pair;
  std::memcpy(&pair, address, sizeof pair);
  pulses = {pair.highTicks / settings.timebaseRate, pair.lowTicks / settings.timebaseRate};
  return pair.highTicks > 0 && pair.lowTicks > 0;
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

// An output's pulses as its attributes give them.
tPulses outputPulses(tAttributeStore& store, const tCounterSettings& settings, tStatus2& status) {
  auto f64 = [&](int32 id) { return store.get<tAttributeF64>(id, status); };
  if (settings.measurement == Ulvix_Val_Pulses_ByFrequency) {
    float64 frequency = f64(Ulvix_Attr_COPulseFreq), duty = f64(Ulvix_Attr_COPulseDutyCyc);
    return {duty / frequency, (1 - duty) / frequency};
  }
  if (settings.measurement == Ulvix_Val_Pulses_ByTime)
    return {f64(Ulvix_Attr_COPulseHighTime), f64(Ulvix_Attr_COPulseLowTime)};
  auto ticks = [&](int32 id) { return store.get<tAttributeU32>(id, status); };
  return {ticks(Ulvix_Attr_COPulseHighTicks) / settings.timebaseRate,
          ticks(Ulvix_Attr_COPulseLowTicks) / settings.timebaseRate};
}

// A written pair becomes the output's attributes, in the channel's own terms.
void keepWrittenPulses(tAttributeStore& store, const tCounterSettings& settings,
                       const tPulses& pulses, tStatus2& status) {
  if (settings.measurement == Ulvix_Val_Pulses_ByFrequency) {
    store.set<tAttributeF64>(Ulvix_Attr_COPulseFreq, pulses.frequency(), status);
    store.set<tAttributeF64>(Ulvix_Attr_COPulseDutyCyc, pulses.high / pulses.period(), status);
  } else if (settings.measurement == Ulvix_Val_Pulses_ByTime) {
    store.set<tAttributeF64>(Ulvix_Attr_COPulseHighTime, pulses.high, status);
    store.set<tAttributeF64>(Ulvix_Attr_COPulseLowTime, pulses.low, status);
  } else {
    store.set<tAttributeU32>(Ulvix_Attr_COPulseHighTicks,
                             ticksOf(pulses.high, settings.timebaseRate), status);
    store.set<tAttributeU32>(Ulvix_Attr_COPulseLowTicks, ticksOf(pulses.low, settings.timebaseRate),
                             status);
  }
}

}  // namespace

bool isCounterFormat(tScaledDataFormat format) {
  return format == kFormatF64 || format == kFormatCounterU32 || format == kFormatCounterFreq ||
         format == kFormatCounterTime || format == kFormatCounterTicks;
}

void tCounterScaler::scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
                           tScaledDataFormat format, tStatus2& status) {
  bool output = physical.kind == tChannelKind::counterOutput;
  if (output ? format != formatOfOutput(settings.measurement) : !formatFits(settings, format))
    return raiseForAttribute(status, kDataFormatNotSupported, kUnit, __LINE__, 0, format);
  if (output) return take(address, stride, count, format, status);
  measure(address, stride, source.firstSample, count, format, status);
}

void tCounterScaler::measure(void* address, size_t stride, uInt64 first, uInt32 count,
                             tScaledDataFormat format, tStatus2&) const {
  tPulses seen = pulsesSeenBy(physical);
  auto* caller = static_cast<char*>(address);
  for (uInt32 s = 0; s < count; ++s, caller += stride)
    storeSample(caller, settings, custom, seen, momentOf(*body, first + s, seen.frequency()),
                first + s, format);
}

void tCounterScaler::take(const void* address, size_t stride, uInt32 count,
                          tScaledDataFormat format, tStatus2& status) {
  const auto* caller = static_cast<const char*>(address);
  for (uInt32 s = 0; s < count; ++s, caller += stride) {
    if (!pulsesOfPair(settings, caller, format, written))
      return raiseForAttribute(status, kWriteValueOutOfRange, kUnit, __LINE__, 0, 0);
    hasWritten = true;
  }
}

// What the counter of an edge-counting input holds now, clock or no clock: its initial count
// until the task runs, then moved by every edge seen since the start. The counter of any other
// measurement counts timebase ticks between edges, which the simulator does not keep: its
// count stays at the default. A start, which holds no task lock, writes the run's start under
// the body lock, so the moment is taken under it.
void retrieveCounterCount(tTaskBody& body, size_t k, iAttribute& attribute, tStatus2& status) {
  auto* count = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID));
  if (!count) return;
  tChannel& channel = *body.channels[k];
  tCounterSettings settings = inputSettings(channel.attributes, status);
  if (settings.measurement != Ulvix_Val_Measure_EdgeCount || status.isError()) return;
  tPulses seen = pulsesSeenBy(channel.physical);
  std::unique_lock guard(body.lock);
  tMoment now = momentNow(body, seen.frequency());
  guard.unlock();
  count->desiredValue = count->coercedValue = static_cast<uInt32>(measured(settings, seen, now, 0));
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
    scaler.physical = channel.physical;
    if (channel.physical.kind == tChannelKind::counterInput) {
      scaler.settings = inputSettings(store, status);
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
    float64 seconds = momentNow(body, pulses.frequency()).seconds;
    now = std::fmod(seconds, pulses.period()) < pulses.high ? Ulvix_Val_LevelHigh
                                                            : Ulvix_Val_LevelLow;
  }
  level->desiredValue = level->coercedValue = now;
}

void publishCounterPulses(tTaskBody& body) {
  for (const tCounterScaler& scaler : body.counterScalers)
    if (scaler.physical.kind == tChannelKind::counterOutput)
      setGenerating(scaler.physical, true, scaler.pulses);
}

void unpublishCounterPulses(tTaskBody& body) {
  for (const tCounterScaler& scaler : body.counterScalers)
    if (scaler.physical.kind == tChannelKind::counterOutput)
      setGenerating(scaler.physical, false, {});
}

void finishCounterWrite(tTaskBody& body, bool scaled, tStatus2& status) {
  bool running = body.currentState() >= tTaskState::running;
  for (size_t k = 0; k < body.counterScalers.size(); ++k) {
    tCounterScaler& scaler = body.counterScalers[k];
    if (scaled && scaler.hasWritten) {
      scaler.pulses = scaler.written;
      keepWrittenPulses(body.channels[k]->attributes, scaler.settings, scaler.pulses, status);
      if (running) setGenerating(scaler.physical, true, scaler.pulses);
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
                               text(Ulvix_Attr_CICtrTimebaseSrc, sourceTerminal)};
  tCounterRequest request(input, Ulvix_Val_Measure_PulseTicks, tRange::firstTwo, settings);
  create(__func__, task, counter, nameToAssign, request, channels, status);
}

void MAPICreateCOPulseChanTicks(tTask* task, const tCaseInsensitiveBasicString& counter,
                                const tCaseInsensitiveBasicString& nameToAssign,
                                const tCaseInsensitiveBasicString& sourceTerminal, int32 idleState,
                                uInt32 initialDelay, uInt32 lowTicks, uInt32 highTicks,
                                tNameVector& channels, tStatus2& status) {
  const tSetting settings[] = {text(Ulvix_Attr_COCtrTimebaseSrc, sourceTerminal),
                               choice(Ulvix_Attr_COPulseIdleState, idleState, levels),
                               count(Ulvix_Attr_COPulseTicksInitialDelay, initialDelay),
                               count(Ulvix_Attr_COPulseLowTicks, lowTicks, 1),
                               count(Ulvix_Attr_COPulseHighTicks, highTicks, 1)};
  tCounterRequest request(output, Ulvix_Val_Pulses_ByTicks, tRange::none, settings);
  create(__func__, task, counter, nameToAssign, request, channels, status);
}

// The kinds of the catalogue of channel kinds, whose bodies it writes.
#include "counter_channel_kinds.inc"

}  // namespace nQOMSAI100
