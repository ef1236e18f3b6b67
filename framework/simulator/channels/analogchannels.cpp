// The analog channels other than voltage inputs and outputs: sensor inputs, inputs that TEDS data
// describe, the power supply, current and function-generator outputs. A creator is a short list
// of attribute assignments over the creation that every kind shares (channels.cpp); the row of
// its measurement says which attribute holds its units and how it reads the input.
//
// An input of a voltage measurement reads the input's volts. Any other maps the device's whole
// range (-10 V to 10 V) linearly onto its own [min, max], with no sensor physics: the code that a
// voltage gives reads as the same fraction of the channel's range, in the channel's units. Every
// analog channel's scaler moves its samples between codes and the caller's values here too.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "analog.h"
#include "channels.h"
#include "qo/analogchannels.h"
#include "qo/codes.h"
#include "qo/seam.h"
#include "scales.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "analogchannels";

constexpr int32 kPowerSupply = 0;  // the measurement of a power channel, which has no AIMeasType
constexpr float64 kBuiltInSensorMinimum = 0, kBuiltInSensorMaximum = 50;  // its range, in units
constexpr float64 kReferencePascals = 20e-6;                              // 0 dB of sound pressure

}  // namespace

struct tMeasurement {
  int32 type;  // AIMeasType, AOOutputType, or kPowerSupply
  tChannelKind kind;
  int32 unitsAttribute;  // 0: none
  bool readsVolts;
};

namespace {

constexpr tMeasurement measurements[] = {
    {Ulvix_Val_Measure_Voltage, tChannelKind::analogInput, Ulvix_Attr_AIVoltageUnits, true},
    {Ulvix_Val_Measure_Current, tChannelKind::analogInput, Ulvix_Attr_AICurrentUnits, false},
    {Ulvix_Val_Measure_VoltageRMS, tChannelKind::analogInput, Ulvix_Attr_AIVoltageACRMSUnits, true},
    {Ulvix_Val_Measure_CurrentRMS, tChannelKind::analogInput, Ulvix_Attr_AICurrentACRMSUnits,
     false},
    {Ulvix_Val_Measure_Thermocouple, tChannelKind::analogInput, Ulvix_Attr_AITempUnits, false},
    {Ulvix_Val_Measure_RTD, tChannelKind::analogInput, Ulvix_Attr_AITempUnits, false},
    {Ulvix_Val_Measure_Thermistor, tChannelKind::analogInput, Ulvix_Attr_AITempUnits, false},
    {Ulvix_Val_Measure_BuiltInTemperature, tChannelKind::analogInput, Ulvix_Attr_AITempUnits,
     false},
    {Ulvix_Val_Measure_FrequencyFromVoltage, tChannelKind::analogInput, Ulvix_Attr_AIFreqUnits,
     false},
    {Ulvix_Val_Measure_Resistance, tChannelKind::analogInput, Ulvix_Attr_AIResistanceUnits, false},
    {Ulvix_Val_Measure_Strain, tChannelKind::analogInput, Ulvix_Attr_AIStrainUnits, false},
    {Ulvix_Val_Measure_RosetteStrain, tChannelKind::analogInput, Ulvix_Attr_AIStrainUnits, false},
    {Ulvix_Val_Measure_ForceBridge, tChannelKind::analogInput, Ulvix_Attr_AIForceUnits, false},
    {Ulvix_Val_Measure_PressureBridge, tChannelKind::analogInput, Ulvix_Attr_AIPressureUnits,
     false},
    {Ulvix_Val_Measure_TorqueBridge, tChannelKind::analogInput, Ulvix_Attr_AITorqueUnits, false},
    {Ulvix_Val_Measure_Bridge, tChannelKind::analogInput, Ulvix_Attr_AIBridgeUnits, false},
    {Ulvix_Val_Measure_VoltageWithExcitation, tChannelKind::analogInput, Ulvix_Attr_AIVoltageUnits,
     true},
    {Ulvix_Val_Measure_LVDTPosition, tChannelKind::analogInput, Ulvix_Attr_AILVDTUnits, false},
    {Ulvix_Val_Measure_RVDTPosition, tChannelKind::analogInput, Ulvix_Attr_AIRVDTUnits, false},
    {Ulvix_Val_Measure_EddyCurrentPosition, tChannelKind::analogInput,
     Ulvix_Attr_AIEddyCurrentProxProbeUnits, false},
    {Ulvix_Val_Measure_Acceleration, tChannelKind::analogInput, Ulvix_Attr_AIAccelUnits, false},
    {Ulvix_Val_Measure_IEPEVelocity, tChannelKind::analogInput, Ulvix_Attr_AIVelocityUnits, false},
    {Ulvix_Val_Measure_IEPEForce, tChannelKind::analogInput, Ulvix_Attr_AIForceUnits, false},
    {Ulvix_Val_Measure_SoundPressure, tChannelKind::analogInput, Ulvix_Attr_AISoundPressureUnits,
     false},
    {Ulvix_Val_Measure_Charge, tChannelKind::analogInput, Ulvix_Attr_AIChargeUnits, false},
    {Ulvix_Val_Measure_ChargeAcceleration, tChannelKind::analogInput, Ulvix_Attr_AIAccelUnits,
     false},
    {Ulvix_Val_Measure_FourWireDCAcceleration, tChannelKind::analogInput, Ulvix_Attr_AIAccelUnits,
     false},
    {Ulvix_Val_Output_Voltage, tChannelKind::analogOutput, Ulvix_Attr_AOVoltageUnits, true},
    {Ulvix_Val_Output_Current, tChannelKind::analogOutput, Ulvix_Attr_AOCurrentUnits, false},
    {Ulvix_Val_Output_FunctionGenerator, tChannelKind::analogOutput, 0, false},
    {kPowerSupply, tChannelKind::power, 0, false},
};

}  // namespace

