// Writes: under the task lock, test the arguments, run the prologue (the auto-start wish, the
// writer, the timeout), and let the task's writer take the caller's array through a scaling
// strategy. The library never waits and never starts a task: both wishes reach the framework as
// attributes.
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
using nQOMSRL100::tInterleavedOutputScalingStrategy;
using nQOMSRL100::tNoninterleavedOutputScalingStrategy;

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

void syncWriteTimeout(tTask& task, iWriter* writer, tStatus2& status, float64 timeout) {
  if (status.isError() || task.writeTimeoutCache == timeout) return;
  nQOMEL200::iAttribute* object = writer->getAttribute(nQOMSAI100::kAttrWriteTimeout, status);
  if (!object && !status.isError())
    setStatusWithAttributeID(nQOMSAI100::kAttrWriteTimeout, kNoSuchProperty, status);
  holdStreamTimeout(task, object, task.writeTimeoutCache, timeout, status);
}

// The auto-start wish comes before the writer test, so it is kept also by a task that cannot
// write.
void writePrologue(tTask& task, bool32 autoStart, tStatus2& status, float64 timeout) {
  int32 wish = autoStart ? 1 : 0;
  nQOMEL200::tAttributeI32* autoStartAttribute = task.autoStartAttribute();
  if (autoStartAttribute && autoStartAttribute->desiredValue != wish)
    setAttributeValue(*autoStartAttribute, wish, status);
  iWriter* writer = task.writer();
  if (!writer && !status.isError()) raiseIn(status, "tTask", kNoChannelOfDirection);
  if (writer && timeout != task.writeTimeoutCache) syncWriteTimeout(task, writer, status, timeout);
}

// What sets one array write apart from another: the data kind, the caller's element format, and
// whether the by-channel layout is taken for one sample too, and the writer tested last.
struct tArrayWrite {
  uInt32 dataKind;
  nQOMSRL100::tScaledDataFormat format;
  bool linesRules;
};

// The argument tests: the writer first, or (the lines write) last.
iWriter* testWriteArguments(tTask& task, const tArrayWrite& kind, int32 numSampsPerChan,
                            const void* array, bool32* reserved, tStatus2& status) {
  iWriter* writer = kind.linesRules ? nullptr : writerOf(task, status);
  refuseReserved(reserved, status);
  refuseNullArray(array, numSampsPerChan, 6, status);
  refuseNegativeCount(numSampsPerChan, status);
  return kind.linesRules ? writerOf(task, status) : writer;
}

template <class T>
uInt32 writeArrayCore(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan,
                      bool32 autoStart, float64 timeout, bool32 dataLayout, const T* array,
                      bool32* reserved, const tArrayWrite& kind) {
  tStatus2& status = call.status();
  uInt32 written = 0;
  tTask* task = call.lockTask(taskHandle);
  if (!task) return written;
  iWriter* writer = testWriteArguments(*task, kind, numSampsPerChan, array, reserved, status);
  if (status.isError()) return written;
  writePrologue(*task, autoStart, status, timeout);
  auto* samples = const_cast<T*>(array);  // the output strategy only reads it
  auto n = static_cast<uInt32>(numSampsPerChan);
  if (dataLayout == 0 && (n != 1 || kind.linesRules)) {
    tNoninterleavedOutputScalingStrategy<T> strategy(kind.format);
    strategy.buffer = status.isError() ? nullptr : samples;
    writer->writeSamples(kind.dataKind, n, strategy, written, status);
  } else {
    tInterleavedOutputScalingStrategy<T> strategy(kind.format);
    strategy.buffer = samples;
    writer->writeSamples(kind.dataKind, n, strategy, written, status);
  }
  return written;
}

