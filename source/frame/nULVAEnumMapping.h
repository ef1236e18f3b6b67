// The framework's values of public enumerations that it numbers otherwise.
#pragma once

#include "status.h"

namespace nQOZKA100 {

// The framework's power-up output type of a public constant (Ulvix_Val_ChannelVoltage,
// _ChannelCurrent, _ChannelHighImpedance); -1, and kPowerUpTypeNotAccepted naming the accepted
// constants, for any other value.
int32 mapPowerUpOutputType(int32 publicValue, tStatus2& status);
// The public constant (Ulvix_Val_ChannelVoltage, _ChannelCurrent, _ChannelHighImpedance) of a
// framework power-up output type; -1, and kValueNotMapped for a value without one.
int32 mapPowerUpOutputTypeToPublic(int32 frameworkValue, tStatus2& status);

}  // namespace nQOZKA100
