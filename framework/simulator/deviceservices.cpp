// Device reset and self-test.
//
// A reset reaches the tasks that use the device through the task table, holding a reference to
// each for the visit and none of its locks: like an abort, it must get through while a read or
// write of such a task holds the task lock.
#include "qo/codes.h"
#include "qo/devices.h"
#include "qo/seam.h"
#include "qo/services.h"
#include "task.h"

namespace nQOMSAI100 {

void MAPIDeviceReset(const tCaseInsensitiveBasicString& deviceName, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDeviceReset", "", status)) return;
  uInt32 device = 0;
  if (!findNamedDevice(deviceName, device, status)) return;
  forEachLiveTask([device](tTaskBody& body) {
    if (body.devicesUsed.load(std::memory_order_acquire) >> device & 1) resetTaskForDevice(body);
  });
  restAnalogOutputs(device);
  lowerEveryLine(device);
  applyPowerUpStates(deviceName, status);
}

void MAPIDeviceSelfTest(const tCaseInsensitiveBasicString& deviceName, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDeviceSelfTest", "", status)) return;
  uInt32 device = 0;
  findNamedDevice(deviceName, device, status);
}

}  // namespace nQOMSAI100