template <class T>
void writeOneSample(tCallFrame& call, TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                    T& value, bool32* reserved, uInt32 dataKind,
                    nQOMSRL100::tScaledDataFormat format) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  iWriter* writer = writerOf(*task, status);
  refuseReserved(reserved, status);
  if (status.isError()) return;
  writePrologue(*task, autoStart, status, timeout);
  tInterleavedOutputScalingStrategy<T> strategy(format);
  strategy.buffer = &value;
  strategy.channelCount = 1;
  uInt32 written = 0;
  writer->writeSamples(dataKind, 1, strategy, written, status);
}

uInt32 writeRawImpl(tCallFrame& call, TaskHandle taskHandle, bool32 autoStart, int32 numSamps,
                    const void* array, bool32* reserved, float64 timeout) {
  tStatus2& status = call.status();
  uInt32 written = 0;
  tTask* task = call.lockTask(taskHandle);
  if (!task) return written;
  refuseReserved(reserved, status);
  refuseNullArray(array, numSamps, 5, status);
  refuseNegativeCount(numSamps, status);
  iWriter* writer = writerOf(*task, status);
  if (status.isError()) return written;
  writePrologue(*task, autoStart, status, timeout);
  writer->writeRaw(static_cast<uInt32>(numSamps), array, written, status);
  return written;
}

void storeCount(int32* sampsPerChanWritten, uInt32 written) {
  if (sampsPerChanWritten) *sampsPerChanWritten = static_cast<int32>(written);
}

