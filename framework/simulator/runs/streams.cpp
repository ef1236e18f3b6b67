// The reader and the writer: samples move between the devices and the caller's array in chunks
// of at most kChunkSamples scans, which the channels' scalers convert. A waveform's scaler
// copies from its table; the other channels' samples pass through one raw chunk.
#include "streams.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analog.h"
#include "channels.h"
#include "control.h"
#include "counters.h"
#include "events.h"
#include "logging.h"
#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/seam.h"
#include "simulated.h"
#include "timing.h"
#include "ulvix.h"
#include "watchdog.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "streams";
using namespace nQOMSRL100;
using std::chrono::steady_clock;

// A raw write copies whole scans from the caller's array into the chunk.
class tRawCopy final : public tScalingStrategy {
 public:
  explicit tRawCopy(const void* caller) : tScalingStrategy(kFormatI16) {
    buffer = const_cast<void*>(caller);  // only read from
  }
  void scaleChannels(uInt32, uInt32 firstSample, uInt32 count, const tChunkSource& source,
                     tStatus2&) override {
    const char* caller = static_cast<const char*>(buffer) + size_t{firstSample} * source.rawStride;
    auto* chunk = const_cast<void*>(source.raw);  // ours, writable
    std::memcpy(chunk, caller, size_t{count} * source.rawStride);
  }
};

// The count as the journal notes it, without the cost of a formatted print on every transfer.
void writeCount(uInt32 n, char (&text)[16]) {
  *std::to_chars(text, text + sizeof text - 1, n).ptr = 0;
}

// The data kind of the task's channels, which are all of one kind.
uInt32 dataKindOf(const tTaskBody& body) {
  return body.isDigital()   ? kDataKindDigital
         : body.isCounter() ? kDataKindCounter
                            : kDataKindAnalog;
}

bool formatSupported(uInt32 dataKind, tScaledDataFormat format) {
  if (dataKind == kDataKindCounter) return isCounterFormat(format);
  if (dataKind == kDataKindDigital)
    return format == kFormatU8 || format == kFormatU16 || format == kFormatU32 ||
           format == kFormatDigitalLines;
  return format == kFormatF64 || format == kFormatI16 || format == kFormatI32 ||
         isPowerFormat(format);
}

uInt32 bytesOf(tScaledDataFormat format) {
  switch (format) {
    case kFormatU8:
      return 1;
    case kFormatI16:
    case kFormatU16:
    case kFormatPowerI16:
      return 2;
    case kFormatU32:
    case kFormatI32:
    case kFormatCounterU32:
      return 4;
    default:
      return 8;
  }
}

// The checks every scaled transfer of `channels` channels makes before it moves a sample.
bool transferAccepted(uInt32 channels, bool hasKind, uInt32 dataKind, uInt32 n,
                      tScalingStrategy& strategy, tStatus2& status) {
  if (!hasKind) {
    raiseForAttribute(status, kNoChannelsOfKind, kUnit, __LINE__, 0, dataKind);
  } else if (strategy.channelCount == 1 && n == 1 && channels > 1) {
    raiseForAttribute(status, kScalarTransferOfMany, kUnit, __LINE__, 0, channels);
  } else if (!formatSupported(dataKind, strategy.getScaledDataFormat(status))) {
    raiseForAttribute(status, kDataFormatNotSupported, kUnit, __LINE__, 0,
                      strategy.getScaledDataFormat(status));
  }
  return !status.isError();
}

// Runs a task that is not running for the length of one transfer, and puts it back after: it
// is started and stopped when `start` says so (a clocked read), else brought up to committed,
// through the verification that a start needs, and down again. With its streams current, which
// that verification passed, and no output line to reserve, the latter would change nothing, and
// the transfer uses the streams as they are; a scale changed by name since is first taken as a
// change of the settings, which makes them again.
class tRunForTransfer {
 public:
  tRunForTransfer(tTaskBody& body, bool start, tStatus2& status) : body_(body) {
    before_ = body.currentState();
    if (status.isError() || before_ >= tTaskState::running) return;
    takeSettingsChanges(body);
    if (start) {
      startTask(body, status);
      started_ = !status.isError();
      return;
    }
    if (!body.streamsCurrent || (before_ < tTaskState::reserved && body.isOutput())) {
      raiseTaskTo(body, tTaskState::committed, status);
      lowered_ = true;
    }
  }
  ~tRunForTransfer() {
    if (started_) stopTask(body_, kTaskNotRunning, tRunEnd::fromInside);
    if (lowered_) lowerTaskTo(body_, before_);
  }

