// Writes: under the task lock, test the arguments, keep the auto-start wish, test for the
// writer, pass a changed timeout on, and let the task's writer take the caller's array through
// a scaling strategy. Every write is one request through one pipeline (writeInto), which a
// family of writes fills in: its argument tests, where it tests for the writer, and its
// transfer. The library never waits and never starts a task: both wishes reach the framework
// as attributes.
#include "pairs.h"
#include "qo/internalattributes.h"
#include "transfer.h"

namespace nQOZKA100 {
namespace {

using nQOMSRL100::iWriter;
using nQOMSRL100::kDataKindAnalog;
using nQOMSRL100::kDataKindCounter;
using nQOMSRL100::kDataKindDigital;
using nQOMSRL100::kFormatF64;
using nQOMSRL100::tNoninterleavedOutputScalingStrategy;
using nQOMSRL100::tScaledDataFormat;
using nQOMSRL100::tScalingStrategy;

// One write as its caller asks for it; only the writes of pairs take a second array. A write
// of one value is a request for one sample of it.
template <class T>
struct tWriteRequest {
  TaskHandle taskHandle;
  int32 numSampsPerChan;
  bool32 autoStart;
  float64 timeout;
  bool32 dataLayout;
  const T* array;
  int32* sampsPerChanWritten;
  bool32* reserved;
  const T* second = nullptr;
};
template <class T>
tWriteRequest(TaskHandle, int32, bool32, float64, bool32, const T*, int32*, bool32*)
    -> tWriteRequest<T>;
template <class T>
tWriteRequest(TaskHandle, int32, bool32, float64, bool32, const T*, int32*, bool32*, const T*)
    -> tWriteRequest<T>;

iWriter* writerOf(tTask& task, tStatus2& status) {
  iWriter* writer = task.writer();
  if (!writer) raiseIn(status, "tTask", kNoChannelOfDirection);
  return writer;
}

void refuseNegativeCount(int32 count, tStatus2& status) {
  if (count >= 0 || status.isError()) return;
  tGenericStatusDescription description;
  description.addLong(kReportSampleCountGiven, count);
  raiseWithDescription(status, kWriteCountNegative, description);
}

void keepAutoStart(tTask& task, bool32 autoStart, tStatus2& status) {
  int32 wish = autoStart ? 1 : 0;
  nQOMEL200::tAttributeI32* autoStartAttribute = task.autoStartAttribute();
  if (autoStartAttribute && autoStartAttribute->desiredValue != wish)
    setAttributeValue(*autoStartAttribute, wish, status);
}

void syncWriteTimeout(tTask& task, iWriter& writer, tStatus2& status, float64 timeout) {
  if (status.isError() || task.writeTimeoutCache == timeout) return;
  nQOMEL200::iAttribute* object = writer.getAttribute(nQOMSAI100::kAttrWriteTimeout, status);
  if (!object && !status.isError())
    setStatusWithAttributeID(nQOMSAI100::kAttrWriteTimeout, kNoSuchProperty, status);
  holdStreamTimeout(task, object, task.writeTimeoutCache, timeout, status);
}

// Where a family tests that the task can write, which decides the error that wins: before its
// other arguments, after them, or after the auto-start wish is kept, which a task that cannot
// write then keeps too.
enum class tWriterTest { first, afterArguments, afterAutoStart };

// The steps of every write under the task lock: the arguments, with the writer tested where
// the family says, the auto-start wish, the writer, the timeout, then the family's transfer.
// Returns the samples per channel written.
template <class Family, class T>
uInt32 writeLocked(tTask& task, const tWriteRequest<T>& request, const Family& family,
                   tStatus2& status) {
  if (family.writerTest == tWriterTest::first) writerOf(task, status);
  family.testArguments(request, status);
  if (family.writerTest == tWriterTest::afterArguments) writerOf(task, status);
  if (status.isError()) return 0;
  keepAutoStart(task, request.autoStart, status);
  iWriter* writer = writerOf(task, status);
  if (!writer || status.isError()) return 0;
  syncWriteTimeout(task, *writer, status, request.timeout);
  if (status.isError()) return 0;
  return family.transfer(*writer, request, status);
}

// A write in the call's frame: the pipeline once the task is locked, then the count, also that
// of a write that never began.
template <class Family, class T>
void writeInto(tCallFrame& call, const tWriteRequest<T>& request, const Family& family) {
  uInt32 written = 0;
  if (tTask* task = call.lockTask(request.taskHandle))
    written = writeLocked(*task, request, family, call.status());
  if (request.sampsPerChanWritten) *request.sampsPerChanWritten = static_cast<int32>(written);
}

// What sets one write of typed samples apart from another: the data kind, the caller's element
// format, and where the writer is tested.
struct tArrayWrite {
  uInt32 dataKind;
  tScaledDataFormat format;
  tWriterTest writerTest = tWriterTest::first;
};

// The tests of a write of one array, whose argument position a NULL array reports.
template <class T>
void testArray(const tWriteRequest<T>& request, uInt32 arrayPosition, tStatus2& status) {
  refuseReserved(request.reserved, status);
  refuseNullArray(request.array, request.numSampsPerChan, arrayPosition, status);
  refuseNegativeCount(request.numSampsPerChan, status);
}

// The output strategy only reads the caller's array.
template <class T>
T* samplesOf(const T* array) {
  return const_cast<T*>(array);
}

// The writes of typed samples, through the strategy of the caller's layout, or of one value.
struct tTypedWrite {
  const tArrayWrite& kind;
  bool oneValue = false;
  tWriterTest writerTest = kind.writerTest;

