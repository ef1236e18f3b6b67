// The judgement of the settings that the simulator keeps but simulates only for some of their
// values, or that a running task takes (simulated.cpp).
#pragma once

#include "task.h"

namespace nQOMSAI100 {

// Settings that the simulator keeps but simulates only for some of their values
// (simulated.cpp). Each has one judgement, which refuses a value that is not simulated with
// kNotSimulated, naming the attribute and the value. Verification, which start and an on-demand
// transfer reach through it, judges the values that the task holds, a transfer those of its
// stream; while the task runs, a new value is judged before it stands: by a configuration, by the
// task's judge (a set of a timing, channel or device attribute) or by the stream's commit. A
// stopped task takes any value. The timing place also holds the later devices' timing, judged
// against the first device's but for each device's own settings, which are judged as the
// first's are; the device place each device's own properties, the line place each output line's.
enum class tSettingPlace { channel, timing, logging, read, write, scan, device, line };
// Judges `setting`, an attribute kept in `place` or a new value of one; an attribute that is
// no such setting passes. `channel` is the channel of a channel's setting.
void judgeSetting(tTaskBody& body, tSettingPlace place, tChannel* channel, tAttributeBase& setting,
                  tStatus2& status);
// Judges each such setting that the task holds in `place` (in every channel, for a channel's),
// unless they passed since the task's settings last changed: the task keeps that verdict in
// simulatedPlaces, so that repeated transfers judge nothing. A refusal is judged anew each time.
// Logging's settings are not held in a store: checkLoggingSimulated judges them.
void checkSettingsSimulated(tTaskBody& body, tSettingPlace place, tStatus2& status);
// Judges a value of the attribute `id` that is not held in an attribute.
template <class A>
void judgeValue(tTaskBody& body, tSettingPlace place, int32 id, const typename A::tValue& value,
                tStatus2& status) {
  if (status.isError()) return;
  A candidate;
  candidate.id = id;
  candidate.coercedValue = value;
  if constexpr (kMayFailToAllocate<typename A::tValue>)
    if (candidate.coercedValue.allocationFailed()) return status.setCode(kOutOfMemory);
  judgeSetting(body, place, nullptr, candidate, status);
}
// A value that a configuration is about to set: judged while the task runs, as a set of its
// attribute would be.
template <class A>
void judgeNewValue(tTaskBody& body, tSettingPlace place, int32 id, const typename A::tValue& value,
                   tStatus2& status) {
  if (body.currentState() >= tTaskState::running) judgeValue<A>(body, place, id, value, status);
}
// A change of a stream's setting, before it stands: judged while the task runs. A stream setting
// that passes takes effect at the next transfer.
void judgeStreamChange(tTaskBody& body, tScope scope, tAttributeBase& setting, tStatus2& status);

}  // namespace nQOMSAI100
