// The task's life cycle: verify (also for a Get of its attributes), reserve, commit, start, stop
// and abort, the clear and a device reset, which end its run, and the waits on a run.
#include "control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analog.h"
#include "channels.h"
#include "counters.h"
#include "events.h"
#include "logging.h"
#include "qo/attributelists.h"
#include "qo/codes.h"
#include "qo/devices.h"
#include "qo/mapi.h"
#include "qo/seam.h"
#include "scales.h"
#include "services.h"
#include "simulated.h"
#include "streams.h"
#include "terminals.h"
#include "timing.h"
#include "ulvix.h"
#include "watchdog.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "control";
using std::chrono::steady_clock;

// Moves the task up from `from`; false when a device reset has lowered it meanwhile.
bool advanceState(tTaskBody& body, tTaskState from, tTaskState to) {
  std::lock_guard guard(body.lock);
  if (body.state != from) return false;
  body.state = to;
  return true;
}

// The values of the task's own stores that the devices do not accept, as a loaded form may keep
// them: each device's timing and properties, the output lines', the reader's, the writer's and
// the switch scan's.
void checkTaskHeldValues(tTaskBody& body, tStatus2& status) {
  forEachDevice(body, [&](uInt32 device) {
    checkHeldValues(timingOf(body, device), status);
    checkHeldValues(body.devices[device].properties, status);
  });
  for (tTaskBody::tLineAttributes* held : body.lines) checkHeldValues(held->attributes, status);
  for (tAttributeStore* store :
       {&body.reader.attributes, &body.writer.attributes, &body.scanSettings})
    checkHeldValues(*store, status);
}

void verifySettings(tTaskBody& body, tStatus2& status) {
  // A watchdog task and a switch scan task have no channels of their own.
  if (body.channels.empty() && !body.watchdog && !isScanTask(body))
    return raiseCode(status, kTaskHasNoChannels, kUnit, __LINE__);
  for (tChannel* channel : body.channels) verifyChannel(*channel, status);
  checkTaskHeldValues(body, status);
  checkTerminalSettings(body, status);
  if (!isClockedTiming(body.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status))) return;
  checkSampleClock(body.timing.get<tAttributeF64>(Ulvix_Attr_SampClkRate, status),
                   body.timing.get<tAttributeI32>(Ulvix_Attr_SampClkActiveEdge, status), status);
  checkSampleMode(body.timing.get<tAttributeI32>(Ulvix_Attr_SampQuantSampMode, status),
                  body.timing.get<tAttributeU64>(Ulvix_Attr_SampQuantSampPerChan, status), status);
  checkInputBufferSize(body, inputBufferSize(body, status), status);
}

// The settings that are kept but not simulated, and events that the task's timing never fires:
// verification refuses them, so that a task verified, reserved or committed starts.
void judgeSettings(tTaskBody& body, tStatus2& status) {
  for (tSettingPlace place :
       {tSettingPlace::channel, tSettingPlace::timing, tSettingPlace::device, tSettingPlace::line,
        tSettingPlace::read, tSettingPlace::write, tSettingPlace::scan})
    checkSettingsSimulated(body, place, status);
  bool clocked = isClockedTiming(body.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status));
  std::lock_guard guard(body.lock);
  checkLoggingSimulated(body, status);
  const tEventActions& actions = body.actions;
  if (actions.acquired && !(clocked && body.isInput()))
    raiseEventNotProduced(
        status, kUnit, __LINE__,
        "every N samples acquired into the buffer (Ulvix_Val_Acquired_Into_Buffer)", 0);
  if (actions.transferred && !(clocked && body.isOutput()))
    raiseEventNotProduced(
        status, kUnit, __LINE__,
        "every N samples transferred from the buffer (Ulvix_Val_Transferred_From_Buffer)", 0);
  if (actions.sampleClock && !clocked)
    raiseEventNotProduced(status, kUnit, __LINE__, nullptr, Ulvix_Val_SampleClock);
}

void reserveLines(tTaskBody& body, tStatus2& status) {
  std::lock_guard guard(body.lock);
  for (tChannel* channel : body.channels) {
    tChannelKind kind = channel->physical.kind;
    if (kind != tChannelKind::analogOutput && !isCounterKind(kind)) continue;
    const void* holder = nullptr;
    if (!reserveOutput(channel->physical, &body, holder)) {
      releaseOutputLines(body);
      return raiseLineHeld(status, kUnit, __LINE__, channel->name, holder);
    }
    body.outputLines[body.outputLineCount++] = channel->physical;
  }
  reserveDigitalOutputs(body, status);
}