bool measurementTypesOf(tChannelKind kind, tVector<int32>& types) {
  types.clear();
  bool kept = true;
  for (const auto& measurement : measurements)
    if (measurement.kind == kind) kept = kept && types.push_back(measurement.type);
  return kept;
}

namespace {

// Every type a channel holds is one of the table's: the creators name their own.
const tMeasurement& measurementOf(int32 type) {
  for (const auto& measurement : measurements)
    if (measurement.type == type) return measurement;
  return measurements[0];
}

const tMeasurement& measurementOf(tChannel& channel, tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  switch (channel.physical.kind) {
    case tChannelKind::analogInput:
      return measurementOf(store.get<tAttributeI32>(Ulvix_Attr_AIMeasType, status));
    case tChannelKind::analogOutput:
      return measurementOf(store.get<tAttributeI32>(Ulvix_Attr_AOOutputType, status));
    default:
      return measurementOf(kPowerSupply);
  }
}

float64 pascalsAt(float64 decibels) {
  return kReferencePascals * std::pow(10.0, decibels / 20);
}

const tCaseInsensitiveBasicString kNoScale;
const tScale kInVolts;

// What every creator of these kinds is given, besides the settings of its own.
struct tAnalogBasics {
  int32 measurement;
  float64 minimum, maximum;  // in the channel's units; unused by power and function generators
  int32 units;
  const tCaseInsensitiveBasicString& scale;
  int32 terminalConfig;
  bool teds = false;  // the sensor is the one that the input's TEDS data describe
};

// Whether the creator judges the channel's range: a power channel and a function generator
// have none.
bool hasRange(const tMeasurement& measurement) {
  return measurement.kind != tChannelKind::power &&
         measurement.type != Ulvix_Val_Output_FunctionGenerator;
}

// How far a sensor's range may reach either way, in its units: an input's to the greatest finite
// number, an output's to the limit of its current.
float64 sensorLimit(const tMeasurement& measurement) {
  return measurement.kind == tChannelKind::analogInput ? std::numeric_limits<float64>::max()
                                                       : kOutputAmps;
}

// One end of a sensor's range, `id`, within its limit.
void judgeSensorEnd(const tMeasurement& measurement, int32 id, float64 value, tStatus2& status) {
  float64 limit = sensorLimit(measurement);
  if (!(value >= -limit && value <= limit))
    raiseOutsideRange(status, kUnit, __LINE__, {id, value, -limit, limit});
}

// A range that a sensor's measurement takes: any that is not empty, within its limit.
void checkLimits(const tMeasurement& measurement, float64 minimum, float64 maximum,
                 tStatus2& status) {
  bool input = measurement.kind == tChannelKind::analogInput;
  int32 minimumID = input ? Ulvix_Attr_AIMin : Ulvix_Attr_AOMin;
  judgeSensorEnd(measurement, minimumID, minimum, status);
  judgeSensorEnd(measurement, input ? Ulvix_Attr_AIMax : Ulvix_Attr_AOMax, maximum, status);
  if (!status.isError() && !(minimum < maximum))
    raiseReversedRange(status, kUnit, __LINE__, minimumID, minimum, maximum);
}

// The checks of creation and of verification alike. A voltage measurement takes volts or a
// custom scale, within the device's range; a sensor any range in one of its units, or a scale
// that exists.
void checkBasics(const tMeasurement& measurement, const tAnalogBasics& basics, tStatus2& status) {
  if (!hasRange(measurement)) return;
  bool input = measurement.kind == tChannelKind::analogInput;
  if (measurement.readsVolts) {
    tChannelScaling scaling;
    channelScaling(measurement.kind, basics.units, basics.scale, basics.minimum, basics.maximum,
                   scaling, status);
  } else {
    checkLimits(measurement, basics.minimum, basics.maximum, status);
    checkAccepted(measurement.unitsAttribute, tScope::channel, basics.units, status);
    tScale scale;
    if (basics.units == Ulvix_Val_FromCustomScale) findScale(basics.scale, scale, status);
  }
  if (input && basics.terminalConfig != Ulvix_Val_Cfg_Default)
    checkTerminalConfig(basics.terminalConfig, status);
}

// A channel's basics as its attributes hold them now.
tAnalogBasics basicsOf(tChannel& channel, const tMeasurement& measurement, tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  bool input = measurement.kind == tChannelKind::analogInput;
  return {measurement.type,
          store.get<tAttributeF64>(input ? Ulvix_Attr_AIMin : Ulvix_Attr_AOMin, status),
          store.get<tAttributeF64>(input ? Ulvix_Attr_AIMax : Ulvix_Attr_AOMax, status),
          store.get<tAttributeI32>(measurement.unitsAttribute, status),
          store.get<tAttributeScaleName>(
              input ? Ulvix_Attr_AICustomScaleName : Ulvix_Attr_AOCustomScaleName, status),
          input ? store.get<tAttributeI32>(Ulvix_Attr_AITermCfg, status) : Ulvix_Val_Cfg_Default};
}

// The assignments of a creator's own settings; a value that the range table judges is refused
// when the devices do not take it, and an array of numbers that holds one not finite. Without a
// store the settings are judged alone, before any channel is made.
class tSettings {
 public:
  tSettings(tAttributeStore* store, tStatus2& status) : store_(store), status_(status) {}
  void set(int32 id, int32 value) {
    checkAccepted(id, tScope::channel, value, status_);
    if (store_) store_->set<tAttributeI32>(id, value, status_);
  }
  void set(int32 id, uInt32 value) {
    if (store_) store_->set<tAttributeU32>(id, value, status_);
  }
  void set(int32 id, float64 value) {
    checkAccepted(id, tScope::channel, value, status_);
    if (store_) store_->set<tAttributeF64>(id, value, status_);
  }
  void set(int32 id, const tVector<float64>& values) {
    checkFinite(id, values, status_);
    if (store_) store_->set<tAttributeF64Vector>(id, values, status_);
  }
  void set(int32 id, const tCaseInsensitiveBasicString& text) {
    if (store_) store_->set<tAttributeString>(id, text, status_);
  }
  void setChannelName(int32 id, const tCaseInsensitiveBasicString& name) {
    if (store_) store_->set<nQOMEL200::tAttributeChannelName>(id, name, status_);
  }
  // A simulated rosette channel measures one quantity: the list names exactly one.
  void setRosetteMeasurements(const tVector<int32>& types) {
    if (types.size() != 1)
      return raiseForAttribute(status_, kValueNotAccepted, kUnit, __LINE__,
                               Ulvix_Attr_AIRosetteStrainGageRosetteMeasType,
                               static_cast<float64>(types.size()));
    set(Ulvix_Attr_AIRosetteStrainGageRosetteMeasType, types[0]);
  }

