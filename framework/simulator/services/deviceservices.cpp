// The self-test of every device that the system lists: it passes for the simulated devices and
// the switch, and for a network device that this system holds.
#include "qo/devices.h"
#include "qo/seam.h"
#include "reports.h"
#include "services.h"

namespace nQOMSAI100 {

void MAPIDeviceSelfTest(const tCaseInsensitiveBasicString& deviceName, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDeviceSelfTest", "", status)) return;
  if (isSwitchDevice(deviceName)) return;
  if (isNetworkDevice(deviceName)) return selfTestNetworkDevice(deviceName, status);
  uInt32 device = 0;
  findNamedDevice(deviceName, device, status);
}

}  // namespace nQOMSAI100