 private:
  tTaskBody& body_;
  tTaskState before_;
  bool started_ = false;
  bool lowered_ = false;
};

struct tClaim {
  uInt64 first = 0;
  uInt32 count = 0;
  int32 pending = 0;  // an error to raise once the claimed samples are delivered
  // When the first sample was taken: its tick of the run's clock; on demand every sample of
  // the read is taken at once, when the first channel that reads back an output needs the time.
  tClockTick taken;
  bool clocked = false;
};

// Fills the columns of the input channels that read back an output with `count` scans from
// `done` on: each sample reads what the output held when it was taken. The waveforms' scalers
// read their tables instead. An acquisition that lost a change it needed reads nothing.
void fillReadBack(tTaskBody& body, tClaim& claim, uInt32 done, uInt32 count, tStatus2& status) {
  size_t channels = body.channels.size();
  uInt32 times = claim.clocked ? count : 1;  // on demand, one time and one value serve all
  float64 volts[kChunkSamples];
  for (size_t k = 0; k < channels; ++k) {
    const tPhysicalChannel& physical = body.channels[k]->physical;
    uInt32 output = 0;
    if (!readsBackOutput(physical, output)) continue;
    if (!claim.clocked && claim.taken.start == tSteadyTime{})
      claim.taken.start = steady_clock::now();
    tClockTick first = claim.taken;
    first.tick += claim.clocked ? done : 0;
    if (!outputVoltsAt(body.readBack, physical.device, output, first, times, volts))
      return raiseCode(status, kChangesLost, kUnit, __LINE__);
    const tRawScale& input = body.scalers[k].input;
    int16* code = body.chunk.data() + k;
    for (uInt32 s = 0; s < count; ++s) code[s * channels] = input.code(volts[s < times ? s : 0]);
  }
}

// Moves the claimed scans through the strategy, chunk by chunk; the count scaled before any
// failure.
uInt32 scaleInput(tTaskBody& body, tClaim& claim, uInt32 n, tScalingStrategy& strategy,
                  tStatus2& status) {
  uInt32 rawStride = static_cast<uInt32>(body.channels.size() * sizeof(int16));
  uInt32 done = 0;
  while (done < claim.count && !status.isError()) {
    uInt32 chunk = std::min(claim.count - done, kChunkSamples);
    fillReadBack(body, claim, done, chunk, status);
    if (status.isError()) break;
    strategy.scaleChannels(n, done, chunk, {body.chunk.data(), rawStride, claim.first + done},
                           status);
    if (!status.isError()) done += chunk;
  }
  return done;
}