// A waveform input's table: one period and kChunkSamples more, as codes and as the values that
// they stand for in the channel's units, which are what scaling each sample would give.
void makeWaveformTable(tScaler& scaler, uInt32 input, int16* codes, float64* values) {
  for (uInt32 sample = 0; sample < scaler.period + kChunkSamples; ++sample) {
    codes[sample] = scaler.input.code(waveformVolts(input, sample));
    values[sample] = scaler.custom.toScaled(scaler.raw.volts(codes[sample]));
  }
  scaler.codes = codes;
  scaler.values = values;
}

uInt32 waveformPeriodOf(const tChannel& channel) {
  bool input = channel.physical.kind == tChannelKind::analogInput;
  return input ? waveformPeriod(channel.physical.index) : 0;
}

// The scalers with their tables and the raw chunk that every transfer uses.
void prepareAnalogScalers(tTaskBody& body, tStatus2& status) {
  size_t count = body.channels.size(), tableSize = 0;
  for (const tChannel* channel : body.channels)
    if (uInt32 period = waveformPeriodOf(*channel)) tableSize += period + kChunkSamples;
  if (!body.scalers.resize(count) || !body.scalerPointers.resize(count) ||
      !body.chunk.resize(count * kChunkSamples) || !body.waveformCodes.resize(tableSize) ||
      !body.waveformValues.resize(tableSize))
    return status.setCode(kOutOfMemory);
  size_t tableAt = 0;
  for (size_t k = 0; k < count; ++k) {
    tChannel& channel = *body.channels[k];
    tScaler& scaler = body.scalers[k];
    prepareScaler(channel, static_cast<uInt32>(k), scaler, status);
    scaler.period = waveformPeriodOf(channel);
    scaler.codes = nullptr;
    scaler.values = nullptr;
    if (scaler.period) {
      makeWaveformTable(scaler, channel.physical.index, body.waveformCodes.data() + tableAt,
                        body.waveformValues.data() + tableAt);
      tableAt += scaler.period + kChunkSamples;
    }
    body.scalerPointers[k] = &scaler;
  }
}

// The scalers and the channel IDs, made here so that a transfer allocates nothing.
void prepareStreams(tTaskBody& body, tStatus2& status) {
  if (body.isCounter())
    prepareCounterScalers(body, status);
  else if (!prepareDigitalScalers(body, status))
    prepareAnalogScalers(body, status);
  selectChannelsToRead(body, status);
  body.streamsCurrent = !status.isError();
}

// What start refuses that verification lets pass, for it is no setting: a clocked output with
// no samples written, or more than its buffer holds.
void checkStartable(tTaskBody& body, tStatus2& status) {
  bool clocked = isClockedTiming(body.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status));
  if (!clocked || !body.isOutput()) return;
  if (body.outputScans.empty()) return raiseCode(status, kNoSamplesToGenerate, kUnit, __LINE__);
  std::optional<uInt64> room = body.writer.chosenBufferSize(Ulvix_Attr_BufOutputBufSize, status);
  if (room && bufferedScans(body) > *room)
    raiseForAttribute(status, kOutputBufferFull, kUnit, __LINE__, Ulvix_Attr_BufOutputBufSize,
                      static_cast<float64>(*room));
}

// The run's clock and sizes, from the timing attributes.
tRun plannedRun(tTaskBody& body, tStatus2& status) {
  tRun run;
  run.clocked = isClockedTiming(body.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status));
  run.input = body.isInput();
  if (!run.clocked) return run;
  run.rate = body.timing.get<tAttributeF64>(Ulvix_Attr_SampClkRate, status);
  run.mode = body.timing.get<tAttributeI32>(Ulvix_Attr_SampQuantSampMode, status);
  if (run.mode == Ulvix_Val_FiniteSamples)
    run.total = body.timing.get<tAttributeU64>(Ulvix_Attr_SampQuantSampPerChan, status);
  run.bufferSize = inputBufferSize(body, status);
  return run;
}

