// Reads: under the task lock, test the arguments, resolve the number of samples, test it
// against the caller's array, pass a changed timeout on, and let the task's reader fill the
// array through a scaling strategy. Every array read is one request through one pipeline
// (readInto), which a family of reads fills in: its arrays, the channels it counts, the width
// of a channel's sample in the array, its transfer and how it stores its counts. The library
// copies no sample itself, except the pairs that it splits into the caller's two arrays. No
// read allocates.
#include "read.h"

#include <initializer_list>
#include <limits>

#include "attributehelpers.h"
#include "pairs.h"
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
using nQOMSRL100::kFormatDigitalLines;
using nQOMSRL100::kFormatF64;
using nQOMSRL100::tChunkSource;
using nQOMSRL100::tNoninterleavedInputScalingStrategy;
using nQOMSRL100::tScaledDataFormat;
using nQOMSRL100::tScalingStrategy;

constexpr tTraceName autoNames[] = {{-1, "Ulvix_Val_Auto"}};

// One array read as its caller asks for it. Each array holds `arraySize` elements; only the
// reads of pairs fill a second array.
template <class T>
struct tReadRequest {
  TaskHandle taskHandle;
  int32 numSampsPerChan;
  float64 timeout;
  bool32 fillMode;
  T* array;
  uInt32 arraySize;
  int32* sampsPerChanRead;
  bool32* reserved;
  T* second = nullptr;
};
template <class T>
tReadRequest(TaskHandle, int32, float64, bool32, T*, uInt32, int32*, bool32*) -> tReadRequest<T>;
template <class T>
tReadRequest(TaskHandle, int32, float64, bool32, T*, uInt32, int32*, bool32*, T*)
    -> tReadRequest<T>;

// One value (or pair) read from a task of one channel.
template <class T>
struct tValueRequest {
  TaskHandle taskHandle;
  float64 timeout;
  T* value;
  bool32* reserved;
  T* second = nullptr;
};

// What the steps of a read find out: the samples per channel asked of the reader, the
// channels, the elements of the caller's array that one sample of a channel takes (0 until
// known), and the samples per channel read.
struct tReadCounts {
  uInt32 perChannel = 0;
  uInt32 channels = 0;
  uInt32 width = 0;
  uInt32 read = 0;
};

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
  description.addUnsigned(neededItem, needed);
  raiseWithDescription(status, kArrayTooSmallForSamples, description);
}

// A count the caller left to the driver is limited to the samples that the array holds; an
// explicit count never is.
uInt32 clampAutomatic(int32 requested, uInt32 n, uInt32 arraySize, const tReadCounts& counts) {
  if (requested != -1 || counts.channels == 0 || counts.width == 0) return n;
  return std::min(n, arraySize / counts.width / counts.channels);
}

// numSampsPerChan of -1 becomes the framework's count; below -1 is refused (kReadCountInvalid).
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

// The steps of every array read under the task lock, in the order that decides which error
// wins: the reserved argument, the arrays, the reader, the channels, the count, the width of
// a sample, the array's size, the timeout; then the family's transfer.
template <class Family, class T>
void readLocked(tTask& task, const tReadRequest<T>& request, const Family& family,
                tReadCounts& counts, tStatus2& status) {
  refuseReserved(request.reserved, status);
  family.testArrays(request, status);
  iReader* reader = readerOf(task, status);
  counts.channels = status.isError() ? 0 : family.channels(*reader, status);
  if (Family::needsChannel && counts.channels == 0 && !status.isError())
    raise(status, kNoChannelForTransfer);
  int32 n = request.numSampsPerChan;
  resolveNumSampsPerChan(task, n, status);
  if (status.isError()) return;
  uInt32 width = family.width(*reader, status);
  if (status.isError()) return;
  counts.width = width;
  counts.perChannel =
      clampAutomatic(request.numSampsPerChan, static_cast<uInt32>(n), request.arraySize, counts);
  uInt64 needed = saturatedProduct(saturatedProduct(counts.perChannel, counts.channels), width);
  checkArraySize(needed, request.arraySize, Family::neededItem, status);
  if (status.isError()) return;
  updateReadTimeout(task, *reader, status, request.timeout);
  if (status.isError()) return;
  counts.read = family.transfer(*reader, request, counts, status);
}

