// A simulated task's state, behind its tTask slot, and the table of slots.
//
// Locks, in the order they are taken:
//   1. the task lock (tTask::mutex), held by the library for a whole call, except for MAPIAbort
//      and MAPIDestroyTask, which must reach a task whose lock a waiting call holds; the
//      operations that the library calls without it take it themselves (tHeldTaskLock) where
//      they read or change what it guards, and the others touch only what the body lock guards;
//   2. the body lock (tTaskBody::lock), held briefly, never while an event action fires and
//      never while a waiting call sleeps (it waits on tTaskBody::changed);
//   3. the device lock (devices.cpp), held inside the device functions only.
// Each field below names the lock that guards it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "attributestore.h"
#include "devices.h"
#include "digital.h"
#include "platform/win32.h"
#include "qo/codes.h"
#include "qo/events.h"
#include "reports.h"
#include "scalers.h"
#include "ulvix.h"

namespace nQOMSAI100 {

using nQOMSEL200::tSSTimeAbsolute;
using nQOMSRL100::tChunkSource;
using nQOMSRL100::tScaledDataFormat;
using nQOMSRL100::tScalingStrategy;
using nQOULVS100::tVector;

enum class tTaskState : uInt32 { unverified, verified, reserved, committed, running, done };

constexpr uInt32 kChunkSamples = 256;    // samples per channel moved through one raw chunk
constexpr uInt32 kMaximumOutputs = 8;    // every output line, or every counter, of both devices
constexpr uInt64 kEndless = UINT64_MAX;  // the sample count of a run without end

struct tChannel;
struct tMeasurement;

// The coercer of an analog channel's range ends (AIMin, AIMax, AOMin, AOMax): a set of one end
// is judged as the channel's creator judges its range, by the measurement, units and scale that
// the channel has then (analogchannels.cpp). A scale that cannot be found leaves the end to
// verification.
class tRangeEndCoercer final : public nQOMEL200::iRange<float64>,
                               public nQOMEL200::iRange2<float64> {
 public:
  explicit tRangeEndCoercer(tChannel& channel) : channel_(channel) {}
  static bool coerces(int32 id) {
    return id == Ulvix_Attr_AIMin || id == Ulvix_Attr_AIMax || id == Ulvix_Attr_AOMin ||
           id == Ulvix_Attr_AOMax;
  }
  void coerce(float64& value, int32 id, uInt32, tStatus2& status) override;
  // The bounds of a voltage measurement's range in its units, and of a current output's; a
  // sensor input takes any range, and so has none to describe.
  void describeRange(int32 id, uInt32, tStatus2& range, tStatus2& status) override;

  // What the first judgement finds of the channel: its measurement, which it keeps for its life,
  // and the attributes of its units and scale name, which live as long as its store. No
  // measurement until then.
  struct tFound {
    const tMeasurement* measurement = nullptr;
    const tChannelGroup* device = nullptr;
    nQOMEL200::tAttributeI32* units = nullptr;            // of a voltage measurement
    nQOMEL200::tAttributeScaleName* scaleName = nullptr;  // of a voltage measurement
  };

 private:
  tChannel& channel_;
  tFound found_;
};

struct tChannel {
  tCaseInsensitiveBasicString name;
  tPhysicalChannel physical;
  tDigitalLines lines;  // of a digital channel
  tRangeEndCoercer rangeEnds{*this};
  tAttributeStore attributes{tScope::channel};  // after rangeEnds, which its attributes use
};

// One run of the task, from start to stop; fixed at start except where noted.
struct tRun {
  bool clocked = false;
  bool input = false;  // an acquisition, else a generation
  int32 mode = 0;
  float64 rate = 1;
  uInt64 total = kEndless;     // samples per channel of a finite run
  uInt64 bufferSize = 0;       // input samples per channel held unread before an overrun
  uInt64 endTicks = kEndless;  // set when the run ends: its last tick count
  tSteadyTime start;
  tSSTimeAbsolute startAbsolute{};
  uInt64 readPosition = 0;  // the next sample a read returns; on demand, also the acquired
  // The end of the samples that a waiting read takes as they come, so that they take no room in
  // the buffer; 0 while no read waits.
  uInt64 readingTo = 0;
  uInt64 lastTickWaited = 0;  // of the single-point wait
  int32 failure = 0;          // the error that ended the run
  // What the event thread has fired of this run.
  uInt64 acquiredFired = 0, transferredFired = 0, ticksFired = 0;
  tSteadyTime signalFired;
  bool doneFired = false;
  bool endedByItself = false;  // it reached its last sample, or overran

