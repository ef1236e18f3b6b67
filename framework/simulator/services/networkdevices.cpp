// Network devices: added at an address under a name that no other device has, they join the
// device list until deleted. This system holds a device's reservation from an add that asks
// for it, or from a reserve, until an unreserve, and only while it holds it does the device
// pass a self-test; no other system holds one, so the override of a reserve changes nothing.
#include <cstdio>
#include <mutex>

#include "qo/codes.h"
#include "qo/seam.h"
#include "services.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "networkdevices";
// The most characters of a name: any name fits the 1025 bytes that a size query of the add
// answers.
constexpr size_t kMaximumNameLength = 1024;

struct tNetworkDevice {
  tCaseInsensitiveBasicString name, address;
  bool reserved = false;
};

struct tNetworkDevices {
  std::mutex lock;  // guards `devices`
  tVector<tNetworkDevice> devices;
  uInt32 unnamed = 0;  // names given to devices added without one
};
tNetworkDevices& network() {
  static tNetworkDevices state;
  return state;
}

tNetworkDevice* findNetworkDevice(const tCaseInsensitiveBasicString& name) {
  for (auto& device : network().devices)
    if (device.name == name) return &device;
  return nullptr;
}

tNetworkDevice* networkDeviceOrRaise(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  tNetworkDevice* device = findNetworkDevice(name);
  if (!device) raiseForNameItem(status, kDeviceNotFound, kUnit, __LINE__, kReportDeviceName, name);
  return device;
}

bool isNameTaken(const tCaseInsensitiveBasicString& name) {
  uInt32 simulated = 0;
  return findDevice(name, simulated) || isSwitchDevice(name) || findNetworkDevice(name);
}

constexpr bool isLetter(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// A letter, then letters, digits and underscores: a name that a name list takes as one device
// and that no channel, terminal or connection can be mistaken for.
bool isValidName(const tCaseInsensitiveBasicString& name) {
  if (name.empty() || name.size() > kMaximumNameLength || !isLetter(name[0])) return false;
  for (char16_t unit : name)
    if (!isLetter(unit) && !(unit >= u'0' && unit <= u'9') && unit != u'_') return false;
  return true;
}

// "NetDevice1", "NetDevice2", ... for a device added without a name.
bool nameNewDevice(tCaseInsensitiveBasicString& name) {
  while (true) {
    char text[24];
    int length = std::snprintf(text, sizeof text, "NetDevice%u", ++network().unnamed);
    name.clear();
    for (int at = 0; at < length; ++at)
      if (!name.append(static_cast<char16_t>(text[at]))) return false;
    if (!isNameTaken(name)) return true;
  }
}

bool enter(const char* operation, tStatus2& status) {
  return !status.isError() && !nQOSEAM100::enterOperation(operation, "", status);
}

}  // namespace

void appendNetworkDeviceNames(tNameVector& names, tStatus2& status) {
  std::lock_guard guard(network().lock);
  for (const auto& device : network().devices)
    if (!names.push_back(device.name)) return status.setCode(kOutOfMemory);
}

void MAPIAddNetworkDevice(const tCaseInsensitiveBasicString& address,
                          unsigned long attemptReservation,
                          const tCaseInsensitiveBasicString& deviceName, double timeout,
                          tCaseInsensitiveBasicString& nameGiven, tStatus2& status) {
  char arguments[48];
  std::snprintf(arguments, sizeof arguments, "reserve=%lu timeout=%g", attemptReservation, timeout);
  if (status.isError() || nQOSEAM100::enterOperation("MAPIAddNetworkDevice", arguments, status))
    return;
  if (address.empty()) return raiseForName(status, kNetworkAddressTaken, kUnit, __LINE__, address);
  std::lock_guard guard(network().lock);
  for (const auto& device : network().devices)
    if (device.address == address)
      return raiseForName(status, kNetworkAddressTaken, kUnit, __LINE__, address);
  if (!deviceName.empty() && !isValidName(deviceName))
    return raiseForNameItem(status, kDeviceNameInvalid, kUnit, __LINE__, kReportDeviceName,
                            deviceName);
  tNetworkDevice added;
  if (deviceName.empty() ? !nameNewDevice(added.name)
                         : !added.name.assign(deviceName.data(), deviceName.size()))
    return status.setCode(kOutOfMemory);
  if (isNameTaken(added.name))
    return raiseForNameItem(status, kDeviceNameTaken, kUnit, __LINE__, kReportDeviceName,
                            added.name);
  added.reserved = attemptReservation != 0;
  if (!added.address.assign(address.data(), address.size()) ||
      !nameGiven.assign(added.name.data(), added.name.size()) ||
      !network().devices.push_back(added))
    status.setCode(kOutOfMemory);
}

void MAPIReserveNetworkDevice(const tCaseInsensitiveBasicString& deviceName,
                              unsigned long overrideReservation, tStatus2& status) {
  char arguments[24];
  std::snprintf(arguments, sizeof arguments, "override=%lu", overrideReservation);
  if (status.isError() || nQOSEAM100::enterOperation("MAPIReserveNetworkDevice", arguments, status))
    return;
  std::lock_guard guard(network().lock);
  if (tNetworkDevice* device = networkDeviceOrRaise(deviceName, status)) device->reserved = true;
}

void MAPIUnreserveNetworkDevice(const tCaseInsensitiveBasicString& deviceName, tStatus2& status) {
  if (!enter("MAPIUnreserveNetworkDevice", status)) return;
  std::lock_guard guard(network().lock);
  if (tNetworkDevice* device = networkDeviceOrRaise(deviceName, status)) device->reserved = false;
}

void MAPIDeleteNetworkDevice(const tCaseInsensitiveBasicString& deviceName, tStatus2& status) {
  if (!enter("MAPIDeleteNetworkDevice", status)) return;
  std::lock_guard guard(network().lock);
  tNetworkDevice* device = networkDeviceOrRaise(deviceName, status);
  if (!device) return;
  auto& devices = network().devices;
  tVector<tNetworkDevice> kept;
  for (auto& other : devices)
    if (&other != device && !kept.push_back(other)) return status.setCode(kOutOfMemory);
  devices.swap(kept);
}

bool isNetworkDevice(const tCaseInsensitiveBasicString& name) {
  std::lock_guard guard(network().lock);
  return findNetworkDevice(name) != nullptr;
}

void selfTestNetworkDevice(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  std::lock_guard guard(network().lock);
  tNetworkDevice* device = networkDeviceOrRaise(name, status);
  if (device && !device->reserved)
    raiseForNameItem(status, kNetworkNotReserved, kUnit, __LINE__, kReportDeviceName, name);
}

void listDeviceNames(tNameVector& names, tStatus2& status) {
  if (status.isError()) return;
  names.clear();
  for (uInt32 device = 0; device < kDeviceCount; ++device) {
    const char16_t* name = deviceNameOf(device);
    tCaseInsensitiveBasicString entry;
    if (!entry.assign(name, std::char_traits<char16_t>::length(name)) || !names.push_back(entry))
      return status.setCode(kOutOfMemory);
  }
  appendSwitchDeviceNames(names, status);
  if (!status.isError()) appendNetworkDeviceNames(names, status);
}

}  // namespace nQOMSAI100