// An array read in the call's frame: the pipeline once the task is locked, then the family
// stores the counts, also those of a read that never began.
template <class Family, class T>
void readInto(tCallFrame& call, const tReadRequest<T>& request, const Family& family) {
  tReadCounts counts;
  if (tTask* task = call.lockTask(request.taskHandle))
    readLocked(*task, request, family, counts, call.status());
  family.store(request, counts, call.status());
}

template <class T>
void storeRead(const tReadRequest<T>& request, uInt32 read) {
  if (request.sampsPerChanRead) *request.sampsPerChanRead = static_cast<int32>(read);
}

// The one guard of every read that fills caller's arrays: sets the first `count` elements of
// `width` bytes of each array given to 0, unless one of them would reach past the end of the
// address space. Such a count names no real array (the pointer would wrap and the zeros land
// before the array), so it is refused with the bytes it claims beyond, and nothing is written.
void clearCallerArrays(std::initializer_list<void*> arrays, uInt32 count, size_t width,
                       tStatus2& status) {
  if (width == 0) return;
  uInt64 bytes = static_cast<uInt64>(count) * width, beyond = 0;
  for (void* array : arrays) {
    uInt64 room = std::numeric_limits<uintptr_t>::max() - reinterpret_cast<uintptr_t>(array);
    if (array && bytes > room) beyond = std::max(beyond, bytes - room);
  }
  if (beyond == 0) {
    for (void* array : arrays)
      if (array) std::memset(array, 0, static_cast<size_t>(bytes));
    return;
  }
  if (status.isError()) return;
  tGenericStatusDescription description;
  description.addUnsigned(kReportSizeGiven, count);
  description.addUnsigned(kReportBeyondAddressSpace, beyond);
  raiseWithDescription(status, kArrayTooSmallForSamples, description);
}

// What sets one read of typed samples apart from another: the data kind it reads and counts
// the channels of, the caller's element format, and the width of an element that the read
// clears before anything can fail (0: it clears nothing).
struct tArrayRead {
  uInt32 dataKind;
  tScaledDataFormat format;
  size_t clearedWidth;
  uInt32 arrayPosition = 5;       // of the array among the arguments, which a NULL array reports
  int32 sizeCode = kTraceUInt32;  // how the trace records the array's size
};

// The reads of one array of typed samples, one element a sample of a channel, through the
// strategy of the caller's layout; the waveform read also fills the caller's timing arrays.
struct tTypedRead {
  static constexpr bool needsChannel = false;
  static constexpr int32 neededItem = kReportElementsNeeded;
  const tArrayRead& kind;
  tWaveformTiming timing;

  template <class T>
  void testArrays(const tReadRequest<T>& request, tStatus2& status) const {
    refuseNullArray(request.array, request.numSampsPerChan, kind.arrayPosition, status);
    clearCallerArrays({request.array}, request.arraySize, kind.clearedWidth, status);
  }
  uInt32 channels(iReader& reader, tStatus2& status) const {
    return reader.getNumChannels(kind.dataKind, status);
  }
  uInt32 width(iReader&, tStatus2&) const { return 1; }
  template <class T>
  uInt32 transfer(iReader& reader, const tReadRequest<T>& request, const tReadCounts& counts,
                  tStatus2& status) const {
    tWaveformAttributesCallback callback(timing);
    auto* attributes = timing.complete() ? &callback : nullptr;
    uInt32 read = 0;
    throughStrategy<tNoninterleavedInputScalingStrategy>(
        layoutOf(request.fillMode), kind.format, request.array, [&](tScalingStrategy& strategy) {
          reader.readSamples(kind.dataKind, counts.perChannel, strategy, read, attributes, status);
        });
    return read;
  }
  template <class T>
  void store(const tReadRequest<T>& request, const tReadCounts& counts, const tStatus2&) const {
    storeRead(request, counts.read);
  }
};

// The reads whose array counts bytes, which also give the bytes of one sample.
struct tBytesRead {
  static constexpr int32 neededItem = kReportBytesNeeded;
  int32* numBytesPerSamp;

  void store(const tReadRequest<uInt8>& request, const tReadCounts& counts, const tStatus2&) const {
    storeRead(request, counts.read);
    if (numBytesPerSamp) *numBytesPerSamp = static_cast<int32>(counts.width);
  }
};

constexpr tArrayRead digitalLines{kDataKindDigital, kFormatDigitalLines, sizeof(uInt8)};