  // Ticks of the sample clock since the start, up to the end of the run.
  uInt64 ticksAt(tSteadyTime now) const;
  // The tick count that overruns an acquisition: one more than its buffer holds; kEndless for a
  // generation, a single-point one, or a finite one whose buffer holds the rest of its samples.
  uInt64 overrunTick() const;
  tSteadyTime timeOfTick(uInt64 tick) const;
};

// Whether a timing type runs by a sample clock.
constexpr bool isClockedTiming(int32 timingType) {
  return timingType == Ulvix_Val_Timing_SampleClock ||
         timingType == Ulvix_Val_Timing_PipelinedSampleClock;
}

// The tick at which a run's sample is taken: of a clocked run, its tick k + 1 of the run's clock;
// on demand, the moment of the read.
tClockTick tickOf(const tRun& run, uInt64 sample);

// Reads a source for `count` samples from `first` on, as a clocked input takes them, each at its
// own tick, kTickBlock ticks at a time; on demand one moment serves every sample of the read.
// `read(tick, ticks, values)` fills the values of `ticks` ticks from `tick`, false when it lost a
// change it needed; `store(sample, value)` then takes each sample's value in turn. False, with
// what was stored before, when a read failed.
constexpr uInt32 kTickBlock = 64;
template <class T, class Read, class Store>
bool readAtTicks(const tRun& run, uInt64 first, uInt32 count, Read read, Store store) {
  T values[kTickBlock]{};
  for (uInt32 done = 0; done < count;) {
    uInt32 block = std::min(count - done, kTickBlock);
    uInt32 ticks = run.clocked ? block : 1;
    if (!read(tickOf(run, first + done), ticks, values)) return false;
    for (uInt32 s = 0; s < block; ++s) store(first + done + s, values[s < ticks ? s : 0]);
    done += block;
  }
  return true;
}

struct tEventActions {
  nQOMSAI100::iEveryNSamplesEventAction* acquired = nullptr;
  uInt32 acquiredN = 0;
  nQOMSAI100::iEveryNSamplesEventAction* transferred = nullptr;
  uInt32 transferredN = 0;
  nQOMSAI100::iDoneEventAction* done = nullptr;
  nQOMSAI100::iSignalEventAction* sampleClock = nullptr;
  bool any() const { return acquired || transferred || done || sampleClock; }
};

// A run's event thread: a system thread, so that it can end with FreeLibraryAndExitThread and
// keep the framework's code loaded until nothing of it runs there. Joined or let go as a
// standard thread is; one let go ends by itself. Its stack is reserved, not committed, so that a
// 32-bit process's address space holds thousands of them.
constexpr size_t kEventThreadStackBytes = size_t{256} * 1024;
class tEventThread {
 public:
  tEventThread() = default;
  explicit tEventThread(HANDLE thread) : thread_(thread) {}
  tEventThread(tEventThread&& other) noexcept : thread_(std::exchange(other.thread_, nullptr)) {}
  tEventThread& operator=(tEventThread&& other) noexcept {
    detach();
    thread_ = std::exchange(other.thread_, nullptr);
    return *this;
  }
  tEventThread(const tEventThread&) = delete;
  tEventThread& operator=(const tEventThread&) = delete;
  ~tEventThread() { detach(); }
  bool joinable() const { return thread_ != nullptr; }
  void join() {
    WaitForSingleObject(thread_, INFINITE);
    detach();
  }
  void detach() {
    if (thread_) CloseHandle(std::exchange(thread_, nullptr));
  }