// The sources that a channel reads at its samples' ticks: the output an analog input reads back,
// the pulses at a counter input, the ports of a digital input's lines.
bool markSourcesOf(const tChannel& channel, tReadBack& reader) {
  const tPhysicalChannel& physical = channel.physical;
  uInt32 output = 0;
  if (readsBackOutput(physical, output))
    reader.unread[sourceIndex(tSourceKind::analogOutput, physical.device, output)] = 1;
  else if (physical.kind == tChannelKind::counterInput)
    reader.unread[sourceIndex(tSourceKind::counterInput, physical.device, physical.index)] = 1;
  else if (physical.kind == tChannelKind::digitalInput)
    for (uInt32 k = 0; k < channel.lines.count; ++k)
      reader.unread[sourceIndex(tSourceKind::port, physical.device, channel.lines.port[k])] = 1;
  else
    return false;
  return true;  // sample 0 is taken at tick 1
}

// A clocked acquisition holds the sources it reads to what its buffer can still read: its
// buffer's samples, and as many again that a waiting read takes as they come. Older samples are
// lost to an overrun, whether or not a call has noticed it yet.
void openReadBackOf(tTaskBody& body) {
  tReadBack& reader = body.readBack;
  const tRun& run = body.run;
  reader = {run.start, run.rate};
  reader.reach = 2 * run.bufferSize;
  reader.lastTick = run.total;
  bool any = false;
  for (const tChannel* channel : body.channels) any = markSourcesOf(*channel, reader) || any;
  if (any) openReadBack(reader);
}

void publishOutput(tTaskBody& body) {
  uInt32 channels = body.outputLineCount;
  forgetGenerator(body.generator);
  body.generator = {body.outputScans.data(), channels,       body.outputScans.size() / channels,
                    body.run.total,          body.run.start, body.run.rate};
  for (uInt32 k = 0; k < channels; ++k)
    publishGenerator(body.outputLines[k], body.generator, k, body.scalers[k].input);
}

tSSTimeAbsolute packed(uInt64 seconds, uInt64 fraction) {
  return {{static_cast<uInt32>(fraction), static_cast<uInt32>(fraction >> 32),
           static_cast<uInt32>(seconds), static_cast<uInt32>(seconds >> 32)}};
}

// The system clock's time now, as an absolute time.
tSSTimeAbsolute systemTimeNow() {
  using namespace std::chrono;
  constexpr uInt64 secondsFrom1904To1970 = 2082844800;
  auto nanoseconds =
      duration_cast<std::chrono::nanoseconds>(system_clock::now().time_since_epoch());
  uInt64 count = static_cast<uInt64>(nanoseconds.count());
  uInt64 rest = count % 1000000000;  // below 2^30, so that each step below fits 64 bits
  uInt64 high = (rest << 32) / 1000000000;
  uInt64 low = (((rest << 32) % 1000000000) << 32) / 1000000000;
  return packed(count / 1000000000 + secondsFrom1904To1970, high << 32 | low);
}

// The steady clock and the system clock, read together once for the life of the process.
// Absolute times map onto the steady clock through this one pair, so that tasks triggered at
// one time start at one steady instant, whatever lay between their reads of the clocks.
struct tClockPair {
  tSteadyTime steady = steady_clock::now();
  tSSTimeAbsolute absolute = systemTimeNow();
};
const tClockPair& clockPair() {
  static const tClockPair pair;
  return pair;
}

tSSTimeAbsolute absoluteTimeOf(tSteadyTime time) {
  const tClockPair& pair = clockPair();
  return absoluteAfter(pair.absolute, std::chrono::duration<float64>(time - pair.steady).count());
}

// Seconds from `from` to `to`, each a count of 2^-64 s in four words.
float64 secondsBetween(const tSSTimeAbsolute& from, const tSSTimeAbsolute& to) {
  auto seconds = [](const tSSTimeAbsolute& time) {
    int64_t whole = static_cast<int64_t>(static_cast<uInt64>(time.word[3]) << 32 | time.word[2]);
    uInt64 fraction = static_cast<uInt64>(time.word[1]) << 32 | time.word[0];
    return std::pair{whole, static_cast<float64>(fraction) * 0x1p-64};
  };
  auto [fromWhole, fromFraction] = seconds(from);
  auto [toWhole, toFraction] = seconds(to);
  return static_cast<float64>(toWhole - fromWhole) + (toFraction - fromFraction);
}

// The steady instant of an absolute time, within about 30 years of the clock pair.
tSteadyTime steadyTimeOf(const tSSTimeAbsolute& time) {
  const tClockPair& pair = clockPair();
  float64 seconds = std::clamp(secondsBetween(pair.absolute, time), -1e9, 1e9);
  return pair.steady + std::chrono::duration_cast<steady_clock::duration>(
                           std::chrono::duration<float64>(seconds));
}