// The read of digital lines: each sample of a channel takes the bytes that the reader gives one
// channel's lines. The array is cleared before anything can fail.
struct tLinesRead : tTypedRead, tBytesRead {
  using tBytesRead::neededItem;
  using tBytesRead::store;

  uInt32 width(iReader& reader, tStatus2& status) const {
    return reader.getBytesPerSample(kDataKindDigital, kFormatDigitalLines, status);
  }
};

// The raw read: bytes of whole scans, no strategy. The array is cleared before anything can
// fail, so a failed read leaves zeros.
struct tRawRead : tBytesRead {
  static constexpr bool needsChannel = false;

  void testArrays(const tReadRequest<uInt8>& request, tStatus2& status) const {
    refuseNullArray(request.array, request.numSampsPerChan, 4, status);
    clearCallerArrays({request.array}, request.arraySize, sizeof(uInt8), status);
  }
  uInt32 channels(iReader&, tStatus2&) const { return 1; }  // a raw sample is a whole scan
  uInt32 width(iReader& reader, tStatus2& status) const {
    return (reader.getRawSampleWidthInBits(status) + 7) / 8;
  }
  uInt32 transfer(iReader& reader, const tReadRequest<uInt8>& request, const tReadCounts& counts,
                  tStatus2& status) const {
    uInt32 read = 0;
    reader.readRaw(counts.perChannel, request.array, read, status);
    return read;
  }
};

// Where the pairs of a read come from. A counter's failed read gives neither its pairs nor its
// count, and leaves a pair's outputs as they were. A power read gives every pair read, also
// after a failure part-way, so that the count of samples read always describes the arrays, and
// clears a pair's outputs first.
struct tCounterSource {
  static constexpr uInt32 dataKind = kDataKindCounter;
  static constexpr bool deliversFailedRead = false;
  static constexpr bool clearsValues = false;
};
struct tPowerSource {
  static constexpr uInt32 dataKind = kDataKindAnalog;
  static constexpr bool deliversFailedRead = true;
  static constexpr bool clearsValues = true;
};

// The strategy of a read of pairs: each channel's pairs of a chunk are scaled a few at a time
// into pairs on the stack, whose fields go to the caller's two arrays in the caller's layout,
// so that the read allocates nothing. A by-channel read that ended short moves the channel
// blocks together, as the by-channel strategy does, and clears what follows them.
template <class Pairs>
class tSplitPairsStrategy final : public tScalingStrategy {
 public:
  using T = typename Pairs::tElement;
  tSplitPairsStrategy(tLayout layout, T* first, T* second)
      : tScalingStrategy(Pairs::format),
        byChannel_(layout == tLayout::byChannel),
        first_(first),
        second_(second) {}

  void scaleChannels(uInt32 samplesPerChannel, uInt32 firstSample, uInt32 count,
                     const tChunkSource& source, tStatus2& status) override {
    for (size_t k = 0; k < channels() && !status.isError(); ++k)
      for (uInt32 done = 0; done < count && !status.isError(); done += kPiece)
        scalePiece(k, samplesPerChannel, firstSample + done, std::min(count - done, kPiece),
                   pieceOf(source, done), status);
  }
  void endScaling(uInt32 requested, uInt32 read, tStatus2&) override {
    if (!byChannel_ || read >= requested) return;
    for (T* array : {first_, second_}) {
      for (size_t k = 1; k < channels(); ++k)
        std::copy_n(array + k * requested, read, array + k * read);
      std::fill(array + channels() * read, array + channels() * requested, T{});
    }
  }

 private:
  static constexpr uInt32 kPiece = 64;

  // The part of a chunk that starts `done` samples into it.
  static tChunkSource pieceOf(const tChunkSource& source, uInt32 done) {
    const void* raw = source.raw
                          ? static_cast<const char*>(source.raw) + size_t{done} * source.rawStride
                          : nullptr;
    return {raw, source.rawStride, source.firstSample + done};
  }
  void scalePiece(size_t k, uInt32 samplesPerChannel, uInt32 sample, uInt32 count,
                  const tChunkSource& source, tStatus2& status) {
    typename Pairs::tPair pairs[kPiece];
    scalerOf(k).scale(pairs, sizeof pairs[0], source, count, getScaledDataFormat(status), status);
    if (status.isError()) return;
    for (uInt32 s = 0; s < count; ++s) {
      size_t at = byChannel_ ? k * samplesPerChannel + sample + s : (sample + s) * channels() + k;
      first_[at] = Pairs::first(pairs[s]);
      second_[at] = Pairs::second(pairs[s]);
    }
  }