// A clocked read: waits, with the body lock `held`, until the samples are there or the time is
// up, and takes them out of the buffer. While it waits it takes each of its samples as it comes,
// so that they fill no room in the buffer; a wait that ends in an error ends with the run.
tClaim claimClocked(tTaskBody& body, std::unique_lock<std::mutex>& held, uInt32 n,
                    tSteadyTime deadline, tStatus2& status) {
  tClaim claim;
  tRun& run = body.run;
  uInt64 generation = body.generation;
  bool singlePoint = run.mode == Ulvix_Val_HWTimedSinglePoint;
  uInt64 wanted = singlePoint ? 1 : std::min<uInt64>(n, run.total - run.readPosition);
  uInt64 produced = 0;
  bool waited = false;
  for (;;) {
    if (!stillWaiting(body, generation, status)) return claim;
    tSteadyTime now = steady_clock::now();
    refreshRun(body, now);
    if (run.failure) {
      raiseRunFailure(status, kUnit, __LINE__, run);
      return claim;
    }
    produced = run.ticksAt(now);
    if (produced - run.readPosition >= wanted || body.state == tTaskState::done) break;
    if (now >= deadline) {
      claim.pending = now < run.start ? kStartTriggerPending : kTimeout;
      break;
    }
    // The journal notes the first wait, so that a test can act on a read known to be waiting.
    if (!waited && nQOSEAM100::enterOperation("waitForSamples", "", status)) return claim;
    waited = true;
    run.readingTo = run.readPosition + wanted;
    waitOnBody(body, held, std::min(deadline, run.timeOfTick(run.readingTo)));
  }
  run.readingTo = 0;
  if (singlePoint && produced > run.readPosition) run.readPosition = produced - 1;  // the latest
  claim.first = run.readPosition;
  claim.count = static_cast<uInt32>(std::min<uInt64>(wanted, produced - run.readPosition));
  claim.taken = {run.start, run.rate, claim.first + 1};
  claim.clocked = true;
  run.readPosition += claim.count;
  if (!claim.pending && claim.count < n) claim.pending = kReadPastEnd;
  return claim;
}

// On demand, the samples are there at once; a single-point read takes one sample. A clocked
// task that is not running here was stopped since the transfer started it. One hold of the body
// lock spans the look at the state and the start of the wait, which counts stops from the run it
// saw running: a stop or an abort let in between would go unseen, and the read would wait out its
// timeout.
tClaim claimSamples(tTaskBody& body, bool clocked, uInt32 n, tSteadyTime deadline,
                    tStatus2& status) {
  std::unique_lock held(body.lock);
  tRun& run = body.run;
  if (body.destroyed) {
    raiseCode(status, kDestroyedWhileWaiting, kUnit, __LINE__);
    return {};
  }
  if (clocked && body.state < tTaskState::running) {
    raiseCode(status, body.stopCause ? body.stopCause : kTaskNotRunning, kUnit, __LINE__);
    return {};
  }
  if (!clocked) {
    tClaim claim{run.readPosition, n, 0, {}, false};
    run.readPosition += n;
    return claim;
  }
  if (run.mode == Ulvix_Val_HWTimedSinglePoint && n != 1) {
    raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, Ulvix_Attr_SampQuantSampMode, n);
    return {};
  }
  return claimClocked(body, held, n, deadline, status);
}

// Converts n scans of the caller's values into codes, chunk by chunk, and hands each chunk to
// `take(scan, count)`; false after a refusal, when nothing must be kept.
template <class Take>
bool scaleOutput(tTaskBody& body, uInt32 n, uInt64 first, tScalingStrategy& strategy, Take take,
                 tStatus2& status) {
  strategy.setChannelIDVtr(body.channelIDs, status);
  strategy.setScalerVtr(body.scalerPointers, status);
  strategy.setMaximumScaledDataWidth(digitalLineBytes(body));
  uInt32 rawStride = static_cast<uInt32>(body.channels.size() * sizeof(int16));
  for (uInt32 done = 0; done < n && !status.isError();) {
    uInt32 chunk = std::min(n - done, kChunkSamples);
    strategy.scaleChannels(n, done, chunk, {body.chunk.data(), rawStride, first + done}, status);
    if (!status.isError()) take(done, chunk);
    done += chunk;
  }
  return !status.isError();
}

// On demand the last scan becomes each line's output, or each counter's pulses, at once.
void writeNow(tTaskBody& body, uInt32 n, tScalingStrategy& strategy, bool autoStart,
              uInt32& written, tStatus2& status) {
  tRunForTransfer running(body, false, status);
  if (autoStart) startTask(body, status);
  if (status.isError()) return;
  size_t channels = body.channels.size();
  uInt32 lastCount = 0;
  bool scaled = scaleOutput(
      body, n, 0, strategy, [&](uInt32, uInt32 count) { lastCount = count; }, status);
  if (body.isCounter()) finishCounterWrite(body, scaled, status);
  if (!scaled) return;
  // A digital channel's scaler drives its lines itself; a counter's pulses are taken on above.
  for (size_t k = 0; n && k < channels && !body.isDigital() && !body.isCounter(); ++k) {
    int16 code = body.chunk[(lastCount - 1) * channels + k];
    setOutputVolts(body.channels[k]->physical, body.scalers[k].input.volts(code));
  }
  written = n;
  body.samplesWritten += n;
}