 private:
  HANDLE thread_ = nullptr;
};

class tTaskBody;

// A state that a watchdog drives onto a line when it expires.
struct tExpiration {
  tPhysicalChannel line;
  float64 volts = 0;  // of an analog output
  bool high = false;  // of a digital line
};

// A watchdog task's timer (watchdog.h). `device` is fixed when the task is made; the rest is
// guarded by the body lock.
struct tWatchdog {
  uInt32 device = 0;
  float64 timeout = -1;                       // of the present run, in seconds; -1: never
  tSteadyTime deadline = tSteadyTime::max();  // max while no timer runs
  bool expired = false;
  // The outputs of the plan keep their expiration states: no task writes them, nor starts on
  // them, until the expiration is cleared or the device reset (refuseHeldOutputs).
  bool holding = false;
  tVector<tExpiration> plan;  // made at start, from the lines' expiration states
};

// A task's file logging settings, which the logging operations change without the task lock.
struct tLoggingSettings {
  tCaseInsensitiveBasicString filePath;
  tCaseInsensitiveBasicString groupName;
  int32 mode = Ulvix_Val_LogOff;
  int32 operation = Ulvix_Val_LogOpenOrCreate;
};
// Whether the attribute is one of the file logging settings.
constexpr bool isLoggingAttribute(int32 id) {
  return id >= Ulvix_Attr_LoggingFilePath && id <= Ulvix_Attr_LoggingXLDFOperation;
}

// The channels that have one kind of fault, by the ID of its channel list.
struct tFaultReport {
  int32 listID = 0;
  tNameVector channels;
};
// The fault flag and channel list behind the functions of qo/faults.h (faults.cpp).
void faultFlag(tTask& task, int32 listID, uInt32& flag, tStatus2& status);
void faultChannels(tTask& task, int32 listID, tNameVector& channels, tStatus2& status);

// What a reader and a writer share: the task's analog channels, raw codes of 16 bits and their
// own attribute scope. A stream setting applies from the next transfer on, also while the task
// runs, so committing it only judges it; but a buffer size stays the run's until it ends.
template <class Interface>
class tStream : public Interface, public nQOMEL200::iCommittalStrategy {
 public:
  iAttribute* getAttribute(int32 attributeID, tStatus2& status) override;
  uInt32 getRawDataWidth(tStatus2&) override { return 2; }
  uInt32 getNumChannels(uInt32 dataKind, tStatus2& status) override;
  uInt32 getDataProperty(uInt32 dataKind, uInt32 property, tStatus2& status) override;
  uInt32 getBytesPerSample(uInt32 dataKind, tScaledDataFormat format, tStatus2& status) override;
  // Judges a change (judgeStreamChange).
  int32 commit(iAttribute& attribute, tStatus2& status) override;
  // The stream's buffer size, in samples per channel, when the user set one; none while it is
  // automatic.
  std::optional<uInt64> chosenBufferSize(int32 id, tStatus2& status) {
    tAttributeU32* size = attributes.typed<tAttributeU32>(id, status);
    if (!size || size->state != tAttributeBase::kUserSet) return std::nullopt;
    return size->coercedValue;
  }

  tAttributeStore attributes;  // task lock