// A start trigger at a time moves the run's start there: its clock ticks from then on, and
// reads wait for the samples as for any other. A time already past starts at once.
void delayToStartTrigger(tTaskBody& body, tStatus2& status) {
  if (body.timing.get<tAttributeI32>(Ulvix_Attr_StartTrigType, status) != Ulvix_Val_Trigger_Time)
    return;
  const tSSTimeAbsolute& when =
      body.timing.get<tAttributeTime>(Ulvix_Attr_StartTrigTrigWhen, status);
  tSteadyTime start = steadyTimeOf(when);
  if (start <= body.run.start) return;
  body.run.start = start;
  body.run.startAbsolute = when;
}

// Brings the task up to committed and plans its run, and takes the body lock. A device reset,
// which holds no task lock, may lower the task meanwhile and let go of its lines: seen under the
// lock, the task is brought up again, so that the start comes after the reset.
bool prepareStart(tTaskBody& body, std::unique_lock<std::mutex>& held, tRun& run,
                  tStatus2& status) {
  for (;;) {
    raiseTaskTo(body, tTaskState::committed, status);
    checkStartable(body, status);
    run = plannedRun(body, status);
    if (body.watchdog) planWatchdogExpiry(body, status);
    if (status.isError()) return false;
    held.lock();
    if (body.state >= tTaskState::committed) return true;
    held.unlock();
  }
}

// Whether a verdict of verification refuses only values that the task keeps: a setting not
// simulated, a value beyond the devices or a range reversed (which a loaded task may hold, as
// values are taken as kept), or an event that the task never fires.
bool refusesOnlyWhatIsKept(int32 code) {
  return code == kNotSimulated || code == kValueNotAccepted || code == kRangeReversed ||
         code == kEventDoesNotFitTask;
}

}  // namespace

void verifyChannel(tChannel& channel, tStatus2& status) {
  checkHeldValues(channel.attributes, status);
  // A digital channel has no range to check.
  if (isCounterKind(channel.physical.kind))
    verifyCounterChannel(channel, status);
  else if (!isDigitalKind(channel.physical.kind))
    verifyAnalogChannel(channel, status);
  nameChannelInReport(status, channel.name);
}

tEventThread endRunLocked(tTaskBody& body, int32 cause, tRunEnd end) {
  tSteadyTime now = steady_clock::now();
  refreshRun(body, now);  // a run that has reached its end ended by itself
  bool running = body.state >= tTaskState::running;
  if (end == tRunEnd::fromOutside || !running || !body.run.endedByItself) body.deliverableRun = 0;
  if (!running) return {};
  if (body.run.clocked) body.run.endTicks = body.run.ticksAt(now);
  for (uInt32 k = 0; k < body.outputLineCount; ++k) unpublishGenerator(body.outputLines[k], now);
  closeReadBack(body.readBack);  // the run's samples go with it
  if (body.isCounter()) unpublishCounterPulses(body);
  body.state = body.stateBeforeStart;
  if (body.state < tTaskState::reserved) releaseOutputLines(body);
  ++body.generation;
  body.stopCause = cause;
  if (end == tRunEnd::fromOutside) body.slot->mutex().interrupt();
  body.changed.notify_all();
  return std::move(body.eventThread);
}

void waitForEndedRun(tTaskBody& body, std::unique_lock<std::mutex>& held, tRunEnd end) {
  if (end == tRunEnd::fromOutside && !onEventThread()) waitForDelivery(body, held, body.generation);
}

bool interruptedWhileQueued(tTaskBody& body, tStatus2& status) {
  if (status.isError() || !body.slot->mutex().interruptedSinceAcquired()) return false;
  std::lock_guard guard(body.lock);
  raiseCode(status, body.stopCause ? body.stopCause : kTaskNotRunning, kUnit, __LINE__);
  return true;
}

void raiseStartTriggerPending(tStatus2& status, const char* unit, uInt32 line, const tRun& run) {
  if (!nQOMDBG100::statusTakes(status.code(), kStartTriggerPending)) return;
  nQOMDBG100::tStatus2Description description;
  tStatus2 ignored;  // without memory for the item the code still tells what went wrong
  description.addReportItem(kReportStartTriggerTime,
                            nQOMDBG100::tIntrinsicTypeReportable<nQOULVS100::tPlainWideString>(
                                utcText(run.startAbsolute), ignored),
                            ignored);
  status.raise(kStartTriggerPending, "qoulvfu", unit, line, &description);
}