// With a sample clock the scans join the output buffer, which the next run generates.
void writeBuffer(tTaskBody& body, uInt32 n, tScalingStrategy& strategy, bool autoStart,
                 uInt32& written, tStatus2& status) {
  if (refusedWhileStarted(body, "a write to a clocked output's buffer", status)) return;
  if (body.isDigital())
    return raiseNotSimulated(status, kUnit, __LINE__, Ulvix_Attr_SampTimingType,
                             Ulvix_Val_Timing_SampleClock,
                             "on-demand timing, with a write of one sample at a time");
  {
    tRunForTransfer committed(body, false, status);
    if (status.isError()) return;
    std::optional<uInt64> room = body.writer.chosenBufferSize(Ulvix_Attr_BufOutputBufSize, status);
    if (room && bufferedScans(body) + n > *room)
      return raiseForAttribute(status, kOutputBufferFull, kUnit, __LINE__,
                               Ulvix_Attr_BufOutputBufSize, static_cast<float64>(*room));
    if (body.outputFresh) {
      forgetGenerator(body.generator);
      body.outputScans.clear();
    }
    body.outputFresh = false;
    size_t channels = body.channels.size(), kept = body.outputScans.size();
    if (!body.outputScans.resize(kept + size_t{n} * channels)) return status.setCode(kOutOfMemory);
    auto append = [&](uInt32 done, uInt32 count) {
      std::memcpy(body.outputScans.data() + kept + done * channels, body.chunk.data(),
                  count * channels * sizeof(int16));
    };
    if (!scaleOutput(body, n, kept / channels, strategy, append, status))
      return void(body.outputScans.resize(kept));
    written = n;
  }
  if (autoStart) startTask(body, status);
}

void reportStream(tTaskBody& body, const tClaim& claim,
                  nQOMSEL200::iMultiChannelStreamAttributes2& attributes, tStatus2& status) {
  tSSTimeAbsolute t0{}, dt{};
  {
    std::lock_guard guard(body.lock);
    const tRun& run = body.run;
    if (run.clocked && body.state >= tTaskState::running) {
      t0 = absoluteAfter(run.startAbsolute, static_cast<float64>(claim.first) / run.rate);
      dt = absoluteAfter(tSSTimeAbsolute{}, 1.0 / run.rate);
    }
  }
  for (uInt32 k = 0; k < body.channelIDs.size(); ++k) {
    attributes.setChannelT0(k, t0, status);
    attributes.setChannelDt(k, dt, status);
  }
}

}  // namespace

template <class Interface>
iAttribute* tStream<Interface>::getAttribute(int32 attributeID, tStatus2& status) {
  return attributes.find(attributeID, status);
}

template <class Interface>
uInt32 tStream<Interface>::getNumChannels(uInt32 dataKind, tStatus2&) {
  return dataKind == dataKindOf(body_) ? static_cast<uInt32>(body_.channels.size()) : 0;
}

// A lines sample of a task without digital channels has no bytes.
template <class Interface>
uInt32 tStream<Interface>::getDataProperty(uInt32, uInt32 property, tStatus2& status) {
  if (property != kFormatDigitalLines) raiseCode(status, kDataFormatNotSupported, kUnit, __LINE__);
  return digitalLineBytes(body_);
}

template <class Interface>
uInt32 tStream<Interface>::getBytesPerSample(uInt32, tScaledDataFormat format, tStatus2&) {
  return format == kFormatDigitalLines ? digitalLineBytes(body_) : bytesOf(format);
}

