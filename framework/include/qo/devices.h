// Device services, keyed by the name of a device; none of them takes a task. Each takes the
// status last and does nothing when it already holds an error.
#pragma once

#include "qo/status.h"
#include "qo/strings.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;

// Aborts every task that uses the device, as an abort would (the tasks stay valid and can be
// started again), lets go of their hold on its outputs and brings the outputs to rest: analog
// outputs at 0 V, digital lines low, counters idle. An unknown device is an error naming it.
QO_API void MAPIDeviceReset(const tCaseInsensitiveBasicString& deviceName, tStatus2& status);
// Passes for a device that exists; an unknown one is an error naming it.
QO_API void MAPIDeviceSelfTest(const tCaseInsensitiveBasicString& deviceName, tStatus2& status);

}  // namespace nQOMSAI100
