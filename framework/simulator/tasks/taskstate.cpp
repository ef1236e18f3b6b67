// A task's state as every folder asks it before it changes the task: the state and its lowering,
// what a change of the settings makes the task do again, and the clock of a run.
#include <cmath>

#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "taskstate";
using std::chrono::steady_clock;

}  // namespace

tTaskState tTaskBody::currentState() {
  return state.load(std::memory_order_acquire);
}

// Every set of an attribute asks first; the set may change what the streams were made from.
bool tTaskBody::refusesChanges(tStatus2&) {
  if (currentState() >= tTaskState::running) return true;
  streamsCurrent = false;
  return false;
}

void releaseOutputLines(tTaskBody& body) {
  for (uInt32 k = 0; k < body.outputLineCount; ++k) releaseOutput(body.outputLines[k], &body);
  body.outputLineCount = 0;
  releaseDigitalOutputs(body);
}

void releaseDigitalOutputs(tTaskBody& body) {
  if (std::exchange(body.holdsDigitalLines, false)) releaseLinesOf(&body);
}

void lowerTaskToLocked(tTaskBody& body, tTaskState target) {
  if (body.state >= tTaskState::running || body.state <= target) return;
  if (target < tTaskState::reserved) releaseOutputLines(body);
  body.state = target;
}

void lowerTaskTo(tTaskBody& body, tTaskState target) {
  std::lock_guard guard(body.lock);
  lowerTaskToLocked(body, target);
}

void settingsChanged(tTaskBody& body) {
  body.streamsCurrent = false;
  body.simulatedPlaces = 0;
  body.readableAsRefused = false;
  uInt32 devices = 0;
  forEachDevice(body, [&](uInt32 device) { devices |= 1u << device; });
  body.devicesUsed.store(devices, std::memory_order_release);
  lowerTaskTo(body, tTaskState::unverified);
}

void markSettingsChanged(tTaskBody& body) {
  body.changedWithoutTaskLock.store(true, std::memory_order_release);
}

void refreshRun(tTaskBody& body, tSteadyTime now) {
  tRun& run = body.run;
  if (body.state != tTaskState::running || !run.clocked) return;
  uInt64 ticks = run.ticksAt(now);
  if (ticks >= run.overrunTick()) {
    run.endTicks = run.overrunTick();
    run.failure = kOverrun;
    closeReadBack(body.readBack);  // no sample of the run can be read any more
  } else if (ticks >= run.total) {
    run.endTicks = run.total;
  } else {
    return;
  }
  run.endedByItself = true;
  body.state = tTaskState::done;
  body.changed.notify_all();
}

bool refusedWhileStartedLocked(tTaskBody& body, const char* operation, tStatus2& status) {
  refreshRun(body, steady_clock::now());
  if (body.state < tTaskState::running) return false;
  raiseTaskStarted(status, kUnit, __LINE__, operation, body.state == tTaskState::done);
  return true;
}

bool refusedWhileStarted(tTaskBody& body, const char* operation, tStatus2& status) {
  if (body.currentState() < tTaskState::running) return false;
  std::lock_guard guard(body.lock);
  return refusedWhileStartedLocked(body, operation, status);
}

tSteadyTime deadlineAfter(float64 timeout, tStatus2& status) {
  // Only -1 means no limit: any other negative value (or a NaN) is a stray that would hang a rig.
  if (timeout == Ulvix_Val_WaitInfinitely) return tSteadyTime::max();
  if (!(timeout >= 0)) {
    raiseForArgument(status, kValueNotAccepted, kUnit, __LINE__, "timeout", timeout);
    return steady_clock::now();
  }
  if (timeout > 1e7) return tSteadyTime::max();  // beyond 115 days: no limit
  return steady_clock::now() + std::chrono::duration_cast<steady_clock::duration>(
                                   std::chrono::duration<float64>(timeout));
}

uInt64 tRun::ticksAt(tSteadyTime now) const {
  std::chrono::duration<float64> elapsed = now - start;
  if (elapsed.count() <= 0) return 0;
  float64 ticks = std::floor(elapsed.count() * rate);
  return ticks >= static_cast<float64>(endTicks) ? endTicks : static_cast<uInt64>(ticks);
}

tClockTick tickOf(const tRun& run, uInt64 sample) {
  if (run.clocked) return {run.start, run.rate, sample + 1};
  return {steady_clock::now()};
}

uInt64 tRun::overrunTick() const {
  uInt64 tick = std::max(readPosition, readingTo) + bufferSize + 1;
  return input && mode != Ulvix_Val_HWTimedSinglePoint && tick <= total ? tick : kEndless;
}

// A microsecond late, so that ticksAt() at that time has surely counted the tick.
tSteadyTime tRun::timeOfTick(uInt64 tick) const {
  std::chrono::duration<float64> offset(static_cast<float64>(tick) / rate + 1e-6);
  return start + std::chrono::duration_cast<steady_clock::duration>(offset);
}

void clearExpiration(tWatchdog& watchdog) {
  if (watchdog.holding) holdingWatchdogs.fetch_sub(1, std::memory_order_release);
  watchdog.holding = false;
  watchdog.expired = false;
}

}  // namespace nQOMSAI100