 private:
  tAttributeStore* store_;
  tStatus2& status_;
};

tVector<float64> coefficientsOf(const tRawScale& scale) {
  tVector<float64> coefficients;
  const float64 terms[] = {scale.offset, scale.gain};  // lowest power first
  coefficients.assign(terms, std::size(terms));
  return coefficients;
}

tRawScale supplyVoltageScale() {
  return tRawScale::over(0, kSupplyVoltsMaximum);
}
tRawScale supplyCurrentScale() {
  return tRawScale::over(0, kSupplyAmpsMaximum);
}

void assignInput(tChannel& channel, const tMeasurement& measurement, const tAnalogBasics& basics,
                 tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  if (basics.teds && !tedsUnitsOf(channel.physical))
    return raiseForName(status, kAttributeNotApplicable, kUnit, __LINE__, channel.name);
  store.set<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(channel.physical.kind), status);
  store.set<tAttributeI32>(Ulvix_Attr_AIMeasType, measurement.type, status);
  store.set<tAttributeF64>(Ulvix_Attr_AIMax, basics.maximum, status);
  store.set<tAttributeF64>(Ulvix_Attr_AIMin, basics.minimum, status);
  store.set<tAttributeI32>(measurement.unitsAttribute, basics.units, status);
  store.set<tAttributeScaleName>(Ulvix_Attr_AICustomScaleName, basics.scale, status);
  if (basics.terminalConfig != Ulvix_Val_Cfg_Default)
    store.set<tAttributeI32>(Ulvix_Attr_AITermCfg, basics.terminalConfig, status);
  if (basics.teds) store.set<tAttributeU32>(Ulvix_Attr_AIIsTEDS, 1, status);
}