  template <class T>
  void testArguments(const tWriteRequest<T>& request, tStatus2& status) const {
    testArray(request, 6, status);
  }
  template <class T>
  uInt32 transfer(iWriter& writer, const tWriteRequest<T>& request, tStatus2& status) const {
    uInt32 written = 0;
    tLayout layout = oneValue ? tLayout::oneValue : layoutOf(request.dataLayout);
    throughStrategy<tNoninterleavedOutputScalingStrategy>(
        layout, kind.format, samplesOf(request.array), [&](tScalingStrategy& strategy) {
          writer.writeSamples(kind.dataKind, static_cast<uInt32>(request.numSampsPerChan), strategy,
                              written, status);
        });
    return written;
  }
};

// The raw write: bytes of whole scans, no strategy.
struct tRawWrite {
  static constexpr tWriterTest writerTest = tWriterTest::afterArguments;

  void testArguments(const tWriteRequest<uInt8>& request, tStatus2& status) const {
    testArray(request, 5, status);
  }
  uInt32 transfer(iWriter& writer, const tWriteRequest<uInt8>& request, tStatus2& status) const {
    uInt32 written = 0;
    writer.writeRaw(static_cast<uInt32>(request.numSampsPerChan), request.array, written, status);
    return written;
  }
};

// The counter writes of pairs take no notice of `reserved`, and test for the writer after the
// auto-start wish. The two arrays are merged into one array of pairs in the caller's layout,
// allocated for the call; no sample asks for no memory. A write of one pair moves it alone.
template <class Pairs>
struct tPairWrite {
  using T = typename Pairs::tElement;
  static constexpr tWriterTest writerTest = tWriterTest::afterAutoStart;
  bool oneValue = false;

