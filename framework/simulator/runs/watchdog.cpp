// Watchdog timer tasks: their creation, the expiration states of their device's output lines,
// their actions, and the timer that the task's event thread keeps while it runs.
//
// The timer needs no thread of its own: the event thread waits on the body's condition until
// the deadline, or until a reset or a stop wakes it. The states to drive are fixed at start, so
// that the thread reads no attribute while the caller may set one.
#include "watchdog.h"

#include <cmath>
#include <cstdio>

#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/seam.h"
#include "qo/watchdog.h"
#include "simulated.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "watchdog";

// The output lines of `kind` that a name gives in full on the watchdog's device;
// kNotLineOfWatchdog, naming the name and the device, otherwise.
bool linesOfDevice(uInt32 device, const tCaseInsensitiveBasicString& name, tChannelKind kind,
                   tOutputLines& found, tStatus2& status) {
  if (findOutputLines(name, found) && found.line[0].device == device && found.line[0].kind == kind)
    return true;
  raiseForName(status, kNotLineOfWatchdog, kUnit, __LINE__, name);
  nameDeviceInReport(status, device);
  return false;
}

// The body of a watchdog task whose expiration states may change now, else nullptr. The caller
// holds the task lock, which the library leaves to these operations: it guards the lines' stores
// and the channels and settings that a change of them marks, against a Set, a channel creation
// or a start on another thread.
tTaskBody* stoppedWatchdog(tTaskAccess& body, tStatus2& status) {
  if (!body->watchdog) raiseCode(status, kNotAWatchdogTask, kUnit, __LINE__);
  refusedWhileStarted(*body, "a change of expiration states", status);
  return status.isError() ? nullptr : &*body;
}

// Gives each name's lines their states: `accepted(k)` judges element k for every name first, so
// that a refusal changes nothing; then `assign(store, k)` sets it on each line of name k, and the
// task is to be verified again.
template <class Accepted, class Assign>
void assignLineStates(tTaskBody& body, const tNameVector& names, tChannelKind kind,
                      Accepted accepted, Assign assign, tStatus2& status) {
  uInt32 device = body.watchdog->device;
  tOutputLines lines;
  for (size_t k = 0; k < names.size() && !status.isError(); ++k)
    if (linesOfDevice(device, names[k], kind, lines, status)) accepted(k);
  for (size_t k = 0; k < names.size() && !status.isError(); ++k) {
    linesOfDevice(device, names[k], kind, lines, status);
    for (uInt32 at = 0; at < lines.count && !status.isError(); ++at)
      if (tAttributeStore* store = lineAttributes(body, lines.line[at], status)) assign(*store, k);
  }
  markSettingsChanged(body);
}

void assignLevels(tTaskBody& body, const tNameVector& names, tChannelKind kind, int32 attributeID,
                  const tVector<int32>& states, tStatus2& status) {
  assignLineStates(
      body, names, kind,
      [&](size_t k) { checkAccepted(attributeID, tScope::line, states[k], status); },
      [&](tAttributeStore& store, size_t k) {
        store.set<tAttributeI32>(attributeID, states[k], status);
      },
      status);
}

// The counter-output and digital-output forms of the configuration: levels of one line kind. A
// running task refuses a state that is not simulated as such, any other as a change of a running
// task.
void configureLevels(const char* operation, tTask* task, const tNameVector& names,
                     tChannelKind kind, int32 attributeID, const tVector<int32>& states,
                     tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation(operation, "", status)) return;
  tTaskAccess access(task, status);
  if (!access) return;
  tHeldTaskLock held(*access->slot);
  for (size_t k = 0; k < states.size(); ++k)
    judgeNewValue<tAttributeI32>(*access, tSettingPlace::line, attributeID, states[k], status);
  if (tTaskBody* body = stoppedWatchdog(access, status))
    assignLevels(*body, names, kind, attributeID, states, status);
}

// The initial states of the creation: each text a name list of digital lines.
void assignInitialLevels(tTaskBody& body, const tNameVector& lines, const tVector<int32>& states,
                         tStatus2& status) {
  for (size_t k = 0; k < lines.size() && !status.isError(); ++k) {
    tNameVector names;
    cpStringWcToVector(lines[k], names, status);
    tVector<int32> state;
    for (size_t n = 0; n < names.size() && !status.isError(); ++n)
      if (!state.push_back(states[k])) status.setCode(kOutOfMemory);
    if (!status.isError())
      assignLevels(body, names, tChannelKind::digitalOutput, Ulvix_Attr_WatchdogDOExpirState, state,
                   status);
  }
}