void assignOutput(tChannel& channel, const tMeasurement& measurement, const tAnalogBasics& basics,
                  tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  store.set<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(channel.physical.kind), status);
  store.set<tAttributeI32>(Ulvix_Attr_AOOutputType, measurement.type, status);
  if (measurement.type == Ulvix_Val_Output_FunctionGenerator) return;
  store.set<tAttributeF64>(Ulvix_Attr_AOMax, basics.maximum, status);
  store.set<tAttributeF64>(Ulvix_Attr_AOMin, basics.minimum, status);
  store.set<tAttributeI32>(measurement.unitsAttribute, basics.units, status);
  store.set<tAttributeScaleName>(Ulvix_Attr_AOCustomScaleName, basics.scale, status);
}

void assignPower(tChannel& channel, tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  store.set<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(channel.physical.kind), status);
  store.setDefault<tAttributeF64Vector>(Ulvix_Attr_PwrVoltageDevScalingCoeff,
                                        coefficientsOf(supplyVoltageScale()), status);
  store.setDefault<tAttributeF64Vector>(Ulvix_Attr_PwrCurrentDevScalingCoeff,
                                        coefficientsOf(supplyCurrentScale()), status);
}

template <class Assign>
class tAnalogRequest final : public tChannelRequest {
 public:
  tAnalogRequest(const tMeasurement& measurement, const tAnalogBasics& basics, Assign& settings)
      : tChannelRequest(measurement.kind),
        measurement_(measurement),
        basics_(basics),
        settings_(settings) {}
  void check(tStatus2& status) const override {
    tSettings judged(nullptr, status);
    settings_(judged);
    checkBasics(measurement_, basics_, status);
  }
  void assign(tChannel& channel, const tCaseInsensitiveBasicString& physical,
              tStatus2& status) const override {
    channel.attributes.setDefault<tAttributeString>(Ulvix_Attr_PhysicalChanName, physical, status);
    if (kind == tChannelKind::analogInput) assignInput(channel, measurement_, basics_, status);
    if (kind == tChannelKind::analogOutput) assignOutput(channel, measurement_, basics_, status);
    if (kind == tChannelKind::power) assignPower(channel, status);
    tSettings settings(&channel.attributes, status);
    settings_(settings);
  }

 private:
  const tMeasurement& measurement_;
  const tAnalogBasics& basics_;
  Assign& settings_;
};

constexpr auto noSettings = [](tSettings&) {};

template <class Assign>
void createAnalogChannels(const char* operation, tTask* task,
                          const tCaseInsensitiveBasicString& physicalChannel,
                          const tCaseInsensitiveBasicString& nameToAssign,
                          const tAnalogBasics& basics, Assign settings, tNameVector& channels,
                          tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation(operation, "", status)) return;
  tAnalogRequest request(measurementOf(basics.measurement), basics, settings);
  createChannels(task, physicalChannel, nameToAssign, request, channels, status);
}

}  // namespace