  void testArguments(const tWriteRequest<T>& request, tStatus2& status) const {
    refuseNullArray(request.array, request.numSampsPerChan, 6, status);
    refuseNullArray(request.second, request.numSampsPerChan, 7, status);
    refuseNegativeCount(request.numSampsPerChan, status);
  }
  uInt32 transfer(iWriter& writer, const tWriteRequest<T>& request, tStatus2& status) const {
    if (oneValue) {
      typename Pairs::tPair pair = Pairs::join(*request.array, *request.second);
      return writePairs(writer, tLayout::oneValue, 1, &pair, status);
    }
    uInt32 channels = writer.getNumChannels(kDataKindCounter, status);
    if (status.isError()) return 0;
    if (channels == 0) return raise(status, kNoChannelForTransfer), 0;
    auto n = static_cast<uInt32>(request.numSampsPerChan);
    uInt64 count = uInt64{n} * channels;
    tPairArray<typename Pairs::tPair> pairs(count);
    if (pairs.failed()) return raise(status, kRecordOutOfMemory), 0;
    for (uInt64 i = 0; i < count; ++i)
      pairs.data()[i] = Pairs::join(request.array[i], request.second[i]);
    return writePairs(writer, layoutOf(request.dataLayout), n, pairs.data(), status);
  }
  static uInt32 writePairs(iWriter& writer, tLayout layout, uInt32 n, typename Pairs::tPair* pairs,
                           tStatus2& status) {
    uInt32 written = 0;
    throughStrategy<tNoninterleavedOutputScalingStrategy>(
        layout, Pairs::format, pairs, [&](tScalingStrategy& strategy) {
          writer.writeSamples(kDataKindCounter, n, strategy, written, status);
        });
    return written;
  }
};

// The frame of an array write: its parameters, the array's elements among them, `run`, which
// writes or forwards and returns the code, then the count.
template <class T, class Run>
int32 tracedArrayWrite(const char* function, int32 arrayCode, const tWriteRequest<T>& request,
                       Run run) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  traced("numSampsPerChan", request.numSampsPerChan, kTraceInt32),
                  traced("autoStart", request.autoStart, kTraceBool32),
                  traced("timeout", request.timeout, kTraceFloat64),
                  tracedNamed("dataLayout", request.dataLayout, layoutNames, kTraceBool32),
                  tracedArray("writeArray", request.array, request.numSampsPerChan, arrayCode),
                  traced("sampsPerChanWritten", request.sampsPerChanWritten, kTraceInt32Output),
                  traced("reserved", request.reserved, kTraceBool32Output));
  int32 result = run(call);
  return call.finishWith(
      result, tracedOutput("*sampsPerChanWritten", request.sampsPerChanWritten, kTraceInt32),
      tracedOutput("*reserved", request.reserved, kTraceBool32));
}

// A write of typed samples through the pipeline, traced as `function`.
template <class T>
int32 writeTyped(const char* function, int32 arrayCode, const tArrayWrite& kind,
                 const tWriteRequest<T>& request) {
  return tracedArrayWrite(function, arrayCode, request, [&](tCallFrame& call) {
    writeInto(call, request, tTypedWrite{kind});
    return call.status().code();
  });
}

template <class S>
using tSignedWrite = int32(ULVIX_CALL*)(TaskHandle, int32, bool32, float64, bool32, const S*,
                                        int32*, bool32*);

// An unsigned binary write is the signed write of its width, which locks, writes and keeps the
// last error; the writer receives the caller's bits as signed codes.
template <class S, class U>
int32 writeAsSigned(const char* function, int32 arrayCode, tSignedWrite<S> signedWrite,
                    const tWriteRequest<U>& request) {
  return tracedArrayWrite(function, arrayCode, request, [&](tCallFrame&) {
    return signedWrite(request.taskHandle, request.numSampsPerChan, request.autoStart,
                       request.timeout, request.dataLayout,
                       reinterpret_cast<const S*>(request.array), request.sampsPerChanWritten,
                       request.reserved);
  });
}

// The frame of a one-value write.
template <class T>
int32 writeOneValue(const char* function, int32 valueCode, const tArrayWrite& kind,
                    const tWriteRequest<T>& request) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  traced("autoStart", request.autoStart, kTraceBool32),
                  traced("timeout", request.timeout, kTraceFloat64),
                  traced("value", *request.array, valueCode),
                  traced("reserved", request.reserved, kTraceBool32Output));
  writeInto(call, request, tTypedWrite{kind, true});
  return call.finish(tracedOutput("*reserved", request.reserved, kTraceBool32));
}

// A write of one value is a request for one sample of it, by scan.
template <class T>
tWriteRequest<T> oneValueRequest(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                 const T& value, bool32* reserved, const T* second = nullptr) {
  return {.taskHandle = taskHandle,
          .numSampsPerChan = 1,
          .autoStart = autoStart,
          .timeout = timeout,
          .dataLayout = Ulvix_Val_GroupByScanNumber,
          .array = &value,
          .sampsPerChanWritten = nullptr,
          .reserved = reserved,
          .second = second};
}

