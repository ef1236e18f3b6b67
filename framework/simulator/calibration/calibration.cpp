// The calibration information of the simulated devices: one store per device, which every
// task shares, guarded by the device's own lock. The user's text is held to the size that the
// device reports for it. The times of the last calibrations sit beside the store, under the
// same lock.
#include "calibrationinfo.h"

#include <mutex>

#include "qo/calibrate.h"
#include "qo/calibration.h"
#include "qo/codes.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "calibration";

// Every simulated device left the factory calibrated at 2025-01-01 00:00 UTC.
constexpr tSSTimeAbsolute kFactoryCalibration{{0, 0, 3818534400u, 0}};

struct tDeviceCalibration {
  std::mutex lock;
  tAttributeStore store{tScope::calibration};         // lock
  tSSTimeAbsolute selfCalTime = kFactoryCalibration;  // lock
  tSSTimeAbsolute extCalTime = kFactoryCalibration;   // lock
  tCalibrationRecord beforeLastExternal{};            // lock
  bool externalToRestore = false;                     // lock
};

tDeviceCalibration calibrations[kDeviceCount];

tDeviceCalibration* calibrationOf(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  uInt32 device = 0;
  if (status.isError() || !findNamedDevice(name, device, status)) return nullptr;
  return &calibrations[device];
}

// The attribute of the device, with the device's lock held; nullptr with an error.
template <class A>
A* attributeOf(tDeviceCalibration& device, int32 id, tStatus2& status) {
  A* attribute = device.store.typed<A>(id, status);
  if (!attribute && !status.isError())
    raiseForAttribute(status, kAttributeNotApplicable, kUnit, __LINE__, id, 0);
  return attribute;
}

template <class A>
void getValue(const tCaseInsensitiveBasicString& name, int32 id, typename A::tValue& value,
              tStatus2& status) {
  tDeviceCalibration* device = calibrationOf(name, status);
  if (!device) return;
  std::lock_guard guard(device->lock);
  if (A* attribute = attributeOf<A>(*device, id, status)) {
    typename A::tValue copy = attribute->coercedValue;
    if constexpr (!std::is_arithmetic_v<typename A::tValue>)
      if (copy.allocationFailed()) return status.setCode(kOutOfMemory);
    value = static_cast<typename A::tValue&&>(copy);
  }
}

void checkUserText(tDeviceCalibration& device, int32 id, const tCaseInsensitiveBasicString& text,
                   tStatus2& status) {
  if (id != Ulvix_Attr_CalUserDefinedInfo) return;
  uInt32 maximum = device.store.get<tAttributeU32>(Ulvix_Attr_CalUserDefinedInfoMaxSize, status);
  if (text.size() > maximum)
    raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, id,
                      static_cast<float64>(text.size()));
}

template <class A>
void setValue(const tCaseInsensitiveBasicString& name, int32 id, const typename A::tValue& value,
              tStatus2& status) {
  tDeviceCalibration* device = calibrationOf(name, status);
  if (!device) return;
  std::lock_guard guard(device->lock);
  if (!attributeOf<A>(*device, id, status)) return;
  if constexpr (std::is_same_v<A, tAttributeString>) checkUserText(*device, id, value, status);
  device->store.set<A>(id, value, status);
}

void getTime(const tCaseInsensitiveBasicString& name, bool external, tSSTimeAbsolute* time,
             tStatus2& status) {
  if (status.isError()) return;
  tDeviceCalibration* device = calibrationOf(name, status);
  if (!device) return;
  std::lock_guard guard(device->lock);
  *time = external ? device->extCalTime : device->selfCalTime;
}

}  // namespace

void recordCalibration(uInt32 index, tCalibrationKind kind, const tCalibrationRecord& record,
                       tStatus2& status) {
  tDeviceCalibration& device = calibrations[index];
  std::lock_guard guard(device.lock);
  if (kind == tCalibrationKind::self) {
    device.store.set<tAttributeF64>(Ulvix_Attr_SelfCalLastTemp, record.temperature, status);
    if (!status.isError()) device.selfCalTime = record.time;
    return;
  }
  tCalibrationRecord before{device.extCalTime,
                            device.store.get<tAttributeF64>(Ulvix_Attr_ExtCalLastTemp, status)};
  device.store.set<tAttributeF64>(Ulvix_Attr_ExtCalLastTemp, record.temperature, status);
  if (status.isError()) return;
  device.extCalTime = record.time;
  device.beforeLastExternal = before;
  device.externalToRestore = true;
}

bool restoreExternalCalibration(uInt32 index, tStatus2& status) {
  tDeviceCalibration& device = calibrations[index];
  std::lock_guard guard(device.lock);
  if (!device.externalToRestore) return false;
  device.store.set<tAttributeF64>(Ulvix_Attr_ExtCalLastTemp, device.beforeLastExternal.temperature,
                                  status);
  if (status.isError()) return true;
  device.extCalTime = device.beforeLastExternal.time;
  device.externalToRestore = false;
  return true;
}

float64 deviceTemperature(uInt32 index, tStatus2& status) {
  tDeviceCalibration& device = calibrations[index];
  std::lock_guard guard(device.lock);
  return device.store.get<tAttributeF64>(Ulvix_Attr_CalDevTemp, status);
}

void get1862(const tCaseInsensitiveBasicString& device, tSSTimeAbsolute* time, tStatus2& status) {
  getTime(device, false, time, status);
}

void get1865(const tCaseInsensitiveBasicString& device, tSSTimeAbsolute* time, tStatus2& status) {
  getTime(device, true, time, status);
}

void getCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id, uInt32& value,
                             tStatus2& status) {
  getValue<tAttributeU32>(device, id, value, status);
}

void getCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id, float64& value,
                             tStatus2& status) {
  getValue<tAttributeF64>(device, id, value, status);
}

void getCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                             tCaseInsensitiveBasicString& value, tStatus2& status) {
  getValue<tAttributeString>(device, id, value, status);
}

void setCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                             const uInt32& value, tStatus2& status) {
  setValue<tAttributeU32>(device, id, value, status);
}

void setCalibrationAttribute(const tCaseInsensitiveBasicString& device, int32 id,
                             const tCaseInsensitiveBasicString& value, tStatus2& status) {
  setValue<tAttributeString>(device, id, value, status);
}

}  // namespace nQOMSAI100
