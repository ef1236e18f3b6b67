// Device self-test. It names a device, blanks filtered out, and takes no task lock. A device
// reset, which ends the runs of the device's tasks, is task control (ctask.cpp).
#include "callframe.h"
#include "qo/devices.h"

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixSelfTestDevice(const char deviceName[]) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName));
  tCaseInsensitiveBasicString device(tCaseInsensitiveBasicString::firstBuffer);
  utf8ToFilteredName(deviceName, device, call.status());
  nQOMSAI100::MAPIDeviceSelfTest(device, call.status());
  return call.finish();
}
