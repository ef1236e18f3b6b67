// Reads: under the task lock, test the arguments, resolve the number of samples, test it
// against the caller's array, pass a changed timeout on, and let the task's reader fill the
// array through a scaling strategy. The library copies no sample itself and allocates nothing.
#include "read.h"

#include <limits>

#include "attributehelpers.h"
#include "counterpairs.h"
#include "qo/internalattributes.h"
#include "tWaveformAttributesCallback.h"
#include "transfer.h"

namespace nQOZKA100 {
namespace {

using nQOMSRL100::iReader;
using nQOMSRL100::kDataKindAnalog;
using nQOMSRL100::kDataKindCounter;
using nQOMSRL100::kDataKindDigital;
using nQOMSRL100::kFormatCounterU32;
using nQOMSRL100::kFormatF64;
using nQOMSRL100::tInterleavedInputScalingStrategy;
using nQOMSRL100::tNoninterleavedInputScalingStrategy;
using nQOMSRL100::tScaledDataFormat;

using nQOMSRL100::kFormatDigitalLines;

constexpr tTraceName autoNames[] = {{-1, "Ulvix_Val_Auto"}};
constexpr tTraceName layoutNames[] = {{0, "Ulvix_Val_GroupByChannel"},
                                      {1, "Ulvix_Val_GroupByScanNumber"}};

// a × b, or UINT64_MAX when that does not fit 64 bits.
uInt64 saturatedProduct(uInt64 a, uInt64 b) {
  return b && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

// kArrayTooSmallForSamples when the `needed` elements (a product formed without overflow) do not
// fit the caller's `arraySize`.
void checkArraySize(uInt64 needed, uInt32 arraySize, int32 neededItem, tStatus2& status) {
  if (status.isError() || (needed <= 0xFFFFFFFFu && needed <= arraySize)) return;
  tGenericStatusDescription description;
  description.addUnsigned(kReportSizeGiven, arraySize);
  description.addUnsigned(neededItem, static_cast<uInt32>(needed));
  raiseWithDescription(status, kArrayTooSmallForSamples, description);
}

// A count the caller left to the driver is limited to what the array holds; an explicit count
// never is.
uInt32 clampAutomatic(int32 requested, uInt32 n, uInt32 arraySize, uInt32 perSample) {
  if (requested != -1 || perSample == 0) return n;
  return std::min(n, arraySize / perSample);
}

}  // namespace

void resolveNumSampsPerChan(tTask& task, int32& n, tStatus2& status) {
  if (status.isError()) return;
  if (n == -1) {
    n = nQOMSAI100::MAPICalculateNumberOfSamplesToRead(task, status);
  } else if (n < -1) {
    tGenericStatusDescription description;
    description.addLong(kReportSamplesPerChannelGiven, n);
    if (description.buildStatus.isError()) return mergeStatus(status, description.buildStatus);
    raiseIn(status, "read", kReadCountInvalid, &description);
  }
}

// The reader sees the timeout only through its attribute, which is written when it changes.
void updateReadTimeout(tTask& task, iReader& reader, tStatus2& status, float64 timeout) {
  if (status.isError() || task.readTimeoutCache == timeout) return;
  nQOMEL200::iAttribute* object = reader.getAttribute(nQOMSAI100::kAttrReadTimeout, status);
  if (!object && !status.isError()) {
    tGenericStatusDescription description;
    description.addAttributeID(kReportProperty, nQOMSAI100::kAttrReadTimeout);
    raiseIn(status, "read", kNoSuchProperty, &description);
  }
  holdStreamTimeout(task, object, task.readTimeoutCache, timeout, status);
}

namespace {

// What sets one array read apart from another: the data kind it reads, the kind whose channels
// it counts, the caller's element format, and the width of an element that the read clears
// before anything can fail (0: it clears nothing).
struct tArrayRead {
  uInt32 dataKind;
  uInt32 countedKind;
  nQOMSRL100::tScaledDataFormat format;
  size_t clearedWidth;
  uInt32 arrayPosition = 5;       // of the array among the arguments, which a NULL array reports
  int32 sizeCode = kTraceUInt32;  // how the trace records the array's size
};

// Sets the caller's first `count` elements of `width` bytes to 0. A byte count beyond the
// address space names no real array: it is refused, and nothing is cleared.
void clearCallerArray(void* array, uInt32 count, size_t width, tStatus2& status) {
  uInt64 bytes = static_cast<uInt64>(count) * width;
  if (!array || !width) return;
  if (bytes > std::numeric_limits<size_t>::max()) {
    tGenericStatusDescription description;
    description.addUnsigned(kReportSizeGiven, count);
    if (!status.isError()) raiseWithDescription(status, kArrayTooSmallForSamples, description);
    return;
  }
  std::memset(array, 0, static_cast<size_t>(bytes));
}

// The by-channel layout needs several channels and samples; the by-channel strategy gets the
// caller's array only while the status is clean.
template <class T>
void readThroughStrategy(iReader& reader, const tArrayRead& kind, bool byChannel, uInt32 n,
                         T* readArray, uInt32& read,
                         nQOMSEL200::iMultiChannelStreamAttributes2* attributes, tStatus2& status) {
  if (byChannel) {
    tNoninterleavedInputScalingStrategy<T> strategy(kind.format);
    strategy.buffer = status.isError() ? nullptr : readArray;
    reader.readSamples(kind.dataKind, n, strategy, read, attributes, status);
  } else {
    tInterleavedInputScalingStrategy<T> strategy(kind.format);
    strategy.buffer = readArray;
    reader.readSamples(kind.dataKind, n, strategy, read, attributes, status);
  }
}

// The array read of every element type: tests, count, size test, timeout, then the reader.
template <class T>
uInt32 readArrayCore(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan,
                     bool32 fillMode, const tWaveformTiming& timing, T* readArray,
                     uInt32 arraySizeInSamps, const tArrayRead& kind, bool32* reserved,
                     float64 timeout) {
  tStatus2& status = call.status();
  uInt32 read = 0;
  tTask* task = call.lockTask(taskHandle);
  if (!task) return read;
  refuseReserved(reserved, status);
  refuseNullArray(readArray, numSampsPerChan, kind.arrayPosition, status);
  clearCallerArray(readArray, arraySizeInSamps, kind.clearedWidth, status);
  iReader* reader = readerOf(*task, status);
  uInt32 channels = status.isError() ? 0 : reader->getNumChannels(kind.countedKind, status);
  int32 n = numSampsPerChan;
  if (!status.isError()) resolveNumSampsPerChan(*task, n, status);
  auto perChannel =
      clampAutomatic(numSampsPerChan, static_cast<uInt32>(n), arraySizeInSamps, channels);
  checkArraySize(saturatedProduct(perChannel, channels), arraySizeInSamps, kReportElementsNeeded,
                 status);
  if (status.isError()) return read;
  updateReadTimeout(*task, *reader, status, timeout);
  tWaveformAttributesCallback callback(timing);
  auto* attributes = timing.complete() ? &callback : nullptr;
  bool byChannel = fillMode == 0 && perChannel != 1 && channels != 1;
  readThroughStrategy(*reader, kind, byChannel, perChannel, readArray, read, attributes, status);
  return read;
}

void storeRead(int32* sampsPerChanRead, uInt32 read) {
  if (sampsPerChanRead) *sampsPerChanRead = static_cast<int32>(read);
}

}  // namespace

int32 readF64Core(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan, bool32 fillMode,
                  const tWaveformTiming& timing, float64* readArray, uInt32 arraySizeInSamps,
                  int32* sampsPerChanRead, uInt32 dataKind, bool32* reserved, float64 timeout) {
  tArrayRead kind{dataKind, dataKind == kDataKindCounter ? kDataKindCounter : kDataKindAnalog,
                  kFormatF64, 0};
  storeRead(sampsPerChanRead, readArrayCore(call, taskHandle, numSampsPerChan, fillMode, timing,
                                            readArray, arraySizeInSamps, kind, reserved, timeout));
  return call.status().code();
}

namespace {

// One sample of a task of one channel. A read that clears its value leaves 0 there when it
// fails.
template <class T>
void readOneSample(tCallFrame& call, TaskHandle taskHandle, T* value, uInt32 dataKind,
                   nQOMSRL100::tScaledDataFormat format, bool clears, bool32* reserved,
                   float64 timeout) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  refuseReserved(reserved, status);
  refuseNullArray(value, 1, 3, status);
  if (value && clears) *value = 0;
  iReader* reader = readerOf(*task, status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, timeout);
  tInterleavedInputScalingStrategy<T> strategy(format);
  strategy.buffer = value;
  strategy.channelCount = 1;
  uInt32 read = 0;
  reader->readSamples(dataKind, 1, strategy, read, nullptr, status);
}

}  // namespace

int32 readScalarCore(tCallFrame& call, TaskHandle taskHandle, float64* value, uInt32 dataKind,
                     bool32* reserved, float64 timeout) {
  readOneSample(call, taskHandle, value, dataKind, kFormatF64, false, reserved, timeout);
  return call.status().code();
}

namespace {

// The raw read: bytes of whole scans, no strategy. The array is cleared before anything can
// fail, so a failed read leaves zeros.
void readRawCore(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan, void* readArray,
                 uInt32 arraySizeInBytes, uInt32& read, uInt32& bytesPerSample, bool32* reserved,
                 float64 timeout) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  refuseReserved(reserved, status);
  refuseNullArray(readArray, numSampsPerChan, 4, status);
  if (readArray) std::memset(readArray, 0, arraySizeInBytes);
  iReader* reader = readerOf(*task, status);
  int32 n = numSampsPerChan;
  resolveNumSampsPerChan(*task, n, status);
  if (status.isError()) return;
  uInt32 bits = reader->getRawSampleWidthInBits(status);
  if (status.isError()) return;
  bytesPerSample = (bits + 7) / 8;
  auto samples =
      clampAutomatic(numSampsPerChan, static_cast<uInt32>(n), arraySizeInBytes, bytesPerSample);
  checkArraySize(saturatedProduct(samples, bytesPerSample), arraySizeInBytes, kReportBytesNeeded,
                 status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, timeout);
  reader->readRaw(samples, readArray, read, status);
}

// The read of digital lines: the array counts bytes, and each sample of a channel takes the bytes
// that the reader gives one channel's lines. The array is cleared before anything can fail.
void readDigitalLinesCore(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan,
                          bool32 fillMode, uInt8* readArray, uInt32 arraySizeInBytes, uInt32& read,
                          uInt32& bytesPerSample, bool32* reserved, float64 timeout) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  refuseReserved(reserved, status);
  refuseNullArray(readArray, numSampsPerChan, 5, status);
  if (readArray) std::memset(readArray, 0, arraySizeInBytes);
  iReader* reader = readerOf(*task, status);
  uInt32 channels = status.isError() ? 0 : reader->getNumChannels(kDataKindDigital, status);
  int32 n = numSampsPerChan;
  resolveNumSampsPerChan(*task, n, status);
  if (status.isError()) return;
  bytesPerSample = reader->getBytesPerSample(kDataKindDigital, kFormatDigitalLines, status);
  if (status.isError()) return;
  auto perChannel = static_cast<uInt32>(n);
  if (numSampsPerChan == -1 && bytesPerSample && channels)
    perChannel = std::min(perChannel, arraySizeInBytes / bytesPerSample / channels);
  checkArraySize(saturatedProduct(saturatedProduct(perChannel, channels), bytesPerSample),
                 arraySizeInBytes, kReportBytesNeeded, status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, timeout);
  bool byChannel = fillMode == 0 && perChannel != 1 && channels != 1;
  readThroughStrategy(*reader, {kDataKindDigital, kDataKindDigital, kFormatDigitalLines, 0},
                      byChannel, perChannel, readArray, read, nullptr, status);
}