  bool byChannel_;
  T* first_;
  T* second_;
};

// The reads of pairs: the reader scales n × channels pairs through the strategy above into the
// caller's two arrays. A NULL array is reported only when samples are asked for, the first
// before the second; otherwise each array given is cleared over its whole size, whatever else
// has failed, so that a failed read leaves zeros, and a counter's failed read leaves zeros
// there again after it.
template <class Pairs, class Source>
struct tPairRead {
  using T = typename Pairs::tElement;
  static constexpr bool needsChannel = true;
  static constexpr int32 neededItem = kReportElementsNeeded;

  void testArrays(const tReadRequest<T>& request, tStatus2& status) const {
    refuseNullArray(request.array, request.numSampsPerChan, 5, status);
    refuseNullArray(request.second, request.numSampsPerChan, 6, status);
    if (request.numSampsPerChan != 0 && !(request.array && request.second)) return;
    clearCallerArrays({request.array, request.second}, request.arraySize, sizeof(T), status);
  }
  uInt32 channels(iReader& reader, tStatus2& status) const {
    return reader.getNumChannels(Source::dataKind, status);
  }
  uInt32 width(iReader&, tStatus2&) const { return 1; }
  uInt32 transfer(iReader& reader, const tReadRequest<T>& request, const tReadCounts& counts,
                  tStatus2& status) const {
    uInt32 read = 0;
    tSplitPairsStrategy<Pairs> strategy(layoutOf(request.fillMode), request.array, request.second);
    reader.readSamplePairs(Source::dataKind, counts.perChannel, strategy, read, nullptr, status);
    if (!Source::deliversFailedRead && status.isError())
      clearCallerArrays({request.array, request.second}, request.arraySize, sizeof(T), status);
    return read;
  }
  void store(const tReadRequest<T>& request, const tReadCounts& counts,
             const tStatus2& status) const {
    if (Source::deliversFailedRead || !status.isError()) storeRead(request, counts.read);
  }
};

// One value of a task of one channel, which a read of digital samples clears first, so that a
// failed read leaves 0 there.
template <const tArrayRead& kind, class T>
void readValue(tCallFrame& call, const tValueRequest<T>& request) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(request.taskHandle);
  if (!task) return;
  refuseReserved(request.reserved, status);
  refuseNullArray(request.value, 1, 3, status);
  if (request.value && kind.clearedWidth) *request.value = 0;
  iReader* reader = readerOf(*task, status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, request.timeout);
  throughStrategy<tNoninterleavedInputScalingStrategy>(
      tLayout::oneValue, kind.format, request.value, [&](tScalingStrategy& strategy) {
        uInt32 read = 0;
        reader->readSamples(kind.dataKind, 1, strategy, read, nullptr, status);
      });
}

// One pair of a task of one channel: the outputs take the pair only when one was read.
template <class Pairs, class Source, class T = typename Pairs::tElement>
void readPairValue(tCallFrame& call, const tValueRequest<T>& request) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(request.taskHandle);
  if (!task) return;
  refuseReserved(request.reserved, status);
  refuseNullArray(request.value, 1, 3, status);
  refuseNullArray(request.second, 1, 4, status);
  if (Source::clearsValues && request.value && request.second)
    *request.value = *request.second = T{};
  iReader* reader = readerOf(*task, status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, request.timeout);
  typename Pairs::tPair pair{};
  uInt32 read = 0;
  throughStrategy<tNoninterleavedInputScalingStrategy>(
      tLayout::oneValue, Pairs::format, &pair, [&](tScalingStrategy& strategy) {
        reader->readSamplePairs(Source::dataKind, 1, strategy, read, nullptr, status);
      });
  if (status.isError() || read == 0) return;
  *request.value = Pairs::first(pair);
  *request.second = Pairs::second(pair);
}

template <class T>
constexpr int32 arrayTraceCode = std::is_same_v<T, float64> ? kTraceFloat64Array
                                 : std::is_same_v<T, int16> ? kTraceInt16Array
                                                            : kTraceUInt32Array;
template <class T>
constexpr int32 outputTraceCode =
    std::is_same_v<T, float64> ? kTraceFloat64Output : kTraceUInt32Output;