void verifyAnalogChannel(tChannel& channel, tStatus2& status) {
  if (status.isError()) return;
  tAttributeStore& store = channel.attributes;
  const tMeasurement& measurement = measurementOf(channel, status);
  if (measurement.kind == tChannelKind::power) {
    for (int32 setpoint : {Ulvix_Attr_PwrVoltageSetpoint, Ulvix_Attr_PwrCurrentSetpoint})
      checkAccepted(setpoint, tScope::channel, store.get<tAttributeF64>(setpoint, status), status);
  } else if (measurement.type != Ulvix_Val_Output_FunctionGenerator) {  // judged when made
    checkBasics(measurement, basicsOf(channel, measurement, status), status);
  }
}

namespace {

// Finds, at the first judgement of a range end, what the coercer keeps of its channel.
bool resolve(tChannel& channel, tRangeEndCoercer::tFound& found, tStatus2& status) {
  if (found.measurement) return true;
  const tMeasurement& measurement = measurementOf(channel, status);
  if (measurement.readsVolts) {
    bool input = measurement.kind == tChannelKind::analogInput;
    tAttributeStore& store = channel.attributes;
    found.units = store.typed<tAttributeI32>(measurement.unitsAttribute, status);
    found.scaleName = store.typed<tAttributeScaleName>(
        input ? Ulvix_Attr_AICustomScaleName : Ulvix_Attr_AOCustomScaleName, status);
  }
  found.device = &groupOf(measurement.kind);
  if (!status.isError()) found.measurement = &measurement;
  return found.measurement != nullptr;
}

}  // namespace

void tRangeEndCoercer::coerce(float64& value, int32 id, uInt32, tStatus2& status) {
  dropSignOfZero(value);
  if (status.isError() || !resolve(channel_, found_, status) || !hasRange(*found_.measurement))
    return;
  if (!found_.measurement->readsVolts)
    return judgeSensorEnd(*found_.measurement, id, value, status);
  if (found_.units->coercedValue == Ulvix_Val_FromCustomScale)
    return judgeEndInScale(*found_.device, id, value, found_.scaleName->coercedValue, status);
  judgeVoltageEnd(*found_.device, id, value, kInVolts, status);
}

void tRangeEndCoercer::describeRange(int32, uInt32, tStatus2& range, tStatus2& status) {
  if (status.isError() || !resolve(channel_, found_, status) || !hasRange(*found_.measurement))
    return;
  const tMeasurement& measurement = *found_.measurement;
  float64 least = -sensorLimit(measurement), greatest = sensorLimit(measurement);
  if (measurement.readsVolts) {
    tScale scale;
    if (found_.units->coercedValue == Ulvix_Val_FromCustomScale)
      findScale(found_.scaleName->coercedValue, scale, status);
    scaledDeviceRange(*found_.device, scale, least, greatest);
  }
  describeBounds(least, greatest, range, status);
}

int32 sensorUnitsAttribute(tChannel& channel, tStatus2& status) {
  if (!isAnalogKind(channel.physical.kind)) return 0;
  const tMeasurement& measurement = measurementOf(channel, status);
  return measurement.readsVolts ? 0 : measurement.unitsAttribute;
}

bool isSensorUnits(int32 id) {
  for (const auto& measurement : measurements)
    if (!measurement.readsVolts && measurement.unitsAttribute == id) return true;
  return false;
}

// An input that reads back a current output sees the volts that it drives into this load, so
// that the outputs' -20 mA to 20 mA span the inputs' -10 V to 10 V.
constexpr float64 kReadBackOhms = 500;

// The largest magnitude that an input's codes scale to, through its range and its custom scale:
// that of an end of its codes, which a line, a table and a scale fitted to the range keep within.
float64 largestScaled(const tScaler& scaler) {
  return std::max(std::fabs(scaler.custom.toScaled(scaler.raw.volts(INT16_MIN))),
                  std::fabs(scaler.custom.toScaled(scaler.raw.volts(INT16_MAX))));
}