// The frame of an array write: its parameters, the array's elements among them, `run`, which
// writes or forwards and returns the code, then the count.
template <class T, class Run>
int32 tracedArrayWrite(const char* function, int32 arrayCode, TaskHandle taskHandle,
                       int32 numSampsPerChan, bool32 autoStart, float64 timeout, bool32 dataLayout,
                       const T* writeArray, int32* sampsPerChanWritten, bool32* reserved, Run run) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  traced("numSampsPerChan", numSampsPerChan, kTraceInt32),
                  traced("autoStart", autoStart, kTraceBool32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("dataLayout", dataLayout, layoutNames, kTraceBool32),
                  tracedArray("writeArray", writeArray, numSampsPerChan, arrayCode),
                  traced("sampsPerChanWritten", sampsPerChanWritten, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  int32 result = run(call);
  return call.finishWith(result,
                         tracedOutput("*sampsPerChanWritten", sampsPerChanWritten, kTraceInt32),
                         tracedOutput("*reserved", reserved, kTraceBool32));
}

// An array write that runs its own core, traced as `function`.
template <class T>
int32 writeOwnCore(const char* function, int32 arrayCode, const tArrayWrite& kind,
                   TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart, float64 timeout,
                   bool32 dataLayout, const T* writeArray, int32* sampsPerChanWritten,
                   bool32* reserved) {
  return tracedArrayWrite(
      function, arrayCode, taskHandle, numSampsPerChan, autoStart, timeout, dataLayout, writeArray,
      sampsPerChanWritten, reserved, [&](tCallFrame& call) {
        storeCount(sampsPerChanWritten,
                   writeArrayCore(call, taskHandle, numSampsPerChan, autoStart, timeout, dataLayout,
                                  writeArray, reserved, kind));
        return call.status().code();
      });
}

template <class S>
using tSignedWrite = int32(ULVIX_CALL*)(TaskHandle, int32, bool32, float64, bool32, const S*,
                                        int32*, bool32*);

// An unsigned binary write is the signed write of its width, which locks, writes and keeps the
// last error; the writer receives the caller's bits as signed codes.
template <class U, class S>
int32 writeAsSigned(const char* function, int32 arrayCode, tSignedWrite<S> signedWrite,
                    TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart, float64 timeout,
                    bool32 dataLayout, const U* writeArray, int32* sampsPerChanWritten,
                    bool32* reserved) {
  return tracedArrayWrite(function, arrayCode, taskHandle, numSampsPerChan, autoStart, timeout,
                          dataLayout, writeArray, sampsPerChanWritten, reserved, [&](tCallFrame&) {
                            return signedWrite(taskHandle, numSampsPerChan, autoStart, timeout,
                                               dataLayout, reinterpret_cast<const S*>(writeArray),
                                               sampsPerChanWritten, reserved);
                          });
}

constexpr tArrayWrite analogF64{kDataKindAnalog, kFormatF64, false};
constexpr tArrayWrite binaryI16{kDataKindAnalog, nQOMSRL100::kFormatI16, false};
constexpr tArrayWrite binaryI32{kDataKindAnalog, nQOMSRL100::kFormatI32, false};
constexpr tArrayWrite digitalU8{kDataKindDigital, nQOMSRL100::kFormatU8, false};
constexpr tArrayWrite digitalU16{kDataKindDigital, nQOMSRL100::kFormatU16, false};
constexpr tArrayWrite digitalU32{kDataKindDigital, nQOMSRL100::kFormatU32, false};
constexpr tArrayWrite digitalLines{kDataKindDigital, nQOMSRL100::kFormatDigitalLines, true};

template <class Pair>
void writePairsThrough(iWriter& writer, bool byChannel, uInt32 n, uInt32 channels, Pair* pairs,
                       nQOMSRL100::tScaledDataFormat format, uInt32& written, tStatus2& status) {
  if (byChannel) {
    tNoninterleavedOutputScalingStrategy<Pair> strategy(format);
    strategy.buffer = status.isError() ? nullptr : pairs;
    writer.writeSamples(kDataKindCounter, n, strategy, written, status);
  } else {
    tInterleavedOutputScalingStrategy<Pair> strategy(format);
    strategy.buffer = pairs;
    strategy.channelCount = channels;
    writer.writeSamples(kDataKindCounter, n, strategy, written, status);
  }
}

// The counter writes take no notice of `reserved`. The two arrays are merged into one array of
// pairs in the caller's layout, allocated for the call; no sample asks for no memory.
template <class Pairs, class T = typename Pairs::tElement>
uInt32 writePairArrays(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan,
                       bool32 autoStart, float64 timeout, bool32 dataLayout, const T* first,
                       const T* second) {
  tStatus2& status = call.status();
  uInt32 written = 0;
  tTask* task = call.lockTask(taskHandle);
  if (!task) return written;
  refuseNullArray(first, numSampsPerChan, 6, status);
  refuseNullArray(second, numSampsPerChan, 7, status);
  refuseNegativeCount(numSampsPerChan, status);
  writePrologue(*task, autoStart, status, timeout);
  iWriter* writer = task->writer();
  if (status.isError() || !writer) return written;
  uInt32 channels = writer->getNumChannels(kDataKindCounter, status);
  if (status.isError()) return written;
  if (channels == 0) return raise(status, kNoChannelForTransfer), written;
  auto n = static_cast<uInt32>(numSampsPerChan);
  uInt64 count = uInt64{n} * channels;
  tPairArray<typename Pairs::tPair> pairs(count);
  if (pairs.failed()) return raise(status, kRecordOutOfMemory), written;
  for (uInt64 i = 0; i < count; ++i) pairs.data()[i] = Pairs::join(first[i], second[i]);
  writePairsThrough(*writer, dataLayout == 0 && n != 1, n, channels, pairs.data(), Pairs::format,
                    written, status);
  return written;
}

// One pair of a task of one counter channel.
template <class Pairs, class T = typename Pairs::tElement>
void writePairScalar(tCallFrame& call, TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                     T first, T second) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  writePrologue(*task, autoStart, status, timeout);
  iWriter* writer = task->writer();
  if (!writer) return;
  typename Pairs::tPair pair = Pairs::join(first, second);
  tInterleavedOutputScalingStrategy<typename Pairs::tPair> strategy(Pairs::format);
  strategy.buffer = &pair;
  strategy.channelCount = 1;
  uInt32 written = 0;
  writer->writeSamples(kDataKindCounter, 1, strategy, written, status);
}

template <class T>
constexpr int32 pairTraceCode = std::is_same_v<T, float64> ? kTraceFloat64Array : kTraceUInt32Array;
template <class T>
constexpr int32 pairValueCode = std::is_same_v<T, float64> ? kTraceFloat64 : kTraceUInt32;