template <class T>
constexpr int32 valueTraceCode = std::is_same_v<T, float64> ? kTraceFloat64 : kTraceUInt32;

// The frame of an array read: its parameters, `run`, which reads or forwards and returns the
// code, then the caller's whole array and the counts.
template <class T, class Run>
int32 tracedArrayRead(const char* function, int32 arrayCode, int32 sizeCode,
                      const tReadRequest<T>& request, Run run) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", request.numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", request.timeout, kTraceFloat64),
                  tracedNamed("fillMode", request.fillMode, layoutNames, kTraceBool32),
                  traced("readArray", request.array, arrayCode),
                  traced("arraySizeInSamps", request.arraySize, sizeCode),
                  traced("sampsPerChanRead", request.sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", request.reserved, kTraceBool32Output));
  int32 result = run(call);
  return call.finishWith(
      result, tracedArrayOutput("readArray", request.array, request.arraySize, arrayCode),
      tracedOutput("*sampsPerChanRead", request.sampsPerChanRead, kTraceInt32),
      tracedOutput("*reserved", request.reserved, kTraceBool32));
}

// A read of typed samples through the pipeline, traced as `function`.
template <class T>
int32 readTyped(const char* function, int32 arrayCode, const tTypedRead& family,
                const tReadRequest<T>& request) {
  return tracedArrayRead(function, arrayCode, family.kind.sizeCode, request, [&](tCallFrame& call) {
    readInto(call, request, family);
    return call.status().code();
  });
}

constexpr tArrayRead analogF64{kDataKindAnalog, kFormatF64, 0};

// The read of UlvixReadAnalogF64, with the waveform's timing arrays when it has them; the
// waveform read is traced as that function too.
int32 readAnalogF64(const tReadRequest<float64>& request, const tWaveformTiming& timing) {
  return readTyped("UlvixReadAnalogF64", kTraceFloat64Array, {analogF64, timing}, request);
}

template <class S>
using tSignedRead = int32(ULVIX_CALL*)(TaskHandle, int32, float64, bool32, S*, uInt32, int32*,
                                       bool32*);

// An unsigned binary read is the signed read of its width, which locks, reads and keeps the last
// error; the caller's array receives the signed codes' bits.
template <class S, class U>
int32 readAsSigned(const char* function, int32 arrayCode, tSignedRead<S> signedRead,
                   const tReadRequest<U>& request) {
  return tracedArrayRead(function, arrayCode, kTraceUInt32, request, [&](tCallFrame&) {
    return signedRead(request.taskHandle, request.numSampsPerChan, request.timeout,
                      request.fillMode, reinterpret_cast<S*>(request.array), request.arraySize,
                      request.sampsPerChanRead, request.reserved);
  });
}

constexpr tArrayRead binaryI16{kDataKindAnalog, nQOMSRL100::kFormatI16, 0};
constexpr tArrayRead binaryI32{kDataKindAnalog, nQOMSRL100::kFormatI32, 0};
constexpr tArrayRead digitalU8{kDataKindDigital, nQOMSRL100::kFormatU8, sizeof(uInt8)};
constexpr tArrayRead digitalU16{kDataKindDigital, nQOMSRL100::kFormatU16, sizeof(uInt16)};
constexpr tArrayRead digitalU32{kDataKindDigital, nQOMSRL100::kFormatU32, sizeof(uInt32)};
// The uInt32 counter reads trace the array's size as an int32; UlvixReadCounterU32 reports its
// array at the fourth argument.
constexpr tArrayRead counterF64{kDataKindCounter, kFormatF64, 0};
constexpr tArrayRead counterU32{kDataKindCounter, kFormatCounterU32, 0, 5, kTraceInt32};
constexpr tArrayRead counterU32ByScan{kDataKindCounter, kFormatCounterU32, 0, 4, kTraceInt32};

// The counter reads without a layout argument, which read in the request's layout.
template <class T>
int32 readCounterIn(const char* function, const tArrayRead& kind, const tReadRequest<T>& request) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", request.numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", request.timeout, kTraceFloat64),
                  traced("readArray", request.array, arrayTraceCode<T>),
                  traced("arraySizeInSamps", request.arraySize, kind.sizeCode),
                  traced("sampsPerChanRead", request.sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", request.reserved, kTraceBool32Output));
  readInto(call, request, tTypedRead{kind, {}});
  return call.finish(
      tracedArrayOutput("readArray", request.array, request.arraySize, arrayTraceCode<T>),
      tracedOutput("*sampsPerChanRead", request.sampsPerChanRead, kTraceInt32),
      tracedOutput("*reserved", request.reserved, kTraceBool32));
}