void waitOnBody(tTaskBody& body, std::unique_lock<std::mutex>& held, tSteadyTime until) {
  if (until == tSteadyTime::max())
    body.changed.wait(held);
  else
    body.changed.wait_until(held, until);
}

tSSTimeAbsolute absoluteAfter(const tSSTimeAbsolute& start, float64 seconds) {
  float64 whole = std::floor(seconds);
  float64 scaled = std::ldexp(seconds - whole, 64);
  uInt64 fraction = scaled >= 18446744073709551615.0 ? 0 : static_cast<uInt64>(scaled);
  if (scaled >= 18446744073709551615.0) whole += 1;
  uInt64 startFraction = start.word[0] | static_cast<uInt64>(start.word[1]) << 32;
  uInt64 startSeconds = start.word[2] | static_cast<uInt64>(start.word[3]) << 32;
  uInt64 sumFraction = startFraction + fraction;
  // Whole seconds before the start wrap around, as the signed count of seconds does.
  uInt64 wholeSeconds = static_cast<uInt64>(static_cast<int64_t>(whole));
  return packed(startSeconds + wholeSeconds + (sumFraction < fraction), sumFraction);
}

void raiseTaskTo(tTaskBody& body, tTaskState target, tStatus2& status) {
  if (status.isError() || body.currentState() >= tTaskState::running) return;
  takeSettingsChanges(body);
  tTaskState now = body.currentState();
  if (now >= target) return;
  if (now < tTaskState::verified) {
    if (!body.streamsCurrent) {
      verifySettings(body, status);
      judgeSettings(body, status);
    }
    if (status.isError() || !advanceState(body, now, tTaskState::verified)) return;
    now = tTaskState::verified;
  }
  if (target >= tTaskState::reserved && now < tTaskState::reserved) {
    reserveLines(body, status);
    if (status.isError() || !advanceState(body, now, tTaskState::reserved)) return;
    now = tTaskState::reserved;
  }
  if (target >= tTaskState::committed && now < tTaskState::committed) {
    if (!body.streamsCurrent) prepareStreams(body, status);
    if (!status.isError()) advanceState(body, now, tTaskState::committed);
  }
}

// A Get reads every value as it was kept: what verification refuses for a value kept, or for an
// event that the task never fires, does not keep the task's values from being read. The task
// keeps that verdict until its settings change, so that such a Get verifies nothing again. A
// scale changed by name counts as such a change first.
void verifyAttributes(tTask& task, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("verifyAttributes", "", status)) return;
  tTaskBody* body = heldBodyOf(task, status);
  if (!body) return;
  takeSettingsChanges(*body);
  if (body->currentState() >= tTaskState::verified || body->readableAsRefused) return;
  tStatus2 verdict;
  raiseTaskTo(*body, tTaskState::verified, verdict);
  body->readableAsRefused = refusesOnlyWhatIsKept(verdict.code());
  if (!body->readableAsRefused) status.merge(verdict);
}

// A mark made after the exchange stays for the next call: none is lost to a verdict in progress.
// The load first keeps the exchange off the path of every transfer.
void takeSettingsChanges(tTaskBody& body) {
  std::atomic<bool>& marked = body.changedWithoutTaskLock;
  if (body.currentState() >= tTaskState::running) return;
  if (marked.load(std::memory_order_relaxed) && marked.exchange(false, std::memory_order_acq_rel))
    settingsChanged(body);
  takeScaleChanges(body);
}

void startTask(tTaskBody& body, tStatus2& status) {
  if (status.isError() || refusedWhileStarted(body, "a start of the task", status)) return;
  refuseHeldOutputs(body, status);
  if (status.isError()) return;
  tTaskState before = body.currentState();
  if (isScanTask(body)) return runScanList(body, status);
  std::unique_lock held(body.lock, std::defer_lock);
  tRun run;
  if (!prepareStart(body, held, run, status)) return lowerTaskTo(body, before);
  if (body.destroyed) return raiseCode(status, kDestroyedWhileWaiting, kUnit, __LINE__);
  checkLoggingSimulated(body, status);  // under the lock that the logging operations take
  if (status.isError()) {
    held.unlock();
    return lowerTaskTo(body, before);
  }
  body.run = run;
  body.run.start = steady_clock::now();
  body.run.startAbsolute = absoluteTimeOf(body.run.start);
  delayToStartTrigger(body, status);
  body.run.signalFired = body.run.start;
  if (body.isCounter()) publishCounterPulses(body);
  if (run.clocked && !run.input) {
    publishOutput(body);
    body.outputFresh = true;  // task lock: the next write starts a new buffer
  }
  if (run.clocked && run.input) openReadBackOf(body);
  if (body.watchdog) armWatchdog(*body.watchdog);
  body.stateBeforeStart = before;
  body.state = tTaskState::running;
  ++body.generation;
  body.changed.notify_all();
  if (startEventThread(body, status)) return;
  tEventThread none = endRunLocked(body, kTaskNotRunning, tRunEnd::fromInside);
}