// An input whose values would not all be finite numbers, such as one whose range spans more than
// the largest number or whose scale multiplies past it, is refused before any read, naming it.
void refuseUnboundedValues(const tChannel& channel, const tScaler& scaler, tStatus2& status) {
  float64 largest = largestScaled(scaler);
  if (std::isfinite(largest) || status.isError()) return;
  raiseForAttribute(status, kScaleValueNotFinite, kUnit, __LINE__, 0, largest);
  nameChannelInReport(status, channel.name);
}

void prepareScaler(tChannel& channel, uInt32 column, tScaler& scaler, tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  const tMeasurement& measurement = measurementOf(channel, status);
  scaler.column = column;
  scaler.power = measurement.kind == tChannelKind::power;
  scaler.output = measurement.kind == tChannelKind::analogOutput;
  if (scaler.power) {
    bool on = store.get<tAttributeU32>(Ulvix_Attr_PwrOutputEnable, status) != 0;
    scaler.raw = supplyVoltageScale();
    scaler.currentRaw = supplyCurrentScale();
    scaler.voltageCode =
        scaler.raw.code(on ? store.get<tAttributeF64>(Ulvix_Attr_PwrVoltageSetpoint, status) : 0);
    scaler.currentCode = scaler.currentRaw.code(
        on ? store.get<tAttributeF64>(Ulvix_Attr_PwrCurrentSetpoint, status) : 0);
    return;
  }
  tAnalogBasics basics = basicsOf(channel, measurement, status);
  scaler.minimum = basics.minimum;
  scaler.maximum = basics.maximum;
  scaler.custom = tScale();
  if (measurement.readsVolts) {
    tChannelScaling scaling;
    channelScaling(measurement.kind, basics.units, basics.scale, basics.minimum, basics.maximum,
                   scaling, status);
    scaler.raw = tRawScale::over(scaling.lowVolts, scaling.highVolts);
    scaler.custom = static_cast<tScale&&>(scaling.scale);
    scaler.input = scaler.raw;
  } else if (scaler.output) {
    scaler.raw = tRawScale::over(basics.minimum, basics.maximum);
    scaler.input = tRawScale::over(basics.minimum * kReadBackOhms, basics.maximum * kReadBackOhms);
  } else {
    const tChannelGroup& device = groupOf(channel.physical.kind);
    scaler.raw = tRawScale::over(basics.minimum, basics.maximum);
    scaler.input = tRawScale::over(device.minimum, device.maximum);
  }
  if (!scaler.output) refuseUnboundedValues(channel, scaler, status);
}

// A voltage's codes span its range in volts, a sensor's the device's whole range.
void retrieveInputScalingCoefficients(tChannel& channel, iAttribute& attribute, tStatus2& status) {
  auto* coefficients =
      static_cast<tAttributeF64Vector*>(attribute.dynamicCast(tAttributeF64Vector::classID));
  tScaler scaler;
  if (coefficients) prepareScaler(channel, 0, scaler, status);
  if (!coefficients || status.isError()) return;
  const float64 terms[] = {scaler.input.offset, scaler.input.gain};
  coefficients->desiredValue.assign(terms, std::size(terms));
  coefficients->coercedValue.assign(terms, std::size(terms));
  if (coefficients->desiredValue.allocationFailed() ||
      coefficients->coercedValue.allocationFailed())
    status.setCode(kOutOfMemory);
}