template <class Interface>
int32 tStream<Interface>::commit(iAttribute& attribute, tStatus2& status) {
  auto* size = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID));
  // A reset makes the size automatic again, which is no size of 0.
  if (size && size->id == Ulvix_Attr_BufInputBufSize && size->state == tAttributeBase::kUserSet &&
      !status.isError())
    checkInputBufferSize(body_, size->coercedValue, status);
  judgeStreamChange(body_, attributes.scope(), static_cast<tAttributeBase&>(attribute), status);
  return 1;
}

template class tStream<nQOMSRL100::iReader>;
template class tStream<nQOMSRL100::iWriter>;

namespace {

// A buffer size that is automatic reads as what it is now.
void showAutomaticSize(tAttributeU32& size, uInt64 automatic) {
  if (size.state != tAttributeBase::kUserSet)
    size.desiredValue = size.coercedValue =
        static_cast<uInt32>(std::min<uInt64>(automatic, UINT32_MAX));
}

}  // namespace

uInt64 inputBufferSize(tTaskBody& body, tStatus2& status) {
  if (std::optional<uInt64> chosen =
          body.reader.chosenBufferSize(Ulvix_Attr_BufInputBufSize, status))
    return *chosen;
  tAttributeStore& timing = body.timing;
  if (!isClockedTiming(timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status))) return 0;
  uInt64 size = static_cast<uInt64>(
      std::fmax(10000.0, std::ceil(timing.get<tAttributeF64>(Ulvix_Attr_SampClkRate, status))));
  size = std::max(size, timing.get<tAttributeU64>(Ulvix_Attr_SampQuantSampPerChan, status));
  return std::min<uInt64>(size, UINT32_MAX);
}

uInt64 bufferedScans(const tTaskBody& body) {
  return body.outputFresh || body.channels.empty() ? 0
                                                   : body.outputScans.size() / body.channels.size();
}

uInt64 outputBufferSize(tTaskBody& body, tStatus2& status) {
  if (std::optional<uInt64> chosen =
          body.writer.chosenBufferSize(Ulvix_Attr_BufOutputBufSize, status))
    return *chosen;
  return std::max(bufferedScans(body),
                  body.timing.get<tAttributeU64>(Ulvix_Attr_SampQuantSampPerChan, status));
}

void tReader::retrieve(iAttribute& attribute, tStatus2& status) {
  if (isLoggingAttribute(attribute.getID(status))) return retrieveLogging(body_, attribute, status);
  auto* size = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID));
  if (size && size->id == Ulvix_Attr_BufInputBufSize)
    showAutomaticSize(*size, inputBufferSize(body_, status));
  std::lock_guard guard(body_.lock);
  tRun& run = body_.run;
  refreshRun(body_, steady_clock::now());
  // A clocked run that has ended keeps its count: its clock stopped at the end.
  uInt64 acquired = run.clocked ? run.ticksAt(steady_clock::now()) : run.readPosition;
  bool clocked = run.clocked && body_.state >= tTaskState::running;
  if (auto* available = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID));
      available && available->id == Ulvix_Attr_ReadAvailSampPerChan) {
    uInt64 unread = clocked ? acquired - std::min(acquired, run.readPosition) : 0;
    available->desiredValue = available->coercedValue =
        static_cast<uInt32>(std::min<uInt64>(unread, UINT32_MAX));
  }
  if (auto* count = static_cast<tAttributeU64*>(attribute.dynamicCast(tAttributeU64::classID))) {
    if (count->id == Ulvix_Attr_ReadTotalSampPerChanAcquired)
      count->desiredValue = count->coercedValue = acquired;
    if (count->id == Ulvix_Attr_ReadCurrReadPos)
      count->desiredValue = count->coercedValue = run.readPosition;
  }
}

