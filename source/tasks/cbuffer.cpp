// The buffer configuration: each function is the exported buffer-size setter under its own
// name, which runs its own frame, takes the task lock and records its own error.
#include "callframe.h"

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixCfgInputBuffer(TaskHandle taskHandle, uInt32 numSampsPerChan) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("numSampsPerChan", numSampsPerChan, kTraceUInt32));
  return call.finishWith(UlvixSetBufInputBufSize(taskHandle, numSampsPerChan));
}

int32 ULVIX_CALL UlvixCfgOutputBuffer(TaskHandle taskHandle, uInt32 numSampsPerChan) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("numSampsPerChan", numSampsPerChan, kTraceUInt32));
  return call.finishWith(UlvixSetBufOutputBufSize(taskHandle, numSampsPerChan));
}