// The frame of a one-value read; one instance a kind, so that each export's read is inlined.
template <const tArrayRead& kind, class T>
int32 readOneValue(const char* function, const tValueRequest<T>& request) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  traced("timeout", request.timeout, kTraceFloat64),
                  traced("value", request.value, outputTraceCode<T>),
                  traced("reserved", request.reserved, kTraceBool32Output));
  readValue<kind>(call, request);
  return call.finish(tracedOutput("*value", request.value, valueTraceCode<T>),
                     tracedOutput("*reserved", request.reserved, kTraceBool32));
}

// The names under which a pair read traces its layout and its two arrays, or its two outputs
// ("*frequency"), whose parameters are the names without the "*".
struct tPairNames {
  const char* first;
  const char* second;
  const char* layout = "dataLayout";
};

template <class Pairs, class Source, class T = typename Pairs::tElement>
int32 readPairArrays(const char* function, const tPairNames& names,
                     const tReadRequest<T>& request) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", request.numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", request.timeout, kTraceFloat64),
                  tracedNamed(names.layout, request.fillMode, layoutNames, kTraceBool32),
                  traced(names.first, request.array, arrayTraceCode<T>),
                  traced(names.second, request.second, arrayTraceCode<T>),
                  traced("arraySizeInSamps", request.arraySize, kTraceUInt32),
                  traced("sampsPerChanRead", request.sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", request.reserved, kTraceBool32Output));
  readInto(call, request, tPairRead<Pairs, Source>{});
  return call.finish(
      tracedArrayOutput(names.first, request.array, request.arraySize, arrayTraceCode<T>),
      tracedArrayOutput(names.second, request.second, request.arraySize, arrayTraceCode<T>),
      tracedOutput("*sampsPerChanRead", request.sampsPerChanRead, kTraceInt32),
      tracedOutput("*reserved", request.reserved, kTraceBool32));
}

template <class Pairs, class T = typename Pairs::tElement>
int32 readCounterPair(const char* function, const tPairNames& names,
                      const tValueRequest<T>& request) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  traced("timeout", request.timeout, kTraceFloat64),
                  traced(names.first + 1, request.value, outputTraceCode<T>),
                  traced(names.second + 1, request.second, outputTraceCode<T>),
                  traced("reserved", request.reserved, kTraceBool32Output));
  readPairValue<Pairs, tCounterSource>(call, request);
  return call.finish(tracedOutput(names.first, request.value, valueTraceCode<T>),
                     tracedOutput(names.second, request.second, valueTraceCode<T>),
                     tracedOutput("*reserved", request.reserved, kTraceBool32));
}

constexpr tPairNames frequencyNames{"readArrayFrequency", "readArrayDutyCycle"};
constexpr tPairNames timeNames{"readArrayHighTime", "readArrayLowTime"};
constexpr tPairNames tickNames{"readArrayHighTicks", "readArrayLowTicks"};
constexpr tPairNames powerNames{"readArrayVoltage", "readArrayCurrent", "fillMode"};
constexpr tPairNames frequencyValues{"*frequency", "*dutyCycle"};
constexpr tPairNames timeValues{"*highTime", "*lowTime"};
constexpr tPairNames tickValues{"*highTicks", "*lowTicks"};

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, float64 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readAnalogF64({taskHandle, numSampsPerChan, timeout, fillMode, readArray, arraySizeInSamps,
                        sampsPerChanRead, reserved},
                       {});
}

int32 ULVIX_CALL UlvixInternalReadAnalogWaveform(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode, int64 t0Array[],
                                                 int64 dtArray[], uInt32 timingArraySize,
                                                 float64 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved) {
  return readAnalogF64({taskHandle, numSampsPerChan, timeout, fillMode, readArray, arraySizeInSamps,
                        sampsPerChanRead, reserved},
                       {t0Array, dtArray, timingArraySize});
}