// A clocked output's buffer holds what was written since the last start, as much as its buffer
// size allows; without a clock there is no buffer and every write is generated at once.
void tWriter::retrieve(iAttribute& attribute, tStatus2& status) {
  auto* count = static_cast<tAttributeU64*>(attribute.dynamicCast(tAttributeU64::classID));
  auto* space = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID));
  bool clocked =
      isClockedTiming(body_.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status));
  uInt64 buffered = bufferedScans(body_);
  uInt64 capacity = outputBufferSize(body_, status);
  if (space && space->id == Ulvix_Attr_BufOutputBufSize) showAutomaticSize(*space, capacity);
  std::lock_guard guard(body_.lock);
  tRun& run = body_.run;
  refreshRun(body_, steady_clock::now());
  bool generating = run.clocked && !run.input;
  uInt64 generated = generating ? run.ticksAt(steady_clock::now()) : 0;
  if (count && count->id == Ulvix_Attr_WriteCurrWritePos)
    count->desiredValue = count->coercedValue = clocked ? buffered : body_.samplesWritten;
  if (count && count->id == Ulvix_Attr_WriteTotalSampPerChanGenerated)
    count->desiredValue = count->coercedValue = clocked ? generated : body_.samplesWritten;
  if (space && space->id == Ulvix_Attr_WriteSpaceAvail) {
    uInt64 room = clocked && capacity > buffered ? capacity - buffered : 0;
    space->desiredValue = space->coercedValue =
        static_cast<uInt32>(std::min<uInt64>(room, UINT32_MAX));
  }
}

namespace {

// Whether the task's run has ended in a failure, an overrun, which the clock may have reached
// without a call having seen it yet.
bool runHasFailed(tTaskBody& body) {
  std::lock_guard guard(body.lock);
  refreshRun(body, steady_clock::now());
  return body.state == tTaskState::done && body.run.failure != 0;
}

// Refuses a read of more samples per channel than a finite or continuous acquisition's buffer
// holds: it could never be served, so it takes no sample and leaves those acquired to the next
// read. A run that has overrun is let through, for the claim to report that samples were lost:
// that comes first.
void checkReadFitsBuffer(tTaskBody& body, bool clocked, uInt32 n, tStatus2& status) {
  if (!clocked ||
      body.timing.get<tAttributeI32>(Ulvix_Attr_SampQuantSampMode, status) ==
          Ulvix_Val_HWTimedSinglePoint ||
      runHasFailed(body))
    return;
  uInt64 room = inputBufferSize(body, status);
  if (status.isError() || n <= room) return;
  nQOMDBG100::tStatus2Description description;
  tStatus2 ignored;  // without memory for an item the code still says what went wrong
  description.addReportItem(kReportSamplesPerChannelGiven,
                            nQOMDBG100::tIntrinsicTypeReportable<uInt32>(n, ignored), ignored);
  description.addReportItem(
      kReportBufferSize,
      nQOMDBG100::tIntrinsicTypeReportable<uInt32>(static_cast<uInt32>(room), ignored), ignored);
  status.raise(kReadBeyondBuffer, "qoulvfu", kUnit, __LINE__, &description);
}

// A read of `n` samples per channel into the strategy, and the stream's report of it.
void readInto(tTaskBody& body, uInt32 n, tScalingStrategy& strategy, uInt32& read,
              nQOMSEL200::iMultiChannelStreamAttributes2* attributes, tStatus2& status) {
  if (interruptedWhileQueued(body, status)) return;
  checkSettingsSimulated(body, tSettingPlace::read, status);
  // The timeout is refused, or its wait begins, before the transfer starts the task.
  tSteadyTime deadline =
      deadlineAfter(body.reader.attributes.get<tAttributeF64>(kAttrReadTimeout, status), status);
  bool clocked = isClockedTiming(body.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status));
  checkReadFitsBuffer(body, clocked, n, status);
  tRunForTransfer running(body, clocked, status);
  if (status.isError()) return;
  strategy.setChannelIDVtr(body.channelIDs, status);
  strategy.setScalerVtr(body.scalerPointers, status);
  strategy.setMaximumScaledDataWidth(digitalLineBytes(body));
  tClaim claim = claimSamples(body, clocked, n, deadline, status);
  if (status.isError()) return;
  read = scaleInput(body, claim, n, strategy, status);
  if (attributes) reportStream(body, claim, *attributes, status);
  // The run's start moves only under the task lock, which this read holds.
  if (claim.pending == kStartTriggerPending)
    raiseStartTriggerPending(status, kUnit, __LINE__, body.run);
  else if (claim.pending == kReadPastEnd)
    raiseReadPastEnd(status, kUnit, __LINE__, n, claim.count);
  else if (claim.pending)
    raiseCode(status, claim.pending, kUnit, __LINE__);
}

}  // namespace

