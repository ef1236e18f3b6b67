// The terminals that a task's settings name. Every text attribute that names a terminal, or a list
// of them, is judged against the terminals of the device whose channel or timing holds it: at its
// Set, at the configuration function that sets it and at verification, which judges what a loaded
// form kept. Whether the simulator wires the terminal there is the judgement of simulated.cpp.
#include "terminals.h"

#include "qo/codes.h"
#include "services.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "terminals";

constexpr int32 terminalAttributes[] = {
#include "terminal_attributes.inc"
};

// The device that has a terminal of that name; false when none has.
bool deviceOfTerminal(const tCaseInsensitiveBasicString& name, uInt32& device) {
  for (device = 0; device < kDeviceCount; ++device)
    if (isTerminalOf(device, name)) return true;
  return false;
}

// The clock sources that also name their own onboard clock.
bool takesOnboardClock(int32 id) {
  return id == Ulvix_Attr_SampClkSrc || id == Ulvix_Attr_AIConvSrc;
}

// Whether the attribute takes the name on one of the `devices`. An empty name is the attribute's
// default.
bool takesName(uInt32 devices, int32 id, const tCaseInsensitiveBasicString& name) {
  uInt32 holder = 0;
  return name.empty() || (takesOnboardClock(id) && namesOnboardClock(name)) ||
         (deviceOfTerminal(name, holder) && (devices & deviceBit(holder)));
}

void checkName(uInt32 devices, int32 id, const tCaseInsensitiveBasicString& name,
               tStatus2& status) {
  if (!status.isError() && !takesName(devices, id, name))
    raiseNoSuchTerminal(status, kUnit, __LINE__, id, name, devices);
}

// The terminals of a store's settings, on the devices whose store it is.
void checkStore(uInt32 devices, tAttributeStore& store, tStatus2& status) {
  for (int32 id : terminalAttributes)
    if (tAttributeBase* held = status.isError() ? nullptr : store.made(id))
      checkTerminalSetting(devices, *held, status);
}

}  // namespace

bool namesTerminals(int32 id) {
  for (int32 terminal : terminalAttributes)
    if (terminal == id) return true;
  return false;
}

bool namesOnboardClock(const tCaseInsensitiveBasicString& name) {
  static const tCaseInsensitiveBasicString onboard(u"OnboardClock", 12);
  return name == onboard;
}

uInt32 devicesOf(const tTaskBody& body) {
  if (body.channels.empty() && !body.watchdog) return kEveryDevice;
  uInt32 devices = 0;
  forEachDevice(body, [&](uInt32 device) { devices |= deviceBit(device); });
  return devices;
}

void checkTerminalNames(uInt32 devices, int32 id, const tCaseInsensitiveBasicString& name,
                        tStatus2& status) {
  if (namesTerminals(id)) checkName(devices, id, name, status);
}

void checkTerminalNames(uInt32 devices, int32 id, const tNameVector& names, tStatus2& status) {
  if (!namesTerminals(id)) return;
  for (const tCaseInsensitiveBasicString& name : names) checkName(devices, id, name, status);
}

void checkTerminalSetting(uInt32 devices, tAttributeBase& setting, tStatus2& status) {
  if (auto* one = static_cast<tAttributeString*>(setting.dynamicCast(tAttributeString::classID)))
    return checkTerminalNames(devices, setting.id, one->coercedValue, status);
  if (auto* list = static_cast<tAttributeStringVector*>(
          setting.dynamicCast(tAttributeStringVector::classID)))
    checkTerminalNames(devices, setting.id, list->coercedValue, status);
}

void checkTerminalSettings(tTaskBody& body, tStatus2& status) {
  for (tChannel* channel : body.channels) {
    checkStore(deviceBit(channel->physical.device), channel->attributes, status);
    nameChannelInReport(status, channel->name);
  }
  uInt32 devices = devicesOf(body);
  forEachDevice(body, [&](uInt32 device) {
    if (!status.isError()) checkStore(devices, timingOf(body, device), status);
  });
}

}  // namespace nQOMSAI100