template <class Pairs, class T = typename Pairs::tElement>
int32 tracedPairArrays(const char* function, const char* firstName, const char* secondName,
                       TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                       float64 timeout, bool32 dataLayout, const T* first, const T* second,
                       int32* numSampsPerChanWritten, bool32* reserved) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  traced("numSampsPerChan", numSampsPerChan, kTraceInt32),
                  traced("autoStart", autoStart, kTraceBool32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("dataLayout", dataLayout, layoutNames, kTraceBool32),
                  tracedArray(firstName, first, numSampsPerChan, pairTraceCode<T>),
                  tracedArray(secondName, second, numSampsPerChan, pairTraceCode<T>),
                  traced("numSampsPerChanWritten", numSampsPerChanWritten, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  storeCount(numSampsPerChanWritten,
             writePairArrays<Pairs>(call, taskHandle, numSampsPerChan, autoStart, timeout,
                                    dataLayout, first, second));
  return call.finish(tracedOutput("*numSampsPerChanWritten", numSampsPerChanWritten, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

template <class Pairs, class T = typename Pairs::tElement>
int32 tracedPairScalar(const char* function, const char* firstName, const char* secondName,
                       TaskHandle taskHandle, bool32 autoStart, float64 timeout, T first, T second,
                       bool32* reserved) {
  tCallFrame call(
      function, traced("taskHandle", taskHandle, kTracePointer),
      traced("autoStart", autoStart, kTraceBool32), traced("timeout", timeout, kTraceFloat64),
      traced(firstName, first, pairValueCode<T>), traced(secondName, second, pairValueCode<T>),
      traced("reserved", reserved, kTraceBool32Output));
  writePairScalar<Pairs>(call, taskHandle, autoStart, timeout, first, second);
  return call.finish(tracedOutput("*reserved", reserved, kTraceBool32));
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const float64 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeOwnCore(__func__, kTraceFloat64Array, analogF64, taskHandle, numSampsPerChan,
                      autoStart, timeout, dataLayout, writeArray, sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const int16 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeOwnCore(__func__, kTraceInt16Array, binaryI16, taskHandle, numSampsPerChan, autoStart,
                      timeout, dataLayout, writeArray, sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteBinaryI32(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const int32 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeOwnCore(__func__, kTraceInt32Array, binaryI32, taskHandle, numSampsPerChan, autoStart,
                      timeout, dataLayout, writeArray, sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteBinaryU16(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const uInt16 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeAsSigned(__func__, kTraceUInt16Array, UlvixWriteBinaryI16, taskHandle,
                       numSampsPerChan, autoStart, timeout, dataLayout, writeArray,
                       sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteBinaryU32(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const uInt32 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeAsSigned(__func__, kTraceUInt32Array, UlvixWriteBinaryI32, taskHandle,
                       numSampsPerChan, autoStart, timeout, dataLayout, writeArray,
                       sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteDigitalU8(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const uInt8 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  return writeOwnCore(__func__, kTraceUInt8Array, digitalU8, taskHandle, numSampsPerChan, autoStart,
                      timeout, dataLayout, writeArray, sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteDigitalU16(TaskHandle taskHandle, int32 numSampsPerChan,
                                      bool32 autoStart, float64 timeout, bool32 dataLayout,
                                      const uInt16 writeArray[], int32* sampsPerChanWritten,
                                      bool32* reserved) {
  return writeOwnCore(__func__, kTraceUInt16Array, digitalU16, taskHandle, numSampsPerChan,
                      autoStart, timeout, dataLayout, writeArray, sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan,
                                      bool32 autoStart, float64 timeout, bool32 dataLayout,
                                      const uInt32 writeArray[], int32* sampsPerChanWritten,
                                      bool32* reserved) {
  return writeOwnCore(__func__, kTraceUInt32Array, digitalU32, taskHandle, numSampsPerChan,
                      autoStart, timeout, dataLayout, writeArray, sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan,
                                        bool32 autoStart, float64 timeout, bool32 dataLayout,
                                        const uInt8 writeArray[], int32* sampsPerChanWritten,
                                        bool32* reserved) {
  return writeOwnCore(__func__, kTraceUInt8Array, digitalLines, taskHandle, numSampsPerChan,
                      autoStart, timeout, dataLayout, writeArray, sampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteAnalogScalarF64(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                           float64 value, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("autoStart", autoStart, kTraceBool32),
                  traced("timeout", timeout, kTraceFloat64), traced("value", value, kTraceFloat64),
                  traced("reserved", reserved, kTraceBool32Output));
  writeOneSample(call, taskHandle, autoStart, timeout, value, reserved, kDataKindAnalog,
                 kFormatF64);
  return call.finish(tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixWriteDigitalScalarU32(TaskHandle taskHandle, bool32 autoStart,
                                            float64 timeout, uInt32 value, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("autoStart", autoStart, kTraceBool32),
                  traced("timeout", timeout, kTraceFloat64), traced("value", value, kTraceUInt32),
                  traced("reserved", reserved, kTraceBool32Output));
  writeOneSample(call, taskHandle, autoStart, timeout, value, reserved, kDataKindDigital,
                 nQOMSRL100::kFormatU32);
  return call.finish(tracedOutput("*reserved", reserved, kTraceBool32));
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
  storeCount(sampsPerChanWritten,
             writeRawImpl(call, taskHandle, autoStart, numSamps, writeArray, reserved, timeout));
  return call.finish(tracedOutput("*sampsPerChanWritten", sampsPerChanWritten, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixWriteCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                   float64 timeout, bool32 dataLayout, const float64 frequency[],
                                   const float64 dutyCycle[], int32* numSampsPerChanWritten,
                                   bool32* reserved) {
  return tracedPairArrays<tFrequencyPairs>(__func__, "frequency", "dutyCycle", taskHandle,
                                           numSampsPerChan, autoStart, timeout, dataLayout,
                                           frequency, dutyCycle, numSampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteCtrTime(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                   float64 timeout, bool32 dataLayout, const float64 highTime[],
                                   const float64 lowTime[], int32* numSampsPerChanWritten,
                                   bool32* reserved) {
  return tracedPairArrays<tTimePairs>(__func__, "highTime", "lowTime", taskHandle, numSampsPerChan,
                                      autoStart, timeout, dataLayout, highTime, lowTime,
                                      numSampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteCtrTicks(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                    float64 timeout, bool32 dataLayout, const uInt32 highTicks[],
                                    const uInt32 lowTicks[], int32* numSampsPerChanWritten,
                                    bool32* reserved) {
  return tracedPairArrays<tTickPairs>(__func__, "highTicks", "lowTicks", taskHandle,
                                      numSampsPerChan, autoStart, timeout, dataLayout, highTicks,
                                      lowTicks, numSampsPerChanWritten, reserved);
}

int32 ULVIX_CALL UlvixWriteCtrFreqScalar(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                         float64 frequency, float64 dutyCycle, bool32* reserved) {
  return tracedPairScalar<tFrequencyPairs>(__func__, "frequency", "dutyCycle", taskHandle,
                                           autoStart, timeout, frequency, dutyCycle, reserved);
}

int32 ULVIX_CALL UlvixWriteCtrTimeScalar(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                         float64 highTime, float64 lowTime, bool32* reserved) {
  return tracedPairScalar<tTimePairs>(__func__, "highTime", "lowTime", taskHandle, autoStart,
                                      timeout, highTime, lowTime, reserved);
}

int32 ULVIX_CALL UlvixWriteCtrTicksScalar(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                          uInt32 highTicks, uInt32 lowTicks, bool32* reserved) {
  return tracedPairScalar<tTickPairs>(__func__, "highTicks", "lowTicks", taskHandle, autoStart,
                                      timeout, highTicks, lowTicks, reserved);
}