void tReader::readSamples(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& read,
                          nQOMSEL200::iMultiChannelStreamAttributes2* attributes,
                          tStatus2& status) {
  read = 0;
  char arguments[16];
  writeCount(n, arguments);
  if (!status.isError() && !nQOSEAM100::enterOperation("readSamples", arguments, status) &&
      transferAccepted(getNumChannels(dataKind, status),
                       body_.isInput() && dataKind == dataKindOf(body_), dataKind, n, strategy,
                       status))
    readInto(body_, n, strategy, read, attributes, status);
  strategy.endScaling(n, read, status);
}

// A pair is one sample of its channel, scaled as any other.
void tReader::readSamplePairs(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& read,
                              nQOMSEL200::iMultiChannelStreamAttributes2* attributes,
                              tStatus2& status) {
  readSamples(dataKind, n, strategy, read, attributes, status);
}

uInt32 tReader::getRawSampleWidthInBits(tStatus2& status) {
  return 16 * getNumChannels(kDataKindAnalog, status);
}

namespace {

// Whether a read moves the channel: the selection names it, or names none.
bool reads(tReader& reader, const tChannel& channel, tStatus2& status) {
  const tNameVector& selected =
      reader.attributes.get<tAttributeStringVector>(Ulvix_Attr_ReadChannelsToRead, status);
  if (selected.empty()) return true;
  for (const auto& name : selected)
    if (name == channel.name) return true;
  return false;
}

}  // namespace

uInt32 tReader::getNumChannels(uInt32 dataKind, tStatus2& status) {
  if (dataKind != dataKindOf(body_)) return 0;
  // Each read asks: once the streams are made, the selection is in the channel IDs.
  if (body_.streamsCurrent) return static_cast<uInt32>(body_.channelIDs.size());
  uInt32 count = 0;
  for (const tChannel* channel : body_.channels) count += reads(*this, *channel, status);
  return count;
}

void tReader::getChannelNames(uInt32 dataKind, tNameVector& names, tStatus2& status) {
  if (status.isError()) return;
  names.clear();
  if (dataKind != 0 && dataKind != dataKindOf(body_)) return;
  for (const tChannel* channel : body_.channels)
    if (reads(*this, *channel, status) && !names.push_back(channel->name))
      return status.setCode(kOutOfMemory);
  if (anyAllocationFailed(names)) status.setCode(kOutOfMemory);
}

void selectChannelsToRead(tTaskBody& body, tStatus2& status) {
  const tNameVector& selected =
      body.reader.attributes.get<tAttributeStringVector>(Ulvix_Attr_ReadChannelsToRead, status);
  for (const auto& name : selected) {
    bool found = false;
    for (const tChannel* channel : body.channels) found = found || channel->name == name;
    if (!found) return raiseForName(status, kNotInTask, kUnit, __LINE__, name);
  }
  if (status.isError()) return;
  tVector<uInt32>& ids = body.channelIDs;
  ids.clear();
  if (!ids.reserve(body.channels.size())) return status.setCode(kOutOfMemory);
  for (uInt32 k = 0; k < body.channels.size(); ++k)
    if (reads(body.reader, *body.channels[k], status)) ids.push_back(k);
}

int32 tReader::commit(iAttribute& attribute, tStatus2& status) {
  tStream::commit(attribute, status);
  if (status.isError()) return 0;
  int32 id = attribute.getID(status);
  if (id == Ulvix_Attr_ReadChannelsToRead) selectChannelsToRead(body_, status);
  if (isLoggingAttribute(id)) commitLogging(body_, attribute, status);
  return 1;
}