void stopTask(tTaskBody& body, int32 cause, tRunEnd end) {
  std::unique_lock held(body.lock);
  tEventThread taken = endRunLocked(body, cause, end);
  waitForEndedRun(body, held, end);
  held.unlock();
  finishEventThread(taken, end);
}

namespace {

// A reset of a device the task uses, from any thread and without the task lock: the run ends as
// an abort ends it, and the task lets go of its output lines and counters, which it reserves
// again when it next starts. The run ends and the lines are let go in one hold of the body lock, so
// that a start, which sees the task lowered under that lock, reserves them again.
void resetTaskForDevice(tTaskBody& body) {
  std::unique_lock held(body.lock);
  tEventThread taken = endRunLocked(body, kAbortedWhileWaiting, tRunEnd::fromOutside);
  lowerTaskToLocked(body, tTaskState::verified);
  if (body.watchdog) clearExpiration(*body.watchdog);  // the reset rests the outputs it held
  waitForEndedRun(body, held, tRunEnd::fromOutside);
  held.unlock();
  finishEventThread(taken, tRunEnd::fromOutside);
}

}  // namespace

// A reset of Sim1 or Sim2 reaches the tasks that use the device through the task table, holding a
// reference to each for the visit and none of its locks: like an abort, it must get through while
// a read or write of such a task holds the task lock. A reset of the switch opens its relays; a
// network device has nothing that a reset brings back, and refuses it as a device refuses what it
// lacks.
void MAPIDeviceReset(const tCaseInsensitiveBasicString& deviceName, iRunEndObserver& observer,
                     tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDeviceReset", "", status)) return;
  if (isSwitchDevice(deviceName)) return openEveryRelay();
  if (isNetworkDevice(deviceName))
    return raiseForNameItem(status, kNotSupported, kUnit, __LINE__, kReportDeviceName, deviceName);
  uInt32 device = 0;
  if (!findNamedDevice(deviceName, device, status)) return;
  forEachLiveTask([device, &observer](tTaskBody& body) {
    if (!(body.devicesUsed.load(std::memory_order_acquire) >> device & 1)) return;
    tTask* task = tTaskTable::handleOf(body.slot);
    observer.runEnding(task);
    resetTaskForDevice(body);
    observer.runEnded(task);
  });
  restAnalogOutputs(device);
  lowerEveryLine(device);
  applyPowerUpStates(deviceName, status);
}

// The run ends, blocked calls wake with kDestroyedWhileWaiting, a callback in progress is waited
// for (unless the clear comes from an event thread), and then the actions are let go: none can
// fire any more. The action of a callback still running, which the clear came from, is released
// when that callback returns.
void MAPIDestroyTask(tTask* task, void*, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDestroyTask", "", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  iEventAction* released[4] = {};
  tEventThread taken;
  {
    std::unique_lock held(body->lock);
    body->destroyed = true;  // before the run ends, so that no start can follow
    taken = endRunLocked(*body, kDestroyedWhileWaiting, tRunEnd::fromOutside);
    releaseOutputLines(*body);
    body->changed.notify_all();
    waitForEndedRun(*body, held, tRunEnd::fromOutside);
    tEventActions& actions = body->actions;
    released[0] = letGoOfAction(*body, actions.acquired);
    released[1] = letGoOfAction(*body, actions.transferred);
    released[2] = letGoOfAction(*body, actions.done);
    released[3] = letGoOfAction(*body, actions.sampleClock);
    actions = {};
  }
  finishEventThread(taken, tRunEnd::fromOutside);
  for (iEventAction* action : released)
    if (action) action->release();
  if (!tTaskTable::instance().remove(body->slot))
    raiseCode(status, kInvalidTaskHandle, kUnit, __LINE__);
}

bool stillWaiting(tTaskBody& body, uInt64 generation, tStatus2& status) {
  if (body.destroyed) {
    raiseCode(status, kDestroyedWhileWaiting, kUnit, __LINE__);
    return false;
  }
  if (body.generation == generation) return true;
  raiseCode(status, body.stopCause ? body.stopCause : kTaskNotRunning, kUnit, __LINE__);
  return false;
}

