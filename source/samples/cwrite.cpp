// Writes: under the task lock, test the arguments, run the prologue (the auto-start wish, the
// writer, the timeout), and let the task's writer take the caller's array through a scaling
// strategy. The library never waits and never starts a task: both wishes reach the framework as
// attributes.
#include "transfer.h"

namespace nQOZKA100 {
namespace {

using nQOMSRL100::iWriter;
using nQOMSRL100::kFormatF64;
using nQOMSRL100::tInterleavedOutputScalingStrategy;
using nQOMSRL100::tNoninterleavedOutputScalingStrategy;

constexpr int32 writeTimeoutAttribute = 0x1461;

constexpr tTraceName layoutNames[] = {{0, "Ulvix_Val_GroupByChannel"},
                                      {1, "Ulvix_Val_GroupByScanNumber"}};

iWriter* writerOf(tTask& task, tStatus2& status) {
  iWriter* writer = task.writer();
  if (!writer) raiseIn(status, "tTask", -200092);
  return writer;
}

void refuseNegativeCount(int32 count, tStatus2& status) {
  if (count >= 0 || status.isError()) return;
  tGenericStatusDescription description;
  description.addLong(210, count);
  raiseWithDescription(status, -200622, description);
}

void syncWriteTimeout(tTask& task, iWriter* writer, tStatus2& status, float64 timeout) {
  if (status.isError() || task.writeTimeoutCache == timeout) return;
  nQOMEL200::iAttribute* object = writer->getAttribute(writeTimeoutAttribute, status);
  if (!object && !status.isError())
    setStatusWithAttributeID(writeTimeoutAttribute, -200452, status);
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
  if (!writer && !status.isError()) raiseIn(status, "tTask", -200092);
  if (writer && timeout != task.writeTimeoutCache) syncWriteTimeout(task, writer, status, timeout);
}

uInt32 writeAnalog(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                   float64 timeout, bool32 dataLayout, const float64* array, bool32* reserved) {
  tStatus2& status = call.status();
  uInt32 written = 0;
  tTask* task = call.lockTask(taskHandle);
  if (!task) return written;
  iWriter* writer = writerOf(*task, status);
  refuseReserved(reserved, status);
  refuseNullArray(array, numSampsPerChan, 6, status);
  refuseNegativeCount(numSampsPerChan, status);
  if (status.isError()) return written;
  writePrologue(*task, autoStart, status, timeout);
  auto* samples = const_cast<float64*>(array);  // the output strategy only reads it
  if (dataLayout == 0 && numSampsPerChan != 1) {
    tNoninterleavedOutputScalingStrategy<double> strategy(kFormatF64);
    strategy.buffer = status.isError() ? nullptr : samples;
    writer->writeSamples(1, static_cast<uInt32>(numSampsPerChan), strategy, written, status);
  } else {
    tInterleavedOutputScalingStrategy<double> strategy(kFormatF64);
    strategy.buffer = samples;
    writer->writeSamples(1, static_cast<uInt32>(numSampsPerChan), strategy, written, status);
  }
  return written;
}

void writeAnalogScalar(tCallFrame& call, TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                       float64& value, bool32* reserved) {
  tStatus2& status = call.status();
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  iWriter* writer = writerOf(*task, status);
  refuseReserved(reserved, status);
  if (status.isError()) return;
  writePrologue(*task, autoStart, status, timeout);
  tInterleavedOutputScalingStrategy<double> strategy(kFormatF64);
  strategy.buffer = &value;
  strategy.channelCount = 1;
  uInt32 written = 0;
  writer->writeSamples(1, 1, strategy, written, status);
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

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const float64 writeArray[],
                                     int32* sampsPerChanWritten, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("numSampsPerChan", numSampsPerChan, kTraceInt32),
                  traced("autoStart", autoStart, kTraceBool32),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedNamed("dataLayout", dataLayout, layoutNames, kTraceBool32),
                  tracedArray("writeArray", writeArray, numSampsPerChan, kTraceFloat64Array),
                  traced("sampsPerChanWritten", sampsPerChanWritten, kTraceInt32Output),
                  traced("reserved", reserved, kTraceBool32Output));
  storeCount(sampsPerChanWritten, writeAnalog(call, taskHandle, numSampsPerChan, autoStart, timeout,
                                              dataLayout, writeArray, reserved));
  return call.finish(tracedOutput("*sampsPerChanWritten", sampsPerChanWritten, kTraceInt32),
                     tracedOutput("*reserved", reserved, kTraceBool32));
}

int32 ULVIX_CALL UlvixWriteAnalogScalarF64(TaskHandle taskHandle, bool32 autoStart, float64 timeout,
                                           float64 value, bool32* reserved) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("autoStart", autoStart, kTraceBool32),
                  traced("timeout", timeout, kTraceFloat64), traced("value", value, kTraceFloat64),
                  traced("reserved", reserved, kTraceBool32Output));
  writeAnalogScalar(call, taskHandle, autoStart, timeout, value, reserved);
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