// The frame of an array read: its parameters, `run`, which reads or forwards and returns the
// code, then the caller's whole array and the counts.
template <class T, class Run>
int32 tracedArrayRead(const char* function, int32 arrayCode, int32 sizeCode, TaskHandle taskHandle,
                      int32 numSampsPerChan, float64 timeout, bool32 fillMode, T* readArray,
                      uInt32 arraySizeInSamps, int32* sampsPerChanRead, bool32* reserved, Run run) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("fillMode", fillMode, layoutNames, kTraceBool32),
                  traced("readArray", readArray, arrayCode),
                  traced("arraySizeInSamps", arraySizeInSamps, sizeCode),
                  traced("sampsPerChanRead", sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  int32 result = run(call);
  return call.finishWith(result,
                         tracedArrayOutput("readArray", readArray, arraySizeInSamps, arrayCode),
                         tracedOutput("*sampsPerChanRead", sampsPerChanRead, kTraceInt32),
                         tracedOutput("*reserved", reserved, kTraceBool32));
}

// An array read of its own core, traced as `function`.
template <class T>
int32 readOwnCore(const char* function, int32 arrayCode, const tArrayRead& kind,
                  TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                  const tWaveformTiming& timing, T* readArray, uInt32 arraySizeInSamps,
                  int32* sampsPerChanRead, bool32* reserved) {
  return tracedArrayRead(
      function, arrayCode, kind.sizeCode, taskHandle, numSampsPerChan, timeout, fillMode, readArray,
      arraySizeInSamps, sampsPerChanRead, reserved, [&](tCallFrame& call) {
        storeRead(sampsPerChanRead,
                  readArrayCore(call, taskHandle, numSampsPerChan, fillMode, timing, readArray,
                                arraySizeInSamps, kind, reserved, timeout));
        return call.status().code();
      });
}