// Hardware triggers count as having fired at start, and the first sample is taken then, so
// those timestamps are the time of the last start; 0 before the first. A start, which holds no
// task lock, writes that time under the body lock, so it is read under it too.
void tTaskBody::retrieve(iAttribute& attribute, tStatus2& status) {
  int32 id = static_cast<tAttributeBase&>(attribute).id;
  if (isWatchdogLive(id)) return retrieveWatchdogExpired(*this, attribute);
  if (isChannelLive(id)) return retrieveChannelValue(*this, attribute, status);
  auto* time = static_cast<tAttributeTime*>(attribute.dynamicCast(tAttributeTime::classID));
  if (!time) return;
  std::lock_guard guard(lock);
  time->desiredValue = time->coercedValue = run.startAbsolute;
}

namespace {

void lowerStoppedTask(tTaskBody& body, tStatus2& status) {
  if (!refusedWhileStarted(body, "an unreserve", status)) lowerTaskTo(body, tTaskState::verified);
}

// The actions of a task's control, as the public header names them.
constexpr tNamedValue taskActions[] = {
    {Ulvix_Val_Task_Start, "Ulvix_Val_Task_Start"},
    {Ulvix_Val_Task_Stop, "Ulvix_Val_Task_Stop"},
    {Ulvix_Val_Task_Verify, "Ulvix_Val_Task_Verify"},
    {Ulvix_Val_Task_Commit, "Ulvix_Val_Task_Commit"},
    {Ulvix_Val_Task_Reserve, "Ulvix_Val_Task_Reserve"},
    {Ulvix_Val_Task_Unreserve, "Ulvix_Val_Task_Unreserve"},
    {Ulvix_Val_Task_Abort, "Ulvix_Val_Task_Abort"},
    {kTaskStopAndUnreserve, "stop and unreserve"},
};

}  // namespace