// The expiration that a line's store asks for; false when the line is to keep its state.
bool expirationOf(tTaskBody::tLineAttributes& held, tExpiration& expiration, tStatus2& status) {
  tAttributeStore& store = held.attributes;
  expiration.line = held.line;
  if (held.line.kind == tChannelKind::digitalOutput) {
    int32 state = store.get<tAttributeI32>(Ulvix_Attr_WatchdogDOExpirState, status);
    expiration.high = state == Ulvix_Val_High;
    return state == Ulvix_Val_High || state == Ulvix_Val_Low;
  }
  // A counter's state other than no change is refused at verification (simulated.cpp).
  if (held.line.kind != tChannelKind::analogOutput) return false;
  expiration.volts = store.get<tAttributeF64>(Ulvix_Attr_WatchdogAOExpirState, status);
  return store.get<tAttributeI32>(Ulvix_Attr_WatchdogAOOutputType, status) == Ulvix_Val_Voltage;
}

// Whether the channel drives the output that an expiration holds.
bool drivesHeldOutput(const tChannel& channel, const tPhysicalChannel& held) {
  const tPhysicalChannel& own = channel.physical;
  if (own.device != held.device || own.kind != held.kind) return false;
  if (held.kind == tChannelKind::digitalOutput) return overlap(channel.lines, digitalLineOf(held));
  return own.index == held.index;
}

// Refuses the first output of the task that the watchdog holds. With the watchdog's body lock
// held.
void refuseIfHeld(const tTaskBody& body, const tTaskBody& watchdogTask, tStatus2& status) {
  for (const tExpiration& expiration : watchdogTask.watchdog->plan)
    for (const tChannel* channel : body.channels)
      if (drivesHeldOutput(*channel, expiration.line))
        return raiseOutputHeld(status, kUnit, __LINE__, watchdogTask.name, expiration.line);
}

void drive(uInt32 device, const tExpiration& expiration) {
  if (expiration.line.kind == tChannelKind::analogOutput)
    return setOutputVolts(expiration.line, expiration.volts);
  driveLines(device, digitalLineOf(expiration.line), expiration.high ? 1u : 0u);
}

}  // namespace

void planWatchdogExpiry(tTaskBody& body, tStatus2& status) {
  if (status.isError()) return;
  tWatchdog& watchdog = *body.watchdog;
  tAttributeStore& properties = body.devices[watchdog.device].properties;
  float64 timeout = properties.get<tAttributeF64>(Ulvix_Attr_WatchdogTimeout, status);
  checkAccepted(Ulvix_Attr_WatchdogTimeout, tScope::device, timeout, status);
  if (status.isError()) return;
  std::lock_guard guard(body.lock);
  watchdog.timeout = timeout;
  watchdog.plan.clear();
  for (tTaskBody::tLineAttributes* held : body.lines) {
    tExpiration expiration;
    if (expirationOf(*held, expiration, status) && !watchdog.plan.push_back(expiration))
      status.setCode(kOutOfMemory);
  }
}

void armWatchdog(tWatchdog& watchdog) {
  tStatus2 accepted;  // the timeout was judged when it was set, so nothing is refused
  watchdog.deadline =
      watchdog.expired ? tSteadyTime::max() : deadlineAfter(watchdog.timeout, accepted);
}

bool expireWatchdogWhenDue(tWatchdog& watchdog, tSteadyTime now, tSteadyTime& next) {
  if (watchdog.deadline > now) {
    next = std::min(next, watchdog.deadline);
    return false;
  }
  for (const tExpiration& expiration : watchdog.plan) drive(watchdog.device, expiration);
  watchdog.expired = true;
  watchdog.deadline = tSteadyTime::max();
  if (!watchdog.holding) holdingWatchdogs.fetch_add(1, std::memory_order_release);
  watchdog.holding = true;
  return true;
}

void refuseHeldOutputs(tTaskBody& body, tStatus2& status) {
  if (status.isError() || holdingWatchdogs.load(std::memory_order_acquire) == 0 || !body.isOutput())
    return;
  forEachLiveTask([&](tTaskBody& other) {
    if (!other.watchdog || status.isError()) return;
    std::lock_guard guard(other.lock);
    if (other.watchdog->holding && !other.destroyed) refuseIfHeld(body, other, status);
  });
}

void retrieveWatchdogExpired(tTaskBody& body, iAttribute& attribute) {
  auto* flag = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID));
  if (!flag) return;
  std::lock_guard guard(body.lock);
  flag->desiredValue = flag->coercedValue = body.watchdog && body.watchdog->expired;
}

