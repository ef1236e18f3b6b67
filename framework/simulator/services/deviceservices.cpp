// Device reset and self-test, of every device that the system lists. A self-test passes for the
// simulated devices and the switch, and for a network device that this system holds. A reset of
// the switch opens its relays; a network device has nothing that a reset brings back, and
// refuses it as a device refuses what it lacks.
//
// A reset of Sim1 or Sim2 reaches the tasks that use the device through the task table, holding
// a reference to each for the visit and none of its locks: like an abort, it must get through
// while a read or write of such a task holds the task lock.
#include "qo/codes.h"
#include "qo/devices.h"
#include "qo/seam.h"
#include "services.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "deviceservices";

}  // namespace

void MAPIDeviceReset(const tCaseInsensitiveBasicString& deviceName, iRunEndObserver& observer,
                     tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDeviceReset", "", status)) return;
  if (isSwitchDevice(deviceName)) return openEveryRelay();
  if (isNetworkDevice(deviceName))
    return raiseForNameItem(status, kNotSupported, kUnit, __LINE__, kReportDeviceName, deviceName);
  uInt32 device = 0;
  if (!findNamedDevice(deviceName, device, status)) return;
  forEachLiveTask([device, &observer](tTaskBody& body) {
    if (!(body.devicesUsed.load(std::memory_order_acquire) >> device & 1)) return;
    tTask* task = tTaskTable::handleOf(body.slot);
    observer.runEnding(task);
    resetTaskForDevice(body);
    observer.runEnded(task);
  });
  restAnalogOutputs(device);
  lowerEveryLine(device);
  applyPowerUpStates(deviceName, status);
}

void MAPIDeviceSelfTest(const tCaseInsensitiveBasicString& deviceName, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDeviceSelfTest", "", status)) return;
  if (isSwitchDevice(deviceName)) return;
  if (isNetworkDevice(deviceName)) return selfTestNetworkDevice(deviceName, status);
  uInt32 device = 0;
  findNamedDevice(deviceName, device, status);
}

}  // namespace nQOMSAI100