void tReader::readRaw(uInt32 n, void* buffer, uInt32& read, tStatus2& status) {
  read = 0;
  if (status.isError() || nQOSEAM100::enterOperation("readRaw", "", status)) return;
  if (!body_.isInput() || body_.isDigital())
    return raiseForAttribute(status, kNoChannelsOfKind, kUnit, __LINE__, 0, 0);
  tInterleavedScalingStrategy<int16> scans(kFormatI16);  // a raw sample is a scan
  scans.buffer = buffer;
  readInto(body_, n, scans, read, nullptr, status);
}

namespace {

// A write of `n` samples per channel from the strategy: into the buffer of a clocked output, at
// once otherwise.
void writeFrom(tTaskBody& body, uInt32 n, tScalingStrategy& strategy, uInt32& written,
               tStatus2& status) {
  checkSettingsSimulated(body, tSettingPlace::write, status);
  refuseHeldOutputs(body, status);
  bool clocked = isClockedTiming(body.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status));
  tTaskState state = body.currentState();
  bool autoStart = state < tTaskState::running &&
                   body.writer.attributes.get<tAttributeI32>(kAttrAutoStart, status) == 1;
  if (status.isError()) return;
  if (clocked && !body.isCounter())
    writeBuffer(body, n, strategy, autoStart, written, status);
  else
    writeNow(body, n, strategy, autoStart, written, status);
}

}  // namespace

void tWriter::writeSamples(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& written,
                           tStatus2& status) {
  written = 0;
  char arguments[16];
  writeCount(n, arguments);
  if (!status.isError() && !nQOSEAM100::enterOperation("writeSamples", arguments, status) &&
      transferAccepted(static_cast<uInt32>(body_.channels.size()),
                       body_.isOutput() && dataKind == dataKindOf(body_), dataKind, n, strategy,
                       status))
    writeFrom(body_, n, strategy, written, status);
  strategy.endScaling(n, written, status);
}

void tWriter::writeRaw(uInt32 n, const void* buffer, uInt32& written, tStatus2& status) {
  written = 0;
  if (status.isError() || nQOSEAM100::enterOperation("writeRaw", "", status)) return;
  if (!body_.isOutput() || body_.isDigital())
    return raiseForAttribute(status, kNoChannelsOfKind, kUnit, __LINE__, 0, 0);
  tRawCopy copy(buffer);
  writeFrom(body_, n, copy, written, status);
}

int32 MAPICalculateNumberOfSamplesToRead(tTask& task, tStatus2& status) {
  if (status.isError() ||
      nQOSEAM100::enterOperation("MAPICalculateNumberOfSamplesToRead", "", status))
    return 0;
  tTaskAccess body(&task, status);
  if (!body) return 0;
  tAttributeStore& timing = body->timing;
  int32 mode = timing.get<tAttributeI32>(Ulvix_Attr_SampQuantSampMode, status);
  if (!isClockedTiming(timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status)) ||
      mode == Ulvix_Val_HWTimedSinglePoint)
    return 1;
  bool finite = mode == Ulvix_Val_FiniteSamples;
  uInt64 planned = timing.get<tAttributeU64>(Ulvix_Attr_SampQuantSampPerChan, status);
  bool allAvailable =
      body->reader.attributes.get<tAttributeU32>(Ulvix_Attr_ReadReadAllAvailSamp, status);
  std::lock_guard guard(body->lock);
  tRun& run = body->run;
  uInt64 count = finite ? planned : 0;
  if (body->state >= tTaskState::running) {
    refreshRun(*body, steady_clock::now());
    uInt64 acquired = run.ticksAt(steady_clock::now());
    count = finite && !allAvailable ? run.total - run.readPosition
                                    : acquired - std::min(acquired, run.readPosition);
    // The sample that overran a continuous acquisition found no room: the buffer holds the rest.
    if (!finite) count = std::min(count, run.bufferSize);
  }
  return static_cast<int32>(std::min<uInt64>(count, INT32_MAX));
}

}  // namespace nQOMSAI100