constexpr tArrayWrite analogF64{kDataKindAnalog, kFormatF64};
constexpr tArrayWrite binaryI16{kDataKindAnalog, nQOMSRL100::kFormatI16};
constexpr tArrayWrite binaryI32{kDataKindAnalog, nQOMSRL100::kFormatI32};
constexpr tArrayWrite digitalU8{kDataKindDigital, nQOMSRL100::kFormatU8};
constexpr tArrayWrite digitalU16{kDataKindDigital, nQOMSRL100::kFormatU16};
constexpr tArrayWrite digitalU32{kDataKindDigital, nQOMSRL100::kFormatU32};
constexpr tArrayWrite digitalLines{kDataKindDigital, nQOMSRL100::kFormatDigitalLines,
                                   tWriterTest::afterArguments};

template <class T>
constexpr int32 pairTraceCode = std::is_same_v<T, float64> ? kTraceFloat64Array : kTraceUInt32Array;
template <class T>
constexpr int32 pairValueCode = std::is_same_v<T, float64> ? kTraceFloat64 : kTraceUInt32;

// The names under which a pair write traces its two arrays or values.
struct tPairNames {
  const char* first;
  const char* second;
};

template <class Pairs, class T = typename Pairs::tElement>
int32 writePairArrays(const char* function, const tPairNames& names,
                      const tWriteRequest<T>& request) {
  tCallFrame call(
      function, traced("taskHandle", request.taskHandle, kTracePointer),
      traced("numSampsPerChan", request.numSampsPerChan, kTraceInt32),
      traced("autoStart", request.autoStart, kTraceBool32),
      traced("timeout", request.timeout, kTraceFloat64),
      tracedNamed("dataLayout", request.dataLayout, layoutNames, kTraceBool32),
      tracedArray(names.first, request.array, request.numSampsPerChan, pairTraceCode<T>),
      tracedArray(names.second, request.second, request.numSampsPerChan, pairTraceCode<T>),
      traced("numSampsPerChanWritten", request.sampsPerChanWritten, kTraceInt32Output),
      traced("reserved", request.reserved, kTraceBool32Output));
  writeInto(call, request, tPairWrite<Pairs>{});
  return call.finish(
      tracedOutput("*numSampsPerChanWritten", request.sampsPerChanWritten, kTraceInt32),
      tracedOutput("*reserved", request.reserved, kTraceBool32));
}

template <class Pairs, class T = typename Pairs::tElement>
int32 writePairValue(const char* function, const tPairNames& names,
                     const tWriteRequest<T>& request) {
  tCallFrame call(function, traced("taskHandle", request.taskHandle, kTracePointer),
                  traced("autoStart", request.autoStart, kTraceBool32),
                  traced("timeout", request.timeout, kTraceFloat64),
                  traced(names.first, *request.array, pairValueCode<T>),
                  traced(names.second, *request.second, pairValueCode<T>),
                  traced("reserved", request.reserved, kTraceBool32Output));
  writeInto(call, request, tPairWrite<Pairs>{true});
  return call.finish(tracedOutput("*reserved", request.reserved, kTraceBool32));
}

