// Device reset and self-test. Both name a device, blanks filtered out, and take no task lock:
// a reset reaches the device's tasks even while their calls hold their locks.
#include "callframe.h"
#include "qo/devices.h"

using namespace nQOZKA100;

namespace {

using tDeviceOperation = void (*)(const tCaseInsensitiveBasicString&, tStatus2&);

int32 onDevice(const char* function, const char* deviceName, tDeviceOperation operation) {
  tCallFrame call(function, tracedText("deviceName", deviceName));
  tCaseInsensitiveBasicString device(tCaseInsensitiveBasicString::firstBuffer);
  utf8ToFilteredName(deviceName, device, call.status());
  operation(device, call.status());
  return call.finish();
}

}  // namespace

int32 ULVIX_CALL UlvixResetDevice(const char deviceName[]) {
  return onDevice(__func__, deviceName, nQOMSAI100::MAPIDeviceReset);
}

int32 ULVIX_CALL UlvixSelfTestDevice(const char deviceName[]) {
  return onDevice(__func__, deviceName, nQOMSAI100::MAPIDeviceSelfTest);
}