int32 ULVIX_CALL UlvixReadAnalogScalarF64(TaskHandle taskHandle, float64 timeout, float64* value,
                                          bool32* reserved) {
  return readOneValue<analogF64>(__func__,
                                 tValueRequest<float64>{taskHandle, timeout, value, reserved});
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
  auto* bytes = static_cast<uInt8*>(readArray);
  readInto(call,
           tReadRequest{taskHandle, numSampsPerChan, timeout, Ulvix_Val_GroupByScanNumber, bytes,
                        arraySizeInBytes, sampsRead, reserved},
           tRawRead{{numBytesPerSamp}});
  return call.finish(tracedArrayOutput("readArray", bytes, arraySizeInBytes, kTraceUInt8Array),
                     tracedOutput("*sampsRead", sampsRead, kTraceInt32),
                     tracedOutput("*numBytesPerSamp", numBytesPerSamp, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixReadBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, int16 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceInt16Array, {binaryI16, {}},
                   tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadBinaryI32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, int32 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceInt32Array, {binaryI32, {}},
                   tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadBinaryU16(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, uInt16 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readAsSigned(__func__, kTraceUInt16Array, UlvixReadBinaryI16,
                      tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                   arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadBinaryU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, uInt32 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readAsSigned(__func__, kTraceUInt32Array, UlvixReadBinaryI32,
                      tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                   arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadDigitalU8(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                    bool32 fillMode, uInt8 readArray[], uInt32 arraySizeInSamps,
                                    int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceUInt8Array, {digitalU8, {}},
                   tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadDigitalU16(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     bool32 fillMode, uInt16 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceUInt16Array, {digitalU16, {}},
                   tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     bool32 fillMode, uInt32 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return readTyped(__func__, kTraceUInt32Array, {digitalU32, {}},
                   tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadDigitalScalarU32(TaskHandle taskHandle, float64 timeout, uInt32* value,
                                           bool32* reserved) {
  return readOneValue<digitalU32>(__func__,
                                  tValueRequest<uInt32>{taskHandle, timeout, value, reserved});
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
  readInto(call,
           tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray, arraySizeInBytes,
                        sampsPerChanRead, reserved},
           tLinesRead{{digitalLines, {}}, {numBytesPerSamp}});
  return call.finish(tracedArrayOutput("readArray", readArray, arraySizeInBytes, kTraceUInt8Array),
                     tracedOutput("*sampsPerChanRead", sampsPerChanRead, kTraceInt32),
                     tracedOutput("*numBytesPerSamp", numBytesPerSamp, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixReadCounterF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     float64 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return readCounterIn(__func__, counterF64,
                       tReadRequest{taskHandle, numSampsPerChan, timeout, Ulvix_Val_GroupByChannel,
                                    readArray, arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadCounterF64Ex(TaskHandle taskHandle, int32 numSampsPerChan,
                                       float64 timeout, bool32 fillMode, float64 readArray[],
                                       uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                                       bool32* reserved) {
  return readTyped(__func__, kTraceFloat64Array, {counterF64, {}},
                   tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadCounterScalarF64(TaskHandle taskHandle, float64 timeout, float64* value,
                                           bool32* reserved) {
  return readOneValue<counterF64>(__func__,
                                  tValueRequest<float64>{taskHandle, timeout, value, reserved});
}

// Sized for every counter channel of the task, as the Ex form is, so that a task of several
// channels can never have more values stored than the array holds.
int32 ULVIX_CALL UlvixReadCounterU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                     uInt32 readArray[], uInt32 arraySizeInSamps,
                                     int32* sampsPerChanRead, bool32* reserved) {
  return readCounterIn(
      __func__, counterU32ByScan,
      tReadRequest{taskHandle, numSampsPerChan, timeout, Ulvix_Val_GroupByScanNumber, readArray,
                   arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadCounterU32Ex(TaskHandle taskHandle, int32 numSampsPerChan,
                                       float64 timeout, bool32 fillMode, uInt32 readArray[],
                                       uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                                       bool32* reserved) {
  return readTyped(__func__, kTraceUInt32Array, {counterU32, {}},
                   tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArray,
                                arraySizeInSamps, sampsPerChanRead, reserved});
}

int32 ULVIX_CALL UlvixReadCounterScalarU32(TaskHandle taskHandle, float64 timeout, uInt32* value,
                                           bool32* reserved) {
  return readOneValue<counterU32>(__func__,
                                  tValueRequest<uInt32>{taskHandle, timeout, value, reserved});
}

int32 ULVIX_CALL UlvixReadCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                  bool32 dataLayout, float64 readArrayFrequency[],
                                  float64 readArrayDutyCycle[], uInt32 arraySizeInSamps,
                                  int32* sampsPerChanRead, bool32* reserved) {
  return readPairArrays<tFrequencyPairs, tCounterSource>(
      __func__, frequencyNames,
      tReadRequest{taskHandle, numSampsPerChan, timeout, dataLayout, readArrayFrequency,
                   arraySizeInSamps, sampsPerChanRead, reserved, readArrayDutyCycle});
}

int32 ULVIX_CALL UlvixReadCtrTime(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                  bool32 dataLayout, float64 readArrayHighTime[],
                                  float64 readArrayLowTime[], uInt32 arraySizeInSamps,
                                  int32* sampsPerChanRead, bool32* reserved) {
  return readPairArrays<tTimePairs, tCounterSource>(
      __func__, timeNames,
      tReadRequest{taskHandle, numSampsPerChan, timeout, dataLayout, readArrayHighTime,
                   arraySizeInSamps, sampsPerChanRead, reserved, readArrayLowTime});
}

int32 ULVIX_CALL UlvixReadCtrTicks(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                   bool32 dataLayout, uInt32 readArrayHighTicks[],
                                   uInt32 readArrayLowTicks[], uInt32 arraySizeInSamps,
                                   int32* sampsPerChanRead, bool32* reserved) {
  return readPairArrays<tTickPairs, tCounterSource>(
      __func__, tickNames,
      tReadRequest{taskHandle, numSampsPerChan, timeout, dataLayout, readArrayHighTicks,
                   arraySizeInSamps, sampsPerChanRead, reserved, readArrayLowTicks});
}

int32 ULVIX_CALL UlvixReadCtrFreqScalar(TaskHandle taskHandle, float64 timeout, float64* frequency,
                                        float64* dutyCycle, bool32* reserved) {
  return readCounterPair<tFrequencyPairs>(__func__, frequencyValues,
                                          {taskHandle, timeout, frequency, reserved, dutyCycle});
}

int32 ULVIX_CALL UlvixReadCtrTimeScalar(TaskHandle taskHandle, float64 timeout, float64* highTime,
                                        float64* lowTime, bool32* reserved) {
  return readCounterPair<tTimePairs>(__func__, timeValues,
                                     {taskHandle, timeout, highTime, reserved, lowTime});
}

int32 ULVIX_CALL UlvixReadCtrTicksScalar(TaskHandle taskHandle, float64 timeout, uInt32* highTicks,
                                         uInt32* lowTicks, bool32* reserved) {
  return readCounterPair<tTickPairs>(__func__, tickValues,
                                     {taskHandle, timeout, highTicks, reserved, lowTicks});
}

int32 ULVIX_CALL UlvixReadPowerF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                   bool32 fillMode, float64 readArrayVoltage[],
                                   float64 readArrayCurrent[], uInt32 arraySizeInSamps,
                                   int32* sampsPerChanRead, bool32* reserved) {
  return readPairArrays<tPowerF64Pairs, tPowerSource>(
      __func__, powerNames,
      tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArrayVoltage,
                   arraySizeInSamps, sampsPerChanRead, reserved, readArrayCurrent});
}

int32 ULVIX_CALL UlvixReadPowerBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan,
                                         float64 timeout, bool32 fillMode, int16 readArrayVoltage[],
                                         int16 readArrayCurrent[], uInt32 arraySizeInSamps,
                                         int32* sampsPerChanRead, bool32* reserved) {
  return readPairArrays<tPowerI16Pairs, tPowerSource>(
      __func__, powerNames,
      tReadRequest{taskHandle, numSampsPerChan, timeout, fillMode, readArrayVoltage,
                   arraySizeInSamps, sampsPerChanRead, reserved, readArrayCurrent});
}

int32 ULVIX_CALL UlvixReadPowerScalarF64(TaskHandle taskHandle, float64 timeout, float64* voltage,
                                         float64* current, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64),
                  traced("voltage", voltage, kTraceFloat64Array),
                  traced("current", current, kTraceFloat64Array),
                  traced("reserved", reserved, kTraceBool32Output));
  readPairValue<tPowerF64Pairs, tPowerSource>(call,
                                              {taskHandle, timeout, voltage, reserved, current});
  return call.finish(tracedOutput("*voltage", voltage, kTraceFloat64Array),
                     tracedOutput("*current", current, kTraceFloat64Array),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}