constexpr tPairNames frequencyNames{"frequency", "dutyCycle"};
constexpr tPairNames timeNames{"highTime", "lowTime"};
constexpr tPairNames tickNames{"highTicks", "lowTicks"};

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const float64 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeTyped(__func__, kTraceFloat64Array, analogF64,
                    tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const int16 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeTyped(__func__, kTraceInt16Array, binaryI16,
                    tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteBinaryI32(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const int32 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeTyped(__func__, kTraceInt32Array, binaryI32,
                    tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteBinaryU16(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const uInt16 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeAsSigned(__func__, kTraceUInt16Array, UlvixWriteBinaryI16,
                       tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                     writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteBinaryU32(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const uInt32 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeAsSigned(__func__, kTraceUInt32Array, UlvixWriteBinaryI32,
                       tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                     writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteDigitalU8(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const uInt8 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeTyped(__func__, kTraceUInt8Array, digitalU8,
                    tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteDigitalU16(TaskHandle taskHandle, int32 numSampsPerChan,
                                      bool32 autoStart, float64 timeout, bool32 dataLayout,
                                      const uInt16 writeArray[], int32* sampsPerChanWritten,
                                      bool32* reserved) {
  return writeTyped(__func__, kTraceUInt16Array, digitalU16,
                    tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan,
                                      bool32 autoStart, float64 timeout, bool32 dataLayout,
                                      const uInt32 writeArray[], int32* sampsPerChanWritten,
                                      bool32* reserved) {
  return writeTyped(__func__, kTraceUInt32Array, digitalU32,
                    tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan,
                                        bool32 autoStart, float64 timeout, bool32 dataLayout,
                                        const uInt8 writeArray[], int32* sampsPerChanWritten,
                                        bool32* reserved) {
  return writeTyped(__func__, kTraceUInt8Array, digitalLines,
                    tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, sampsPerChanWritten, reserved});
}

int32 ULVIX_CALL UlvixWriteAnalogScalarF64(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                           float64 value, bool32* reserved) {
  return writeOneValue(__func__, kTraceFloat64, analogF64,
                       oneValueRequest(taskHandle, autoStart, timeout, value, reserved));
}

int32 ULVIX_CALL UlvixWriteDigitalScalarU32(TaskHandle taskHandle, bool32 autoStart,
                                            float64 timeout, uInt32 value, bool32* reserved) {
  return writeOneValue(__func__, kTraceUInt32, digitalU32,
                       oneValueRequest(taskHandle, autoStart, timeout, value, reserved));
}

int32 ULVIX_CALL UlvixWriteRaw(TaskHandle taskHandle, int32 numSamps, bool32 autoStart,
                               float64 timeout, const void* writeArray, int32* sampsPerChanWritten,
                               bool32* reserved) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer),
      traced("numSamps", numSamps, kTraceInt32), traced("autoStart", autoStart, kTraceBool32),
      traced("timeout", timeout, kTraceFloat64), traced("writeArray", writeArray, kTracePointer),
      traced("sampsPerChanWritten", sampsPerChanWritten, kTraceInt32Output),
      traced("reserved", reserved, kTraceBool32Output));
  writeInto(call,
            tWriteRequest{taskHandle, numSamps, autoStart, timeout, Ulvix_Val_GroupByScanNumber,
                          static_cast<const uInt8*>(writeArray), sampsPerChanWritten, reserved},
            tRawWrite{});
  return call.finish(tracedOutput("*sampsPerChanWritten", sampsPerChanWritten, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixWriteCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                   float64 timeout, bool32 dataLayout, const float64 frequency[],
                                   const float64 dutyCycle[], int32* numSampsPerChanWritten,
                                   bool32* reserved) {
  return writePairArrays<tFrequencyPairs>(
      __func__, frequencyNames,
      tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout, frequency,
                    numSampsPerChanWritten, reserved, dutyCycle});
}

int32 ULVIX_CALL UlvixWriteCtrTime(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                   float64 timeout, bool32 dataLayout, const float64 highTime[],
                                   const float64 lowTime[], int32* numSampsPerChanWritten,
                                   bool32* reserved) {
  return writePairArrays<tTimePairs>(
      __func__, timeNames,
      tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout, highTime,
                    numSampsPerChanWritten, reserved, lowTime});
}

int32 ULVIX_CALL UlvixWriteCtrTicks(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                    float64 timeout, bool32 dataLayout, const uInt32 highTicks[],
                                    const uInt32 lowTicks[], int32* numSampsPerChanWritten,
                                    bool32* reserved) {
  return writePairArrays<tTickPairs>(
      __func__, tickNames,
      tWriteRequest{taskHandle, numSampsPerChan, autoStart, timeout, dataLayout, highTicks,
                    numSampsPerChanWritten, reserved, lowTicks});
}

int32 ULVIX_CALL UlvixWriteCtrFreqScalar(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                         float64 frequency, float64 dutyCycle, bool32* reserved) {
  return writePairValue<tFrequencyPairs>(
      __func__, frequencyNames,
      oneValueRequest(taskHandle, autoStart, timeout, frequency, reserved, &dutyCycle));
}

int32 ULVIX_CALL UlvixWriteCtrTimeScalar(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                         float64 highTime, float64 lowTime, bool32* reserved) {
  return writePairValue<tTimePairs>(
      __func__, timeNames,
      oneValueRequest(taskHandle, autoStart, timeout, highTime, reserved, &lowTime));
}

int32 ULVIX_CALL UlvixWriteCtrTicksScalar(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                          uInt32 highTicks, uInt32 lowTicks, bool32* reserved) {
  return writePairValue<tTickPairs>(
      __func__, tickNames,
      oneValueRequest(taskHandle, autoStart, timeout, highTicks, reserved, &lowTicks));
}
