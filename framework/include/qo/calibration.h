// The calibration information that a device keeps whatever task uses it, found by the device's
// name without regard to case. Each call holds the device's lock for its own length only.
#pragma once

#include "qo/status.h"
#include "qo/strings.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;

// The value of the attribute `id`; an unknown device or an attribute that the device lacks is an
// error, and `value` is then left as it was.
QO_API void getCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                                    uInt32& value, tStatus2& status);
QO_API void getCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                                    float64& value, tStatus2& status);
QO_API void getCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                                    tCaseInsensitiveBasicString& value, tStatus2& status);
QO_API void setCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                                    const uInt32& value, tStatus2& status);
QO_API void setCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                                    const tCaseInsensitiveBasicString& value, tStatus2& status);

}  // namespace nQOMSAI100
