// The terminals that a task's settings name, judged against the devices that have them
// (terminals.cpp).
#pragma once

#include <type_traits>

#include "task.h"

namespace nQOMSAI100 {

// The devices on which a setting may name a terminal (deviceBit): a channel's device, or any
// device of a task's timing, which runs by its first device's (of a task that has no channels yet,
// any device at all).
uInt32 devicesOf(const tTaskBody& body);
// Whether an attribute's text names a terminal, or a list of terminals.
bool namesTerminals(int32 id);
// Whether a clock source names the onboard clock, "OnboardClock".
bool namesOnboardClock(const tCaseInsensitiveBasicString& name);
// Refuses with kTerminalNotFound a name of such an attribute that is not empty and is no terminal
// of the `devices`; the sample clock's and conversion clock's sources also take OnboardClock.
// Does nothing for any other attribute.
void checkTerminalNames(uInt32 devices, int32 id, const tCaseInsensitiveBasicString& name,
                        tStatus2& status);
void checkTerminalNames(uInt32 devices, int32 id, const tNameVector& names, tStatus2& status);
// The same of the value that a setting holds.
void checkTerminalSetting(uInt32 devices, tAttributeBase& setting, tStatus2& status);
// The same of every terminal that the task's channels and timing hold, as verification judges
// them: a loaded form takes its values as kept.
void checkTerminalSettings(tTaskBody& body, tStatus2& status);

// The timing and trigger stores set alike: each device's, or the task's own while it has no
// channels. The terminals that a text names are judged on each device first.
template <class A>
void setOnEveryDevice(tTaskBody& body, int32 attributeID, const typename A::tValue& value,
                      tStatus2& status) {
  if constexpr (std::is_same_v<A, tAttributeString> || std::is_same_v<A, tAttributeStringVector>)
    checkTerminalNames(devicesOf(body), attributeID, value, status);
  if (body.channels.empty()) body.timing.set<A>(attributeID, value, status);
  forEachDevice(body,
                [&](uInt32 device) { timingOf(body, device).set<A>(attributeID, value, status); });
}

}  // namespace nQOMSAI100