 protected:
  tStream(tTaskBody& body, tScope scope, tLiveValues live);
  tTaskBody& body_;
};

extern template class tStream<nQOMSRL100::iReader>;
extern template class tStream<nQOMSRL100::iWriter>;

// A read moves the channels that ReadChannelsToRead names, in the task's order, or every channel
// while it names none.
class tReader final : public tStream<nQOMSRL100::iReader>, public nQOMEL200::iRetrievalStrategy {
 public:
  explicit tReader(tTaskBody& body) : tStream(body, tScope::read, {this, isLive, isBufferSize}) {}
  uInt32 getNumChannels(uInt32 dataKind, tStatus2& status) override;
  void getChannelNames(uInt32 dataKind, tNameVector& names, tStatus2& status) override;
  // A new channel selection is checked and takes effect at once, also while the task runs.
  int32 commit(iAttribute& attribute, tStatus2& status) override;
  void readSamples(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& read,
                   nQOMSEL200::iMultiChannelStreamAttributes2* attributes,
                   tStatus2& status) override;
  void readSamplePairs(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& read,
                       nQOMSEL200::iMultiChannelStreamAttributes2* attributes,
                       tStatus2& status) override;
  void readRaw(uInt32 n, void* buffer, uInt32& read, tStatus2& status) override;
  // A raw sample is a whole scan, so that a caller's byte count covers every channel.
  uInt32 getRawSampleWidthInBits(tStatus2&) override;
  // The live values: samples available and acquired, where the next read starts, and the
  // automatic buffer size.
  void retrieve(iAttribute& attribute, tStatus2& status) override;
  static bool isLive(int32 id) {
    return isLoggingAttribute(id) || id == Ulvix_Attr_ReadAvailSampPerChan ||
           id == Ulvix_Attr_ReadTotalSampPerChanAcquired || id == Ulvix_Attr_ReadCurrReadPos ||
           id == Ulvix_Attr_BufInputBufSize;
  }
  // A buffer size set is a setting; only an automatic one is live.
  static bool isBufferSize(int32 id) { return id == Ulvix_Attr_BufInputBufSize; }
};

class tWriter final : public tStream<nQOMSRL100::iWriter>, public nQOMEL200::iRetrievalStrategy {
 public:
  explicit tWriter(tTaskBody& body) : tStream(body, tScope::write, {this, isLive, isBufferSize}) {}
  void writeSamples(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& written,
                    tStatus2& status) override;
  void writeRaw(uInt32 n, const void* buffer, uInt32& written, tStatus2& status) override;
  // The live values: where the next write goes, the room left, the samples generated, and the
  // automatic buffer size.
  void retrieve(iAttribute& attribute, tStatus2& status) override;
  static bool isLive(int32 id) {
    return id == Ulvix_Attr_WriteCurrWritePos || id == Ulvix_Attr_WriteSpaceAvail ||
           id == Ulvix_Attr_WriteTotalSampPerChanGenerated || id == Ulvix_Attr_BufOutputBufSize;
  }
  static bool isBufferSize(int32 id) { return id == Ulvix_Attr_BufOutputBufSize; }
};

class tSampleClockWaiter final : public iWaitForNextSampleClock {
 public:
  explicit tSampleClockWaiter(tTaskBody& body) : body_(body) {}
  void wait(float64 timeout, bool32& isLate, tStatus2& status) override;

 private:
  tTaskBody& body_;
};

// The judge of the task's timing, channel, device and line settings that are simulated for some
// values only, or that a running task takes (simulated.cpp): while the task runs, it refuses a set
// or reset whose value is not simulated, and any other as the task refuses changes then, but for
// the settings of reads, writes and the wait for a tick that each call reads. A stopped task takes
// any value.
class tSettingJudge final : public iSettingJudge {
 public:
  explicit tSettingJudge(tTaskBody& body) : body_(body) {}
  int32 commit(iAttribute& attribute, tStatus2& status) override;
  bool judges(tScope scope, int32 id) const override;

 private:
  tTaskBody& body_;
};

class tTaskBody final : public nQOMEL200::iAttributeOwner, public nQOMEL200::iRetrievalStrategy {
 public:
  explicit tTaskBody(const tCaseInsensitiveBasicString& taskName);
  ~tTaskBody();
  bool allocationFailed() const { return name.allocationFailed(); }
  // Refuses while the task runs; the library then raises kFixedWhileRunning.
  bool refusesChanges(tStatus2& status) override;
  // The live timing values: the timestamps of the last start.
  void retrieve(iAttribute& attribute, tStatus2& status) override;

  // Task lock.
  // A task's channels are all of one kind, that of its first.
  bool isInput() const { return !channels.empty() && isInputKind(channels[0]->physical.kind); }
  bool isOutput() const { return !channels.empty() && !isInputKind(channels[0]->physical.kind); }
  bool isDigital() const { return !channels.empty() && isDigitalKind(channels[0]->physical.kind); }
  bool isCounter() const { return !channels.empty() && isCounterKind(channels[0]->physical.kind); }
  tTaskState currentState();

  tTask* slot = nullptr;  // set once, when the slot is taken