// The read of UlvixReadAnalogF64, with the waveform's timing arrays when it has them; the
// waveform read is traced as that function too.
int32 readAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                    const tWaveformTiming& timing, float64 readArray[], uInt32 arraySizeInSamps,
                    int32* sampsPerChanRead, bool32* reserved) {
  return readOwnCore("UlvixReadAnalogF64", kTraceFloat64Array,
                     {kDataKindAnalog, kDataKindAnalog, kFormatF64, 0}, taskHandle, numSampsPerChan,
                     timeout, fillMode, timing, readArray, arraySizeInSamps, sampsPerChanRead,
                     reserved);
}

// The binary and digital reads differ only in these.
template <class T>
int32 readTyped(const char* function, int32 arrayCode, const tArrayRead& kind,
                TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                T* readArray, uInt32 arraySizeInSamps, int32* sampsPerChanRead, bool32* reserved) {
  return readOwnCore(function, arrayCode, kind, taskHandle, numSampsPerChan, timeout, fillMode,
                     tWaveformTiming{}, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

template <class S>
using tSignedRead = int32(ULVIX_CALL*)(TaskHandle, int32, float64, bool32, S*, uInt32, int32*,
                                       bool32*);

// An unsigned binary read is the signed read of its width, which locks, reads and keeps the last
// error; the caller's array receives the signed codes' bits.
template <class U, class S>
int32 readAsSigned(const char* function, int32 arrayCode, tSignedRead<S> signedRead,
                   TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                   U* readArray, uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                   bool32* reserved) {
  return tracedArrayRead(function, arrayCode, kTraceUInt32, taskHandle, numSampsPerChan, timeout,
                         fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved,
                         [&](tCallFrame&) {
                           return signedRead(taskHandle, numSampsPerChan, timeout, fillMode,
                                             reinterpret_cast<S*>(readArray), arraySizeInSamps,
                                             sampsPerChanRead, reserved);
                         });
}

constexpr tArrayRead binaryI16{kDataKindAnalog, kDataKindAnalog, nQOMSRL100::kFormatI16, 0};
constexpr tArrayRead binaryI32{kDataKindAnalog, kDataKindAnalog, nQOMSRL100::kFormatI32, 0};
constexpr tArrayRead digitalU8{kDataKindDigital, kDataKindDigital, nQOMSRL100::kFormatU8,
                               sizeof(uInt8)};
constexpr tArrayRead digitalU16{kDataKindDigital, kDataKindDigital, nQOMSRL100::kFormatU16,
                                sizeof(uInt16)};
constexpr tArrayRead digitalU32{kDataKindDigital, kDataKindDigital, nQOMSRL100::kFormatU32,
                                sizeof(uInt32)};

template <class T>
constexpr int32 arrayTraceCode =
    std::is_same_v<T, float64> ? kTraceFloat64Array : kTraceUInt32Array;
template <class T>
constexpr int32 outputTraceCode =
    std::is_same_v<T, float64> ? kTraceFloat64Output : kTraceUInt32Output;
template <class T>
constexpr int32 valueTraceCode = std::is_same_v<T, float64> ? kTraceFloat64 : kTraceUInt32;

// The names under which a pair read traces its two arrays, or its two outputs ("*frequency"),
// whose parameters are the names without the "*".
struct tPairNames {
  const char* first;
  const char* second;
};

// A NULL array is reported only when samples are asked for, the first before the second;
// otherwise each array given is cleared over its whole size, whatever else has failed, so that
// a failed read leaves zeros.
template <class T>
void clearPairArrays(T* first, T* second, int32 numSampsPerChan, uInt32 arraySizeInSamps,
                     tStatus2& status) {
  if (!first && numSampsPerChan != 0) return refuseNullArray(first, numSampsPerChan, 5, status);
  if (!second && numSampsPerChan != 0) return refuseNullArray(second, numSampsPerChan, 6, status);
  if (first) std::fill(first, first + arraySizeInSamps, T{});
  if (second) std::fill(second, second + arraySizeInSamps, T{});
}

// The reader's counter channels; a task without any cannot read pairs (kNoChannelForTransfer).
uInt32 counterChannels(iReader* reader, tStatus2& status) {
  if (status.isError()) return 0;
  uInt32 channels = reader->getNumChannels(kDataKindCounter, status);
  if (channels == 0 && !status.isError()) raiseIn(status, "cread", kNoChannelForTransfer);
  return status.isError() ? 0 : channels;
}

template <class Pair>
void readPairsThrough(iReader& reader, bool byChannel, uInt32 n, uInt32 channels, Pair* pairs,
                      tScaledDataFormat format, uInt32& read, tStatus2& status) {
  if (byChannel) {
    tNoninterleavedInputScalingStrategy<Pair> strategy(format);
    strategy.buffer = pairs;
    reader.readSamplePairs(kDataKindCounter, n, strategy, read, nullptr, status);
  } else {
    tInterleavedInputScalingStrategy<Pair> strategy(format);
    strategy.buffer = pairs;
    strategy.channelCount = channels;
    reader.readSamplePairs(kDataKindCounter, n, strategy, read, nullptr, status);
  }
}

// The pair array reads: the reader fills one array of n × channels pairs, whose fields are
// split into the caller's two arrays, in the same layout, only when the read succeeded. No
// sample asks for no memory.
template <class Pairs, class T = typename Pairs::tElement>
void readPairArrays(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan,
                    bool32 dataLayout, T* first, T* second, uInt32 arraySizeInSamps,
                    int32* sampsPerChanRead, bool32* reserved, float64 timeout) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  refuseReserved(reserved, status);
  clearPairArrays(first, second, numSampsPerChan, arraySizeInSamps, status);
  iReader* reader = readerOf(*task, status);
  uInt32 channels = counterChannels(reader, status);
  int32 n = numSampsPerChan;
  resolveNumSampsPerChan(*task, n, status);
  auto perChannel =
      clampAutomatic(numSampsPerChan, static_cast<uInt32>(n), arraySizeInSamps, channels);
  checkArraySize(saturatedProduct(perChannel, channels), arraySizeInSamps, kReportElementsNeeded,
                 status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, timeout);
  if (status.isError()) return;
  uInt32 count = perChannel * channels;  // within arraySizeInSamps, by the size test
  tPairArray<typename Pairs::tPair> pairs(count);
  if (pairs.failed()) return void(raiseIn(status, "cread", kRecordOutOfMemory));
  if constexpr (std::is_same_v<Pairs, tTickPairs>) zeroCounterTickPairs(pairs.data(), count);
  uInt32 read = 0;
  readPairsThrough(*reader, dataLayout == 0 && perChannel != 1, perChannel, channels, pairs.data(),
                   Pairs::format, read, status);
  if (status.isError()) return;
  if (sampsPerChanRead) *sampsPerChanRead = static_cast<int32>(read);
  const auto* pair = pairs.data();
  for (uInt32 i = 0, end = std::min(read, perChannel) * channels; i < end; ++i, ++pair) {
    first[i] = Pairs::first(*pair);
    second[i] = Pairs::second(*pair);
  }
}

// One pair of a task of one counter channel; the outputs change only when a pair was read.
template <class Pairs, class T = typename Pairs::tElement>
void readPairScalar(tCallFrame& call, TaskHandle taskHandle, T* first, T* second, bool32* reserved,
                    float64 timeout) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  refuseReserved(reserved, status);
  refuseNullArray(first, 1, 3, status);
  refuseNullArray(second, 1, 4, status);
  iReader* reader = readerOf(*task, status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, timeout);
  typename Pairs::tPair pair{};
  tInterleavedInputScalingStrategy<typename Pairs::tPair> strategy(Pairs::format);
  strategy.buffer = &pair;
  strategy.channelCount = 1;
  uInt32 read = 0;
  reader->readSamplePairs(kDataKindCounter, 1, strategy, read, nullptr, status);
  if (status.isError() || read == 0) return;
  *first = Pairs::first(pair);
  *second = Pairs::second(pair);
}