namespace {

using nQOMSRL100::kFormatF64;
using nQOMSRL100::kFormatI16;
using nQOMSRL100::kFormatI32;

// Copies `count` elements `step` apart to the caller's array, `stride` bytes apart, as `To`.
template <class To = void, class T>
void spread(const T* from, size_t step, char* caller, size_t stride, uInt32 count) {
  using tTo = std::conditional_t<std::is_void_v<To>, T, To>;
  if (std::is_same_v<tTo, T> && step == 1 && stride == sizeof(T))
    return void(std::memcpy(caller, from, count * sizeof(T)));
  for (uInt32 s = 0; s < count; ++s, from += step, caller += stride)
    *reinterpret_cast<tTo*>(caller) = static_cast<tTo>(*from);
}

// A binary output value of 32 bits must be a code of the channel's 16 bits.
bool takeWideCodes(const char* caller, size_t stride, int16* chunk, size_t step, uInt32 count,
                   tStatus2& status) {
  for (uInt32 s = 0; s < count; ++s, caller += stride, chunk += step) {
    int32 code = *reinterpret_cast<const int32*>(caller);
    if (code < -32768 || code > 32767) {
      raiseForAttribute(status, kWriteValueOutOfRange, kUnit, __LINE__, 0, code);
      return false;
    }
    *chunk = static_cast<int16>(code);
  }
  return true;
}

// Output values become codes a block at a time. Every loop over a block runs over exactly
// kValueBlock values, a short block being padded with a value in range, so that the compiler
// vectorises each one even where it only vectorises loops of a known count; only the last loop
// follows the chunk's stride.
constexpr uInt32 kValueBlock = 256;

// The `count` values `stride` bytes apart, a whole block of them contiguous: the caller's own
// when they are, else copied into `block` and padded with `fill`.
const float64* blockOfValues(const char* caller, size_t stride, uInt32 count, float64 fill,
                             float64* block) {
  if (stride == sizeof(float64) && count == kValueBlock)
    return reinterpret_cast<const float64*>(caller);
  for (uInt32 s = 0; s < count; ++s, caller += stride)
    block[s] = *reinterpret_cast<const float64*>(caller);
  std::fill(block + count, block + kValueBlock, fill);
  return block;
}

// The first value outside [low, high], NaN included; kValueBlock when there is none.
uInt32 firstOutside(const float64* values, float64 low, float64 high) {
  uInt32 s = 0;
  while (s < kValueBlock && values[s] >= low && values[s] <= high) ++s;
  return s;
}

// A block of volts as codes, as tRawScale::code gives them, and whether every one of the values
// they stand for lies in [low, high], NaN not. Only then is each value less itself clipped to the
// range zero (+0, once -0 is made +0), and the bits of the differences are gathered without a
// branch. The rounding has a loop of its own: in one loop the compiler would move the clipping
// past the conversion to integers, which costs more.
bool blockToCodes(const float64* values, const float64* volts, float64 low, float64 high,
                  const tRawScale& raw, int16* codes) {
  float64 clipped[kValueBlock];
  uInt64 outside = 0;
  for (uInt32 s = 0; s < kValueBlock; ++s) {
    float64 within = values[s] > low ? values[s] : low;  // NaN becomes low
    within = within < high ? within : high;
    outside |= std::bit_cast<uInt64>((values[s] - within) + 0.0);
    clipped[s] = raw.clippedCode(volts[s]);
  }
  for (uInt32 s = 0; s < kValueBlock; ++s) codes[s] = tRawScale::nearest(clipped[s]);
  return outside == 0;
}

// The caller's values as codes, `step` apart in the chunk; a value outside the channel's range
// is refused. The limits and the raw scale are copied, since the caller's bytes could alias them.
void takeValues(const tScaler& scaler, const char* caller, size_t stride, int16* chunk, size_t step,
                uInt32 count, tStatus2& status) {
  const float64 low = scaler.minimum, high = scaler.maximum;
  const tRawScale raw = scaler.raw;
  const tScale& custom = scaler.custom;
  float64 block[kValueBlock], prescaled[kValueBlock];
  int16 codes[kValueBlock];
  for (uInt32 done = 0; done < count; done += kValueBlock) {
    uInt32 n = std::min(count - done, kValueBlock);
    const float64* values = blockOfValues(caller + done * stride, stride, n, low, block);
    const float64* volts = values;
    if (custom.scales()) {
      for (uInt32 s = 0; s < kValueBlock; ++s) prescaled[s] = custom.toPrescaled(values[s]);
      volts = prescaled;
    }
    if (!blockToCodes(values, volts, low, high, raw, codes))
      return raiseForAttribute(status, kWriteValueOutOfRange, kUnit, __LINE__, 0,
                               values[firstOutside(values, low, high)]);
    int16* to = chunk + done * step;
#pragma GCC unroll 4
    for (uInt32 s = 0; s < n; ++s, to += step) *to = codes[s];
  }
}

}  // namespace