  // Guarded by the task lock.
  tCaseInsensitiveBasicString name;
  tVector<tChannel*> channels;
  tAttributeStore taskAttributes{tScope::task};
  // The timing and trigger properties of the task's first device, the clock and trigger master,
  // whose values the task runs by. The other devices keep their own in `devices`.
  tAttributeStore timing{tScope::timing};
  struct tDeviceAttributes {
    tAttributeStore timing{tScope::timing};
    tAttributeStore properties{tScope::device};
  } devices[kDeviceCount];
  // The properties of the output lines named so far, such as their watchdog expiration states,
  // which the configurations of those states, called without the task lock, change under it.
  struct tLineAttributes {
    tPhysicalChannel line;
    tAttributeStore attributes{tScope::line};
  };
  tVector<tLineAttributes*> lines;
  tVector<tFaultReport*> faults;
  tCaseInsensitiveBasicString scanList;        // of a switch scan task: its entries; else empty
  tAttributeStore scanSettings{tScope::scan};  // of a switch scan task: how it runs its list
  tReader reader{*this};
  tWriter writer{*this};
  tSampleClockWaiter waiter{*this};
  bool waiterReady = false;
  tSettingJudge judge{*this};
  // Made at commit and kept, so that repeated transfers allocate nothing. The channels moved:
  // all of an output task, those read of an input task.
  tVector<uInt32> channelIDs;
  tVector<tScaler> scalers;
  tVector<tDigitalScaler> digitalScalers;  // of a digital task, in place of `scalers`
  tVector<tCounterScaler> counterScalers;  // of a counter task, in place of `scalers`
  tVector<nQOMSRL100::iScaler*> scalerPointers;
  tVector<int16> chunk;          // kChunkSamples scans
  tVector<int16> waveformCodes;  // the scalers' tables, one after another
  tVector<float64> waveformValues;
  // The streams were made from the settings in force, which verification passed: until a
  // setting changes, a raise to committed need neither verify nor make them again.
  bool streamsCurrent = false;
  // scaleChangeCount() when the task last took the changes of the scales (takeScaleChanges).
  uInt64 scaleChangesTaken = 0;
  // The places whose settings were judged simulated since they last changed (settingsChanged),
  // bit k for tSettingPlace k (checkSettingsSimulated).
  uInt32 simulatedPlaces = 0;
  // Verification refused the settings since they last changed only for a value kept (one not
  // simulated, or beyond the devices, as a loaded task may hold), or for an event that the task
  // never fires, which a Get reads past (verifyAttributes).
  bool readableAsRefused = false;
  // A clocked output's buffer: the scans written since the last run; published while it runs,
  // and then left unchanged.
  tVector<int16> outputScans;
  bool outputFresh = false;   // the next write starts a new buffer
  uInt64 samplesWritten = 0;  // by writes without a sample clock, since the task was made
  tGenerator generator;       // also read under the device lock while published
  tReadBack readBack;         // of a clocked acquisition's run; under the device lock while open

  // Guarded by `lock`.
  std::mutex lock;
  std::condition_variable changed;  // a run started, ended or finished; the task was cleared
  // Written under `lock`; an atomic so that currentState() can read it without.
  std::atomic<tTaskState> state{tTaskState::unverified};
  tTaskState stateBeforeStart = tTaskState::unverified;
  uInt64 generation = 0;  // grows at each start and at each stop
  int32 stopCause = 0;    // what a call that waited under the last stop ends with
  tRun run;
  tEventActions actions;
  tEventThread eventThread;
  // The run whose callbacks may still begin: the one running, or one that ended by itself and
  // that the transfer which started it has stopped, whose done event is still owed; 0 for
  // none. A stop, abort, clear or reset makes it 0 at once.
  uInt64 deliverableRun = 0;
  // The action whose callback runs now, and its run: one callback of a task runs at a time,
  // across its runs. An action let go meanwhile is released when that callback returns.
  iEventAction* delivering = nullptr;
  uInt64 deliveringRun = 0;
  bool releaseAfterDelivery = false;
  tPhysicalChannel outputLines[kMaximumOutputs];  // reserved, in channel order
  uInt32 outputLineCount = 0;
  bool holdsDigitalLines = false;  // it has reserved digital output lines
  // Written under `lock`; an atomic so that the attribute calls can test it without.
  std::atomic<bool> destroyed{false};
  tLoggingSettings logging;
  // A change of the settings by a call that takes no task lock, which the next call that holds it
  // takes as settingsChanged (takeSettingsChanges). An atomic: any thread marks it.
  std::atomic<bool> changedWithoutTaskLock{false};

