// The analog channels of every measurement: what start verifies of them, and how their samples
// are scaled (analogchannels.cpp).
#pragma once

#include "task.h"

namespace nQOMSAI100 {

// Refuses, as the creators do, a channel whose settings the devices do not take.
void verifyAnalogChannel(tChannel& channel, tStatus2& status);
// The attribute of the channel's units when it measures, or generates, anything but volts: a
// custom scale is kept for such a channel, but not simulated. 0 for any other channel.
int32 sensorUnitsAttribute(tChannel& channel, tStatus2& status);
// Whether the attribute is such units of some measurement.
bool isSensorUnits(int32 id);
constexpr bool isAnalogKind(tChannelKind kind) {
  return kind == tChannelKind::analogInput || kind == tChannelKind::analogOutput ||
         kind == tChannelKind::power;
}
inline constexpr float64 kOutputAmps = 0.02;  // a current output drives up to 20 mA either way

// The measurement types (AIMeasType) or output types (AOOutputType) that the creators make on
// channels of `kind`; false without memory for them.
bool measurementTypesOf(tChannelKind kind, tVector<int32>& types);
// The channel's scaler: its range, its raw scales and, for a power channel, its pair.
void prepareScaler(tChannel& channel, uInt32 column, tScaler& scaler, tStatus2& status);
// AIDevScalingCoeff of an input: the polynomial, lowest power first, that turns its raw codes
// into the volts they stand for, by its range as it is now.
void retrieveInputScalingCoefficients(tChannel& channel, nQOMEL200::iAttribute& attribute,
                                      tStatus2& status);
// Writes `count` pairs of the power channel to the caller's array in a power format.
void scalePowerPairs(const tScaler& scaler, char* caller, size_t stride, uInt32 count,
                     tScaledDataFormat format);
constexpr bool isPowerFormat(tScaledDataFormat format) {
  return format == nQOMSRL100::kFormatPowerF64 || format == nQOMSRL100::kFormatPowerI16;
}

}  // namespace nQOMSAI100