// Codes map onto the channel's range in volts, and the custom scale maps volts onto the
// caller's values; output values outside the channel's range are refused, and the writer then
// writes nothing. Each direction and format has its own loop.
void tScaler::scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
                    tScaledDataFormat format, tStatus2& status) {
  auto* chunk = const_cast<int16*>(static_cast<const int16*>(source.raw)) + column;
  size_t step = source.rawStride / sizeof(int16);
  auto* caller = static_cast<char*>(address);
  if (power != isPowerFormat(format))
    return raiseForAttribute(status, kDataFormatNotSupported, kUnit, __LINE__, 0, format);
  if (power) return scalePowerPairs(*this, caller, stride, count, format);
  if (output && format == kFormatI16) {
    for (uInt32 s = 0; s < count; ++s, caller += stride, chunk += step)
      *chunk = *reinterpret_cast<int16*>(caller);
  } else if (output && format == kFormatI32) {
    takeWideCodes(caller, stride, chunk, step, count, status);
  } else if (output) {
    takeValues(*this, caller, stride, chunk, step, count, status);
  } else if (period) {
    size_t phase = source.firstSample % period;
    if (format == kFormatI16) spread(codes + phase, 1, caller, stride, count);
    if (format == kFormatI32) spread<int32>(codes + phase, 1, caller, stride, count);
    if (format == kFormatF64) spread(values + phase, 1, caller, stride, count);
  } else if (format == kFormatI16) {
    spread(chunk, step, caller, stride, count);
  } else if (format == kFormatI32) {
    spread<int32>(chunk, step, caller, stride, count);
  } else {
    for (uInt32 s = 0; s < count; ++s, caller += stride, chunk += step)
      *reinterpret_cast<float64*>(caller) = custom.toScaled(raw.volts(*chunk));
  }
}

void scalePowerPairs(const tScaler& scaler, char* caller, size_t stride, uInt32 count,
                     tScaledDataFormat format) {
  if (format == nQOMSRL100::kFormatPowerI16) {
    nQOMSRL100::tPowerVoltageAndCurrentI16 pair{scaler.voltageCode, scaler.currentCode};
    for (uInt32 s = 0; s < count; ++s, caller += stride) std::memcpy(caller, &pair, sizeof pair);
    return;
  }
  nQOMSRL100::tPowerVoltageAndCurrentF64 pair{scaler.raw.volts(scaler.voltageCode),
                                              scaler.currentRaw.volts(scaler.currentCode)};
  for (uInt32 s = 0; s < count; ++s, caller += stride) std::memcpy(caller, &pair, sizeof pair);
}

void MAPICreateAIRosetteStrainGageChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal,
    int32 rosetteType, float64 gageOrientation, const tVector<int32>& data, int32 strainConfig,
    float64 leadWireResistance, int32 excitSource, float64 voltageExcitVal, float64 gageFactor,
    float64 nominalGageResistance, float64 poissonRatio, void* stringResources,
    tNameVector& channels, tNameVector& strainChannels, tStatus2& status) {
  (void)stringResources, (void)strainChannels;  // nothing to report in them
  tAnalogBasics basics{Ulvix_Val_Measure_RosetteStrain,
                       minVal,
                       maxVal,
                       Ulvix_Val_Strain,
                       kNoScale,
                       Ulvix_Val_Cfg_Default};
  createAnalogChannels(
      __func__, task, physicalChannel, nameToAssign, basics,
      [&](tSettings& s) {
        s.set(Ulvix_Attr_AIRosetteStrainGageRosetteType, rosetteType);
        s.set(Ulvix_Attr_AIRosetteStrainGageOrientation, gageOrientation);
        s.setRosetteMeasurements(data);
        s.set(Ulvix_Attr_AIStrainGageCfg, strainConfig);
        s.set(Ulvix_Attr_AIExcitSrc, excitSource);
        s.set(Ulvix_Attr_AIExcitVal, voltageExcitVal);
        s.set(Ulvix_Attr_AIStrainGageGageFactor, gageFactor);
        s.set(Ulvix_Attr_AIBridgeNomResistance, nominalGageResistance);
        s.set(Ulvix_Attr_AIStrainGagePoissonRatio, poissonRatio);
        s.set(Ulvix_Attr_AILeadWireResistance, leadWireResistance);
      },
      channels, status);
}

// The kinds of the catalogue of channel kinds, whose bodies it writes.
#include "analog_channel_kinds.inc"

}  // namespace nQOMSAI100