  // Bit k: a channel of the task is on device k. Written under the task lock whenever the
  // channels change; read without it by a device reset.
  std::atomic<uInt32> devicesUsed{0};
  tWatchdog* watchdog = nullptr;  // of a watchdog task only; set once, when it is made
};

// Whether the task is a switch scan task, which runs its scan list when it starts.
inline bool isScanTask(const tTaskBody& body) {
  return !body.scanList.empty();
}

// The body of a task that the library holds a reference to for the call; nullptr, with
// kInvalidTaskHandle, once the task is destroyed.
inline tTaskBody* heldBodyOf(tTask& task, tStatus2& status) {
  tTaskBody* body = task.body();
  if (!body || body->destroyed) raiseCode(status, kInvalidTaskHandle, "task", __LINE__);
  return status.isError() ? nullptr : body;
}

// Holds a reference to a live task for one operation; raises kInvalidTaskHandle otherwise.
class tTaskAccess {
 public:
  tTaskAccess(tTask* task, tStatus2& status);
  tTaskAccess(const tTaskAccess&) = delete;
  tTaskAccess& operator=(const tTaskAccess&) = delete;
  ~tTaskAccess();
  explicit operator bool() const { return body_ != nullptr; }
  tTaskBody& operator*() const { return *body_; }
  tTaskBody* operator->() const { return body_; }

 private:
  tTask* task_ = nullptr;  // the slot
  tTaskBody* body_ = nullptr;
};

// The task lock, taken by a framework operation that the library calls without it and that reads
// or changes what the lock guards: the control actions other than stop and abort, a task's INI
// text, and a watchdog's expiration states. A call that holds the lock, such as a read, never
// sees the task change under it, and the operation waits for that call as a locked one does.
// The slot is that of a task the caller holds a reference to (tTaskAccess).
class tHeldTaskLock {
 public:
  explicit tHeldTaskLock(tTask& slot) : mutex_(slot.mutex()) { mutex_.acquire(); }
  tHeldTaskLock(const tHeldTaskLock&) = delete;
  tHeldTaskLock& operator=(const tHeldTaskLock&) = delete;
  ~tHeldTaskLock() { mutex_.release(); }

 private:
  tMutexWrapper& mutex_;
};

// The slots behind task handles. Look-ups take no lock; creation and destruction take the
// free-list lock. A handle is the slot's index and the count of the slot's uses, which makes
// the value odd: a slot's handle is given again only after the count has gone round, and each
// use of a slot comes after every other free slot's. The library also hands back the slot's own
// address, which it got from a look-up and holds a reference to.
class tTaskTable {
 public:
  static tTaskTable& instance();
  // At unload: gives the segments back, unless a slot is still in use.
  static void releaseSegments();
  // A slot for the body with the table's reference taken, or nullptr when none can be had.
  tTask* add(tTaskBody* body);
  // The handle of a slot's present task.
  static tTask* handleOf(const tTask* slot);
  // The slot of a live task, with a reference taken; nullptr for a value that names none.
  tTask* addReference(tTask* task);
  // Drops a reference, through a handle or the slot; the last one frees the body and the slot.
  void dropReference(tTask* task);
  // Drops the table's reference of a slot, once; false when the task was already gone.
  bool remove(tTask* slot);
  // Calls visit(body, context) for each live task, with a reference held during the call. It
  // takes no lock, so the visitor may take any of a task's locks.
  void visitLiveTasks(void (*visit)(tTaskBody& body, void* context), void* context);

