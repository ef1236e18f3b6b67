// Reads: under the task lock, test the arguments, resolve the number of samples, test it
// against the caller's array, pass a changed timeout on, and let the task's reader fill the
// array through a scaling strategy. The library copies no sample itself and allocates nothing.
#include "read.h"

#include "attributehelpers.h"
#include "tWaveformAttributesCallback.h"
#include "transfer.h"

namespace nQOZKA100 {
namespace {

using nQOMSRL100::iReader;
using nQOMSRL100::kFormatF64;
using nQOMSRL100::tInterleavedInputScalingStrategy;
using nQOMSRL100::tNoninterleavedInputScalingStrategy;

constexpr int32 readTimeoutAttribute = 0x1224;

constexpr tTraceName autoNames[] = {{-1, "Ulvix_Val_Auto"}};
constexpr tTraceName layoutNames[] = {{0, "Ulvix_Val_GroupByChannel"},
                                      {1, "Ulvix_Val_GroupByScanNumber"}};

// -200229 when `perChannel` × `factor` does not fit the caller's `arraySize`; the product is
// formed without overflow.
void checkArraySize(uInt32 perChannel, uInt32 factor, uInt32 arraySize, int32 neededItem,
                    tStatus2& status) {
  uInt64 needed = static_cast<uInt64>(perChannel) * factor;
  if (status.isError() || (needed <= 0xFFFFFFFFu && needed <= arraySize)) return;
  tGenericStatusDescription description;
  description.addUnsigned(12, arraySize);
  description.addUnsigned(neededItem, static_cast<uInt32>(needed));
  raiseWithDescription(status, -200229, description);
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
    description.addLong(48, n);
    if (description.buildStatus.isError()) return mergeStatus(status, description.buildStatus);
    raiseIn(status, "read", -200096, &description);
  }
}

// The reader sees the timeout only through its attribute, which is written when it changes.
void updateReadTimeout(tTask& task, iReader& reader, tStatus2& status, float64 timeout) {
  if (status.isError() || task.readTimeoutCache == timeout) return;
  nQOMEL200::iAttribute* object = reader.getAttribute(readTimeoutAttribute, status);
  if (!object && !status.isError()) {
    tGenericStatusDescription description;
    description.addAttributeID(43, readTimeoutAttribute);
    raiseIn(status, "read", -200452, &description);
  }
  holdStreamTimeout(task, object, task.readTimeoutCache, timeout, status);
}

int32 readF64Core(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan, bool32 fillMode,
                  const tWaveformTiming& timing, float64* readArray, uInt32 arraySizeInSamps,
                  int32* sampsPerChanRead, uInt32 dataKind, bool32* reserved, float64 timeout) {
  tStatus2& status = call.status();
  uInt32 read = 0;
  if (tTask* task = call.lockTask(taskHandle)) {
    refuseReserved(reserved, status);
    refuseNullArray(readArray, numSampsPerChan, 5, status);
    iReader* reader = readerOf(*task, status);
    uInt32 channels = status.isError() ? 0 : reader->getNumChannels(dataKind == 3 ? 3 : 1, status);
    int32 n = numSampsPerChan;
    if (!status.isError()) resolveNumSampsPerChan(*task, n, status);
    auto perChannel =
        clampAutomatic(numSampsPerChan, static_cast<uInt32>(n), arraySizeInSamps, channels);
    checkArraySize(perChannel, channels, arraySizeInSamps, 100, status);
    if (!status.isError()) {
      updateReadTimeout(*task, *reader, status, timeout);
      tWaveformAttributesCallback callback(timing);
      auto* attributes = timing.complete() ? &callback : nullptr;
      if (fillMode == 0 && perChannel != 1 && channels != 1) {
        tNoninterleavedInputScalingStrategy<double> strategy(kFormatF64);
        strategy.buffer = status.isError() ? nullptr : readArray;
        reader->readSamples(dataKind, perChannel, strategy, read, attributes, status);
      } else {
        tInterleavedInputScalingStrategy<double> strategy(kFormatF64);
        strategy.buffer = readArray;
        reader->readSamples(dataKind, perChannel, strategy, read, attributes, status);
      }
    }
  }
  if (sampsPerChanRead) *sampsPerChanRead = static_cast<int32>(read);
  return status.code();
}

int32 readScalarCore(tCallFrame& call, TaskHandle taskHandle, float64* value, uInt32 dataKind,
                     bool32* reserved, float64 timeout) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return status.code();
  refuseReserved(reserved, status);
  refuseNullArray(value, 1, 3, status);
  iReader* reader = readerOf(*task, status);
  if (status.isError()) return status.code();
  updateReadTimeout(*task, *reader, status, timeout);
  tInterleavedInputScalingStrategy<double> strategy(kFormatF64);
  strategy.buffer = value;
  strategy.channelCount = 1;
  uInt32 read = 0;
  reader->readSamples(dataKind, 1, strategy, read, nullptr, status);
  return status.code();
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
  checkArraySize(samples, bytesPerSample, arraySizeInBytes, 99, status);
  if (status.isError()) return;
  updateReadTimeout(*task, *reader, status, timeout);
  reader->readRaw(samples, readArray, read, status);
}

// The read of UlvixReadAnalogF64, with the waveform's timing arrays when it has them; the
// waveform read is traced as that function too.
int32 readAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                    const tWaveformTiming& timing, float64 readArray[], uInt32 arraySizeInSamps,
                    int32* sampsPerChanRead, bool32* reserved) {
  tCallFrame call("UlvixReadAnalogF64", traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("numSampsPerChan", numSampsPerChan, autoNames, kTraceInt32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("fillMode", fillMode, layoutNames, kTraceBool32),
                  traced("readArray", readArray, kTraceFloat64Array),
                  traced("arraySizeInSamps", arraySizeInSamps, kTraceUInt32),
                  traced("sampsPerChanRead", sampsPerChanRead, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  readF64Core(call, taskHandle, numSampsPerChan, fillMode, timing, readArray, arraySizeInSamps,
              sampsPerChanRead, 1, reserved, timeout);
  return call.finish(
      tracedArrayOutput("readArray", readArray, arraySizeInSamps, kTraceFloat64Array),
      tracedOutput("*sampsPerChanRead", sampsPerChanRead, kTraceInt32),
      tracedOutput("*reserved", reserved, kTraceBool32));
}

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
  readScalarCore(call, taskHandle, value, 1, reserved, timeout);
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
