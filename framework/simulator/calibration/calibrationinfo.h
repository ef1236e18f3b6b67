// What the calibration sessions change of a device's calibration information (calibration.cpp).
// Each call holds the device's lock for its own length only.
#pragma once

#include "qo/status.h"
#include "qo/time.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOMSEL200::tSSTimeAbsolute;

enum class tCalibrationKind : uInt32 { self, external };

struct tCalibrationRecord {
  tSSTimeAbsolute time;
  float64 temperature;
};

// The device now reports this calibration as its last one of the kind. An external one keeps
// what it replaced, for one restore.
void recordCalibration(uInt32 index, tCalibrationKind kind, const tCalibrationRecord& record,
                       tStatus2& status);
// Brings back what the last external calibration replaced; false when there is nothing to.
bool restoreExternalCalibration(uInt32 index, tStatus2& status);
// The temperature that the device reports now.
float64 deviceTemperature(uInt32 index, tStatus2& status);

}  // namespace nQOMSAI100