 private:
  // The slot that a handle or a slot's address names; nullptr for one out of range or no slot.
  tTask* slotOf(const tTask* task) const;
  // The same for a value whose task the caller holds a reference to, unchecked.
  static tTask* heldSlotOf(tTask* task);
  bool isSlot(const tTask* task) const;
  void freeSlot(tTask* task);
  void appendSegment();  // with the free-list lock held, as takeFreeSlot
  tTask* takeFreeSlot();
};

// Puts a new body into the task table and writes the task's address through `task`; a body that
// cannot be published is released.
void publishTask(tTaskBody* body, tTask** task, tStatus2& status);

template <class Visit>
void forEachLiveTask(Visit visit) {
  tTaskTable::instance().visitLiveTasks(
      [](tTaskBody& body, void* context) { (*static_cast<Visit*>(context))(body); }, &visit);
}

// The devices of the task's channels, each once, in the order of the channels, and a watchdog
// task's device; the first is the clock and trigger master.
template <class Visit>
void forEachDevice(const tTaskBody& body, Visit visit) {
  bool seen[kDeviceCount] = {};
  for (const tChannel* channel : body.channels) {
    uInt32 device = channel->physical.device;
    if (!seen[device]) {
      seen[device] = true;
      visit(device);
    }
  }
  if (body.watchdog && !seen[body.watchdog->device]) visit(body.watchdog->device);
}
// The task's channel of that name, compared without regard to case; nullptr when it has none.
tChannel* findChannel(const tTaskBody& body, const tCaseInsensitiveBasicString& name);
// The store of the device's timing and trigger properties: the task's own for its first device.
tAttributeStore& timingOf(tTaskBody& body, uInt32 device);
// The store of an output line's properties, made on first use; nullptr with kOutOfMemory.
tAttributeStore* lineAttributes(tTaskBody& body, const tPhysicalChannel& line, tStatus2& status);

// The reports that name what a task holds; reports.h has the others. The error that ended the
// run: an overrun gives the buffer's size and how far the acquisition had run ahead of the reads.
void raiseRunFailure(tStatus2& status, const char* unit, uInt32 line, const tRun& run);
// A channel's output line that another task holds (kOutputLineInUse): the channel, and the name of
// the task whose body is `holder`, while it lives.
void raiseLineHeld(tStatus2& status, const char* unit, uInt32 line,
                   const tCaseInsensitiveBasicString& channel, const void* holder);

// The task's state, which every folder asks of it before it changes the task (taskstate.cpp).
// With the task lock held unless said otherwise.
// Puts a stopped task back down to `target`, letting go of what the higher states held; the
// second form is for a caller that holds the body lock.
void lowerTaskTo(tTaskBody& body, tTaskState target);
void lowerTaskToLocked(tTaskBody& body, tTaskState target);
// With the body lock held: lets go of the output lines and counters that the task reserved.
void releaseOutputLines(tTaskBody& body);
// The lines that a digital output task drives are reserved at reserve (channels.h) and released
// below it, by owner rather than by channel: a clear or a device reset, which hold no task lock,
// must not walk the channels that a creator may be adding to.
void releaseDigitalOutputs(tTaskBody& body);
// A setting or the channels changed: the task is verified, its streams made and its settings
// judged (checkSettingsSimulated) again.
void settingsChanged(tTaskBody& body);
// The same from a call that takes no task lock (the logging and watchdog expiration-state
// functions), on any thread: a call that holds the task lock takes it as settingsChanged before it
// looks at the verdicts, and a running task at its next start (takeSettingsChanges).
void markSettingsChanged(tTaskBody& body);
// Whether the task has started and not been stopped (it runs, or its finite run has ended),
// which refuses `operation` with kTaskRunning. The second form is for a caller that holds the
// body lock.
bool refusedWhileStarted(tTaskBody& body, const char* operation, tStatus2& status);
bool refusedWhileStartedLocked(tTaskBody& body, const char* operation, tStatus2& status);
// With the body lock held: notes a finite end or an overrun that the clock has reached.
void refreshRun(tTaskBody& body, tSteadyTime now);
// The time a wait of `timeout` seconds ends; tSteadyTime::max() for -1 (no limit). Any other
// negative timeout, and a NaN, is refused with kValueNotAccepted naming the argument.
tSteadyTime deadlineAfter(float64 timeout, tStatus2& status);

// A watchdog task's expiration (watchdog.h). The watchdogs, of every device, that hold their
// outputs: while there is none, a write or a start looks no further.
inline std::atomic<uInt32> holdingWatchdogs{0};
// With the body lock held: WatchdogHasExpired back to 0, and the outputs it held free again.
void clearExpiration(tWatchdog& watchdog);
// The live WatchdogHasExpired of any task: 0 for a task that is no watchdog.
constexpr bool isWatchdogLive(int32 id) {
  return id == Ulvix_Attr_WatchdogHasExpired;
}

}  // namespace nQOMSAI100