template <class Pairs, class T = typename Pairs::tElement>
int32 tracedPairArrays(const char* function, const tPairNames& names, TaskHandle taskHandle,
                       int32 numSampsPerChan, float64 timeout, bool32 dataLayout, T* first,
                       T* second, uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                       bool32* reserved) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("dataLayout", dataLayout, layoutNames, kTraceBool32),
                  traced(names.first, first, arrayTraceCode<T>),
                  traced(names.second, second, arrayTraceCode<T>),
                  traced("arraySizeInSamps", arraySizeInSamps, kTraceUInt32),
                  traced("sampsPerChanRead", sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  readPairArrays<Pairs>(call, taskHandle, numSampsPerChan, dataLayout, first, second,
                        arraySizeInSamps, sampsPerChanRead, reserved, timeout);
  return call.finish(tracedArrayOutput(names.first, first, arraySizeInSamps, arrayTraceCode<T>),
                     tracedArrayOutput(names.second, second, arraySizeInSamps, arrayTraceCode<T>),
                     tracedOutput("*sampsPerChanRead", sampsPerChanRead, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

template <class Pairs, class T = typename Pairs::tElement>
int32 tracedPairScalar(const char* function, const tPairNames& names, TaskHandle taskHandle,
                       float64 timeout, T* first, T* second, bool32* reserved) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64),
                  traced(names.first + 1, first, outputTraceCode<T>),
                  traced(names.second + 1, second, outputTraceCode<T>),
                  traced("reserved", reserved, kTraceBool32Output));
  readPairScalar<Pairs>(call, taskHandle, first, second, reserved, timeout);
  return call.finish(tracedOutput(names.first, first, valueTraceCode<T>),
                     tracedOutput(names.second, second, valueTraceCode<T>),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

template <class T>
int32 tracedCounterScalar(const char* function, TaskHandle taskHandle, float64 timeout, T* value,
                          tScaledDataFormat format, bool32* reserved) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64),
                  traced("value", value, outputTraceCode<T>),
                  traced("reserved", reserved, kTraceBool32Output));
  readOneSample(call, taskHandle, value, kDataKindCounter, format, false, reserved, timeout);
  return call.finish(tracedOutput("*value", value, valueTraceCode<T>),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

// The counter reads without a layout argument, which read in the one layout given.
template <class T>
int32 tracedCounterArrayIn(const char* function, bool32 layout, const tArrayRead& kind,
                           TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                           T* readArray, uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                           bool32* reserved) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", timeout, kTraceFloat64),
                  traced("readArray", readArray, arrayTraceCode<T>),
                  traced("arraySizeInSamps", arraySizeInSamps, kind.sizeCode),
                  traced("sampsPerChanRead", sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  storeRead(sampsPerChanRead,
            readArrayCore(call, taskHandle, numSampsPerChan, layout, tWaveformTiming{}, readArray,
                          arraySizeInSamps, kind, reserved, timeout));
  return call.finish(tracedArrayOutput("readArray", readArray, arraySizeInSamps, arrayTraceCode<T>),
                     tracedOutput("*sampsPerChanRead", sampsPerChanRead, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

// The uInt32 counter reads trace the array's size as an int32; UlvixReadCounterU32 reports its
// array at the fourth argument.
constexpr tArrayRead counterF64{kDataKindCounter, kDataKindCounter, kFormatF64, 0};
constexpr tArrayRead counterU32{kDataKindCounter, kDataKindCounter, kFormatCounterU32, 0, 5,
                                kTraceInt32};
constexpr tArrayRead counterU32ByScan{kDataKindCounter, kDataKindCounter, kFormatCounterU32, 0, 4,
                                      kTraceInt32};

constexpr tPairNames frequencyNames{"readArrayFrequency", "readArrayDutyCycle"};
constexpr tPairNames timeNames{"readArrayHighTime", "readArrayLowTime"};
constexpr tPairNames tickNames{"readArrayHighTicks", "readArrayLowTicks"};
constexpr tPairNames frequencyValues{"*frequency", "*dutyCycle"};
constexpr tPairNames timeValues{"*highTime", "*lowTime"};
constexpr tPairNames tickValues{"*highTicks", "*lowTicks"};

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, float64 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readAnalogF64(taskHandle, numSampsPerChan, timeout, fillMode, tWaveformTiming{}, readArray,
                       arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixInternalReadAnalogWaveform(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode, int64 t0Array[],
                                                 int64 dtArray[], uInt32 timingArraySize,
                                                 float64 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved) {
  return readAnalogF64(taskHandle, numSampsPerChan, timeout, fillMode,
                       tWaveformTiming{t0Array, dtArray, timingArraySize}, readArray,
                       arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadAnalogScalarF64(TaskHandle taskHandle, float64 timeout, float64* value,
                                          bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64),
                  traced("value", value, kTraceFloat64Output),
                  traced("reserved", reserved, kTraceBool32Output));
  readScalarCore(call, taskHandle, value, kDataKindAnalog, reserved, timeout);
  return call.finish(tracedOutput("*value", value, kTraceFloat64),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixReadRaw(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                              void* readArray, uInt32 arraySizeInBytes, int32* sampsRead,
                              int32* numBytesPerSamp, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", timeout, kTraceFloat64),
                  traced("readArray", readArray, kTracePointer),
                  traced("arraySizeInBytes", arraySizeInBytes, kTraceUInt32),
                  traced("sampsRead", sampsRead, kTraceInt32Output),
                  traced("numBytesPerSamp", numBytesPerSamp, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  uInt32 read = 0, bytesPerSample = 0;
  readRawCore(call, taskHandle, numSampsPerChan, readArray, arraySizeInBytes, read, bytesPerSample,
              reserved, timeout);
  if (sampsRead) *sampsRead = static_cast<int32>(read);
  if (numBytesPerSamp) *numBytesPerSamp = static_cast<int32>(bytesPerSample);
  auto* bytes = static_cast<uInt8*>(readArray);
  return call.finish(tracedArrayOutput("readArray", bytes, arraySizeInBytes, kTraceUInt8Array),
                     tracedOutput("*sampsRead", sampsRead, kTraceInt32),
                     tracedOutput("*numBytesPerSamp", numBytesPerSamp, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixReadBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, int16 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceInt16Array, binaryI16, taskHandle, numSampsPerChan, timeout,
                   fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadBinaryI32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, int32 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceInt32Array, binaryI32, taskHandle, numSampsPerChan, timeout,
                   fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadBinaryU16(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, uInt16 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readAsSigned(__func__, kTraceUInt16Array, UlvixReadBinaryI16, taskHandle, numSampsPerChan,
                      timeout, fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadBinaryU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, uInt32 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readAsSigned(__func__, kTraceUInt32Array, UlvixReadBinaryI32, taskHandle, numSampsPerChan,
                      timeout, fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadDigitalU8(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, uInt8 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceUInt8Array, digitalU8, taskHandle, numSampsPerChan, timeout,
                   fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadDigitalU16(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     bool32 fillMode, uInt16 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceUInt16Array, digitalU16, taskHandle, numSampsPerChan, timeout,
                   fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     bool32 fillMode, uInt32 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceUInt32Array, digitalU32, taskHandle, numSampsPerChan, timeout,
                   fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadDigitalScalarU32(TaskHandle taskHandle, float64 timeout, uInt32* value,
                                           bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64),
                  traced("value", value, kTraceUInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  readOneSample(call, taskHandle, value, kDataKindDigital, nQOMSRL100::kFormatU32, true, reserved,
                timeout);
  return call.finish(tracedOutput("*value", value, kTraceUInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixReadDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan,
                                       float64 timeout, bool32 fillMode, uInt8 readArray[],
                                       uInt32 arraySizeInBytes, int32* sampsPerChanRead,
                                       int32* numBytesPerSamp, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("fillMode", fillMode, layoutNames, kTraceBool32),
                  traced("readArray", readArray, kTraceUInt8Array),
                  traced("arraySizeInBytes", arraySizeInBytes, kTraceUInt32),
                  traced("sampsPerChanRead", sampsPerChanRead, kTraceInt32Output),
                  traced("numBytesPerSamp", numBytesPerSamp, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  uInt32 read = 0, bytesPerSample = 0;
  readDigitalLinesCore(call, taskHandle, numSampsPerChan, fillMode, readArray, arraySizeInBytes,
                       read, bytesPerSample, reserved, timeout);
  storeRead(sampsPerChanRead, read);
  if (numBytesPerSamp) *numBytesPerSamp = static_cast<int32>(bytesPerSample);
  return call.finish(tracedArrayOutput("readArray", readArray, arraySizeInBytes, kTraceUInt8Array),
                     tracedOutput("*sampsPerChanRead", sampsPerChanRead, kTraceInt32),
                     tracedOutput("*numBytesPerSamp", numBytesPerSamp, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixReadCounterF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     float64 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return tracedCounterArrayIn(__func__, Ulvix_Val_GroupByChannel, counterF64, taskHandle,
                              numSampsPerChan, timeout, readArray, arraySizeInSamps,
                              sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadCounterF64Ex(TaskHandle taskHandle, int32 numSampsPerChan,
                                       float64 timeout, bool32 fillMode, float64 readArray[],
                                       uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                                       bool32* reserved) {
  return readTyped(__func__, kTraceFloat64Array, counterF64, taskHandle, numSampsPerChan, timeout,
                   fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadCounterScalarF64(TaskHandle taskHandle, float64 timeout, float64* value,
                                           bool32* reserved) {
  return tracedCounterScalar(__func__, taskHandle, timeout, value, kFormatF64, reserved);
}

// Sized for every counter channel of the task, as the Ex form is, so that a task of several
// channels can never have more values stored than the array holds.
int32 ULVIX_CALL UlvixReadCounterU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     uInt32 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return tracedCounterArrayIn(__func__, Ulvix_Val_GroupByScanNumber, counterU32ByScan, taskHandle,
                              numSampsPerChan, timeout, readArray, arraySizeInSamps,
                              sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadCounterU32Ex(TaskHandle taskHandle, int32 numSampsPerChan,
                                       float64 timeout, bool32 fillMode, uInt32 readArray[],
                                       uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                                       bool32* reserved) {
  return readTyped(__func__, kTraceUInt32Array, counterU32, taskHandle, numSampsPerChan, timeout,
                   fillMode, readArray, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadCounterScalarU32(TaskHandle taskHandle, float64 timeout, uInt32* value,
                                           bool32* reserved) {
  return tracedCounterScalar(__func__, taskHandle, timeout, value, kFormatCounterU32, reserved);
}

int32 ULVIX_CALL UlvixReadCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                  bool32 dataLayout, float64 readArrayFrequency[],
                                  float64 readArrayDutyCycle[], uInt32 arraySizeInSamps,
                                  int32* sampsPerChanRead, bool32* reserved) {
  return tracedPairArrays<tFrequencyPairs>(
      __func__, frequencyNames, taskHandle, numSampsPerChan, timeout, dataLayout,
      readArrayFrequency, readArrayDutyCycle, arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadCtrTime(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                  bool32 dataLayout, float64 readArrayHighTime[],
                                  float64 readArrayLowTime[], uInt32 arraySizeInSamps,
                                  int32* sampsPerChanRead, bool32* reserved) {
  return tracedPairArrays<tTimePairs>(__func__, timeNames, taskHandle, numSampsPerChan, timeout,
                                      dataLayout, readArrayHighTime, readArrayLowTime,
                                      arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadCtrTicks(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                   bool32 dataLayout, uInt32 readArrayHighTicks[],
                                   uInt32 readArrayLowTicks[], uInt32 arraySizeInSamps,
                                   int32* sampsPerChanRead, bool32* reserved) {
  return tracedPairArrays<tTickPairs>(__func__, tickNames, taskHandle, numSampsPerChan, timeout,
                                      dataLayout, readArrayHighTicks, readArrayLowTicks,
                                      arraySizeInSamps, sampsPerChanRead, reserved);
}

int32 ULVIX_CALL UlvixReadCtrFreqScalar(TaskHandle taskHandle, float64 timeout, float64* frequency,
                                        float64* dutyCycle, bool32* reserved) {
  return tracedPairScalar<tFrequencyPairs>(__func__, frequencyValues, taskHandle, timeout,
                                           frequency, dutyCycle, reserved);
}

int32 ULVIX_CALL UlvixReadCtrTimeScalar(TaskHandle taskHandle, float64 timeout, float64* highTime,
                                        float64* lowTime, bool32* reserved) {
  return tracedPairScalar<tTimePairs>(__func__, timeValues, taskHandle, timeout, highTime, lowTime,
                                      reserved);
}

int32 ULVIX_CALL UlvixReadCtrTicksScalar(TaskHandle taskHandle, float64 timeout, uInt32* highTicks,
                                         uInt32* lowTicks, bool32* reserved) {
  return tracedPairScalar<tTickPairs>(__func__, tickValues, taskHandle, timeout, highTicks,
                                      lowTicks, reserved);
}

// Power reads: the reader fills voltage and current pairs through a scaling strategy, into an
// array of the call's own, which the library then splits into the caller's two arrays.
namespace nQOZKA100 {
namespace {

using nQOMSRL100::tPowerVoltageAndCurrentF64;
using nQOMSRL100::tPowerVoltageAndCurrentI16;

template <class Pair>
constexpr nQOMSRL100::tScaledDataFormat powerFormat =
    std::is_same_v<Pair, tPowerVoltageAndCurrentF64> ? nQOMSRL100::kFormatPowerF64
                                                     : nQOMSRL100::kFormatPowerI16;

// The caller's arrays of one power read.
template <class T>
struct tPowerArrays {
  T* voltages;
  T* currents;
  uInt32 size;  // elements in each
};

// Reads n pairs of each channel into `pairs`, by channel or by scan as the layout asks.
template <class Pair>
void readPairs(nQOMSRL100::iReader& reader, uInt32 n, uInt32 channels, bool32 fillMode, Pair* pairs,
               uInt32& read, tStatus2& status) {
  auto run = [&](nQOMSRL100::tScalingStrategy& strategy) {
    strategy.buffer = pairs;
    strategy.channelCount = channels;
    reader.readSamplePairs(kDataKindAnalog, n, strategy, read, nullptr, status);
  };
  if (fillMode == 0 && n != 1 && channels != 1) {
    tNoninterleavedInputScalingStrategy<Pair> strategy(powerFormat<Pair>);
    run(strategy);
  } else {
    tInterleavedInputScalingStrategy<Pair> strategy(powerFormat<Pair>);
    run(strategy);
  }
}

// Delivers every pair that was read, also after a failure part-way, so that the count of
// samples read always describes the arrays.
template <class Pair, class T>
void splitPairs(const Pair* pairs, uInt64 count, const tPowerArrays<T>& arrays) {
  for (size_t at = 0; at < count; ++at) {
    arrays.voltages[at] = pairs[at].voltage;
    arrays.currents[at] = pairs[at].current;
  }
}

template <class Pair, class T>
void readPower(tTask& task, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
               const tPowerArrays<T>& arrays, bool32* reserved, uInt32& read, tStatus2& status) {
  refuseReserved(reserved, status);
  refuseNullArray(arrays.voltages, numSampsPerChan, 5, status);
  refuseNullArray(arrays.currents, numSampsPerChan, 6, status);
  bool nullArray = numSampsPerChan != 0 && !(arrays.voltages && arrays.currents);
  for (T* array : {arrays.voltages, arrays.currents})
    if (array && !nullArray) std::fill(array, array + arrays.size, T{});
  if (status.isError()) return;
  iReader* reader = readerOf(task, status);
  uInt32 channels = status.isError() ? 0 : reader->getNumChannels(kDataKindAnalog, status);
  if (channels == 0) raise(status, kNoChannelForTransfer);
  int32 n = numSampsPerChan;
  resolveNumSampsPerChan(task, n, status);
  auto perChannel = clampAutomatic(numSampsPerChan, static_cast<uInt32>(n), arrays.size, channels);
  checkArraySize(saturatedProduct(perChannel, channels), arrays.size, kReportElementsNeeded,
                 status);
  if (status.isError()) return;
  updateReadTimeout(task, *reader, status, timeout);
  uInt32 count = perChannel * channels;  // within arrays.size, by the size test
  tPairArray<Pair> pairs(count);
  if (pairs.failed() && !status.isError()) status.setCode(kOutOfMemory);
  if (pairs.data()) std::fill(pairs.data(), pairs.data() + count, Pair{0, 0});
  readPairs(*reader, perChannel, channels, fillMode, pairs.data(), read, status);
  splitPairs(pairs.data(), uInt64{read} * channels, arrays);
}

template <class Pair, class T>
int32 readPowerArrays(const char* function, TaskHandle taskHandle, int32 numSampsPerChan,
                      float64 timeout, bool32 fillMode, const tPowerArrays<T>& arrays,
                      int32* sampsPerChanRead, bool32* reserved, int32 arrayCode) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("fillMode", fillMode, layoutNames, kTraceBool32),
                  traced("readArrayVoltage", arrays.voltages, arrayCode),
                  traced("readArrayCurrent", arrays.currents, arrayCode),
                  traced("arraySizeInSamps", arrays.size, kTraceUInt32),
                  traced("sampsPerChanRead", sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  uInt32 read = 0;
  if (tTask* task = call.lockTask(taskHandle))
    readPower<Pair>(*task, numSampsPerChan, timeout, fillMode, arrays, reserved, read,
                    call.status());
  if (sampsPerChanRead) *sampsPerChanRead = static_cast<int32>(read);
  return call.finish(tracedArrayOutput("readArrayVoltage", arrays.voltages, arrays.size, arrayCode),
                     tracedArrayOutput("readArrayCurrent", arrays.currents, arrays.size, arrayCode),
                     tracedOutput("*sampsPerChanRead", sampsPerChanRead, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

// One pair of a task of one power channel: the outputs are cleared first and hold the pair only
// when exactly one was read.
void readPowerScalar(tTask& task, float64 timeout, float64* voltage, float64* current,
                     bool32* reserved, tStatus2& status) {
  refuseReserved(reserved, status);
  refuseNullArray(voltage, 1, 3, status);
  refuseNullArray(current, 1, 4, status);
  if (voltage && current) *voltage = *current = 0.0;
  if (status.isError()) return;
  iReader* reader = readerOf(task, status);
  if (status.isError()) return;
  updateReadTimeout(task, *reader, status, timeout);
  tPowerVoltageAndCurrentF64 pair;
  uInt32 read = 0;
  readPairs(*reader, 1, 1, Ulvix_Val_GroupByScanNumber, &pair, read, status);
  if (status.isError() || read != 1) return;
  *voltage = pair.voltage;
  *current = pair.current;
}

}  // namespace
}  // namespace nQOZKA100

int32 ULVIX_CALL UlvixReadPowerF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                   bool32 fillMode, float64 readArrayVoltage[],
                                   float64 readArrayCurrent[], uInt32 arraySizeInSamps,
                                   int32* sampsPerChanRead, bool32* reserved) {
  return readPowerArrays<tPowerVoltageAndCurrentF64>(
      __func__, taskHandle, numSampsPerChan, timeout, fillMode,
      tPowerArrays<float64>{readArrayVoltage, readArrayCurrent, arraySizeInSamps}, sampsPerChanRead,
      reserved, kTraceFloat64Array);
}

int32 ULVIX_CALL UlvixReadPowerBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan,
                                         float64 timeout, bool32 fillMode, int16 readArrayVoltage[],
                                         int16 readArrayCurrent[], uInt32 arraySizeInSamps,
                                         int32* sampsPerChanRead, bool32* reserved) {
  return readPowerArrays<tPowerVoltageAndCurrentI16>(
      __func__, taskHandle, numSampsPerChan, timeout, fillMode,
      tPowerArrays<int16>{readArrayVoltage, readArrayCurrent, arraySizeInSamps}, sampsPerChanRead,
      reserved, kTraceInt16Array);
}

int32 ULVIX_CALL UlvixReadPowerScalarF64(TaskHandle taskHandle, float64 timeout, float64* voltage,
                                         float64* current, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64),
                  traced("voltage", voltage, kTraceFloat64Array),
                  traced("current", current, kTraceFloat64Array),
                  traced("reserved", reserved, kTraceBool32Output));
  if (tTask* task = call.lockTask(taskHandle))
    readPowerScalar(*task, timeout, voltage, current, reserved, call.status());
  return call.finish(tracedOutput("*voltage", voltage, kTraceFloat64Array),
                     tracedOutput("*current", current, kTraceFloat64Array),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}