void MAPIControl130(tTask* task, int32 action, int32& result, tStatus2& status) {
  result = 0;
  char arguments[16];
  std::snprintf(arguments, sizeof arguments, "%d", action);
  if (status.isError() || nQOSEAM100::enterOperation("MAPIControl130", arguments, status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  if (action == Ulvix_Val_Task_Stop || action == 7) stopTask(*body, kTaskNotRunning);
  if (action == Ulvix_Val_Task_Stop) return;
  // The other actions change the task's streams and states. A stop needs no lock of its own: it
  // ends the run under the body lock, which also wakes a call that waits in the run.
  tHeldTaskLock held(*body->slot);
  switch (action) {
    case Ulvix_Val_Task_Start:
      return startTask(*body, status);
    case Ulvix_Val_Task_Verify:
      return raiseTaskTo(*body, tTaskState::verified, status);
    case Ulvix_Val_Task_Commit:
      return raiseTaskTo(*body, tTaskState::committed, status);
    case Ulvix_Val_Task_Reserve:
      return raiseTaskTo(*body, tTaskState::reserved, status);
    case Ulvix_Val_Task_Unreserve:
    case kTaskStopAndUnreserve:
      return lowerStoppedTask(*body, status);
    default:
      return raiseNoneOf(status, kUnknownTaskAction, kUnit, __LINE__, action, taskActions);
  }
}

void MAPIAbort(tTask* task, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIAbort", "", status)) return;
  if (tTaskAccess body{task, status}) stopTask(*body, kAbortedWhileWaiting);
}

// Finite runs end at their last sample, continuous acquisitions at an overrun; other runs end
// only when stopped.
void MAPIWaitUntilDone(tTask* task, float64 timeout, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIWaitUntilDone", "", status)) return;
  tTaskAccess body(task, status);
  if (!body || interruptedWhileQueued(*body, status)) return;
  tSteadyTime deadline = deadlineAfter(timeout, status);
  if (status.isError()) return;
  std::unique_lock held(body->lock);
  uInt64 generation = body->generation;
  tRun& run = body->run;
  for (;;) {
    if (body->state < tTaskState::running && body->generation == generation) return;
    if (!stillWaiting(*body, generation, status)) return;
    tSteadyTime now = steady_clock::now();
    refreshRun(*body, now);
    if (body->state == tTaskState::done) {
      if (run.failure) raiseRunFailure(status, kUnit, __LINE__, run);
      return;
    }
    if (now >= deadline) return raiseCode(status, kTimeout, kUnit, __LINE__);
    tSteadyTime end = tSteadyTime::max();
    if (run.clocked && run.total != kEndless) end = run.timeOfTick(run.total);
    if (run.clocked && run.overrunTick() != kEndless)
      end = std::min(end, run.timeOfTick(run.overrunTick()));
    waitOnBody(*body, held, std::min(end, deadline));
  }
}

// Triggers count as having fired when the task started, so the start trigger's time is valid
// as soon as the task runs, or, with a start at a time, once that time has come. The first
// sample's timestamp holds that time too, once the first sample is taken: at the sample clock's
// first tick, or, on demand, at the start. No other event has a time.
void MAPIWaitForValidTimestamp(tTask* task, int32 timestampEvent, float64 timeout,
                               tSSTimeAbsolute& timestamp, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIWaitForValidTimestamp", "", status))
    return;
  tTaskAccess body(task, status);
  if (!body || interruptedWhileQueued(*body, status)) return;
  bool firstSample = timestampEvent == Ulvix_Val_Timestamp_FirstSample;
  if (timestampEvent != Ulvix_Val_Timestamp_StartTrigger && !firstSample)
    return raiseForAttribute(status, kEventHasNoTimestamp, kUnit, __LINE__, 0, timestampEvent);
  tSteadyTime deadline = deadlineAfter(timeout, status);
  if (status.isError()) return;
  std::unique_lock held(body->lock);
  if (body->state < tTaskState::running) return raiseCode(status, kTaskNotRunning, kUnit, __LINE__);
  uInt64 generation = body->generation;
  for (;;) {
    if (!stillWaiting(*body, generation, status)) return;
    const tRun& run = body->run;
    tSteadyTime now = steady_clock::now();
    tSteadyTime known = firstSample && run.clocked ? run.timeOfTick(1) : run.start;
    if (now >= known) {
      timestamp = run.startAbsolute;
      return;
    }
    if (now >= deadline) {
      if (now >= run.start) return raiseCode(status, kTimeout, kUnit, __LINE__);
      return raiseStartTriggerPending(status, kUnit, __LINE__, run);
    }
    waitOnBody(*body, held, std::min(deadline, known));
  }
}

// The simulated devices take no trigger from software: a task starts when it is started, or at
// the time of its start trigger, and has no reference trigger (the start refuses one).
void MAPISendSoftwareTrigger(tTask* task, int32 triggerID, tStatus2& status) {
  char arguments[16];
  std::snprintf(arguments, sizeof arguments, "%d", triggerID);
  if (status.isError() || nQOSEAM100::enterOperation("MAPISendSoftwareTrigger", arguments, status))
    return;
  if (tTaskAccess body{task, status})
    raiseForAttribute(status, kTriggerNotSoftware, kUnit, __LINE__, 0, triggerID);
}

void setAttributeStateNotVerified(tTask& task, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("setAttributeStateNotVerified", "", status))
    return;
  if (tTaskAccess body{&task, status}) settingsChanged(*body);
}

// A tick is missed when a later one has come too: the caller was late for it.
void tSampleClockWaiter::wait(float64 timeout, bool32& isLate, tStatus2& status) {
  isLate = 0;
  if (status.isError() || nQOSEAM100::enterOperation("waitForNextSampleClock", "", status) ||
      interruptedWhileQueued(body_, status))
    return;
  tSteadyTime deadline = deadlineAfter(timeout, status);
  if (status.isError()) return;
  std::unique_lock held(body_.lock);
  tRun& run = body_.run;
  if (body_.state != tTaskState::running)
    return raiseCode(status, kTaskNotRunning, kUnit, __LINE__);
  if (!run.clocked || run.mode != Ulvix_Val_HWTimedSinglePoint)
    return raiseCode(status, kNeedsSinglePointTiming, kUnit, __LINE__);
  uInt64 generation = body_.generation;
  for (;;) {
    tSteadyTime now = steady_clock::now();
    uInt64 ticks = run.ticksAt(now);
    if (ticks > run.lastTickWaited) {
      isLate = ticks > run.lastTickWaited + 1;
      run.lastTickWaited = isLate ? ticks : run.lastTickWaited + 1;
      return;
    }
    if (now >= deadline) return raiseCode(status, kTimeout, kUnit, __LINE__);
    waitOnBody(body_, held, std::min(deadline, run.timeOfTick(run.lastTickWaited + 1)));
    if (!stillWaiting(body_, generation, status)) return;
  }
}

}  // namespace nQOMSAI100