void CreateWatchdogTimerTask1620(tTask** task, tCaseInsensitiveBasicString& taskName,
                                 const tCaseInsensitiveBasicString& deviceName, void*,
                                 float64 timeout, const tNameVector& lines,
                                 const tVector<int32>& states, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("CreateWatchdogTimerTask1620", "", status))
    return;
  uInt32 device = 0;
  if (!findNamedDevice(deviceName, device, status)) return;
  checkAccepted(Ulvix_Attr_WatchdogTimeout, tScope::device, timeout, status);
  if (status.isError()) return;
  if (lines.size() != states.size())
    return raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__,
                             Ulvix_Attr_WatchdogDOExpirState, static_cast<float64>(states.size()));
  tTask* made = nullptr;
  MAPICreateTask(&made, taskName, {}, {}, nullptr, status);
  if (status.isError()) return;
  tTaskAccess access(made, status);
  if (!access) return;
  tTaskBody& body = *access;
  body.watchdog = nQOPAL100::allocate<tWatchdog>();
  if (!body.watchdog) status.setCode(kOutOfMemory);
  if (body.watchdog) body.watchdog->device = device;
  settingsChanged(body);  // the device counts as used, so that its reset stops the watchdog
  body.devices[device].properties.set<tAttributeF64>(Ulvix_Attr_WatchdogTimeout, timeout, status);
  assignInitialLevels(body, lines, states, status);
  if (!status.isError()) {
    *task = made;
    return;
  }
  tStatus2 ignored;
  MAPIDestroyTask(made, nullptr, ignored);
}

void CfgWatchdogAOExpirStates(tTask* task, const tNameVector& names, const tVector<float64>& states,
                              const tVector<int32>& outputTypes, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("CfgWatchdogAOExpirStates", "", status))
    return;
  tTaskAccess access(task, status);
  if (!access) return;
  tHeldTaskLock held(*access->slot);
  tTaskBody* body = stoppedWatchdog(access, status);
  if (!body) return;
  assignLineStates(
      *body, names, tChannelKind::analogOutput,
      [&](size_t k) {
        checkAccepted(Ulvix_Attr_WatchdogAOOutputType, tScope::line, outputTypes[k], status);
        checkAccepted(Ulvix_Attr_WatchdogAOExpirState, tScope::line, states[k], status);
      },
      [&](tAttributeStore& store, size_t k) {
        store.set<tAttributeF64>(Ulvix_Attr_WatchdogAOExpirState, states[k], status);
        store.set<tAttributeI32>(Ulvix_Attr_WatchdogAOOutputType, outputTypes[k], status);
      },
      status);
}

void CfgWatchdogCOExpirStates(tTask* task, const tNameVector& names, const tVector<int32>& states,
                              tStatus2& status) {
  configureLevels("CfgWatchdogCOExpirStates", task, names, tChannelKind::counterOutput,
                  Ulvix_Attr_WatchdogCOExpirState, states, status);
}

void CfgWatchdogDOExpirStates(tTask* task, const tNameVector& names, const tVector<int32>& states,
                              tStatus2& status) {
  configureLevels("CfgWatchdogDOExpirStates", task, names, tChannelKind::digitalOutput,
                  Ulvix_Attr_WatchdogDOExpirState, states, status);
}

// What a watchdog task's control takes; the abort reaches the task's own control instead.
constexpr tNamedValue watchdogActions[] = {{Ulvix_Val_ResetTimer, "Ulvix_Val_ResetTimer"},
                                           {Ulvix_Val_ClearExpiration, "Ulvix_Val_ClearExpiration"},
                                           {Ulvix_Val_Task_Abort, "Ulvix_Val_Task_Abort"}};

void WatchdogControl1620(tTask* task, int32 action, uInt32, tStatus2& status) {
  char arguments[16];
  std::snprintf(arguments, sizeof arguments, "%d", action);
  if (status.isError() || nQOSEAM100::enterOperation("WatchdogControl1620", arguments, status))
    return;
  tTaskAccess body(task, status);
  if (!body) return;
  if (!body->watchdog) return raiseCode(status, kNotAWatchdogTask, kUnit, __LINE__);
  std::lock_guard guard(body->lock);
  tWatchdog& watchdog = *body->watchdog;
  bool running = body->state == tTaskState::running;
  if (action == Ulvix_Val_ResetTimer) {
    if (!running) return raiseCode(status, kTaskNotRunning, kUnit, __LINE__);
    if (watchdog.expired) return raiseCode(status, kWatchdogExpired, kUnit, __LINE__);
  } else if (action == Ulvix_Val_ClearExpiration) {
    clearExpiration(watchdog);
  } else {
    return raiseNoneOf(status, kUnknownTaskAction, kUnit, __LINE__, action, watchdogActions);
  }
  if (running) armWatchdog(watchdog);
  body->changed.notify_all();
}

}  // namespace nQOMSAI100
