// The accessor of the units that TEDS data give for a channel. It names one channel to the
// framework's function, blanks filtered out, and leaves the task's channel text and its
// channel-list cache alone: a NULL or empty channel is an empty name, not every channel.
#include "accessors.h"

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixGetAITEDSUnits(TaskHandle taskHandle, const char channel[], char data[],
                                     uInt32 bufferSize) {
  tCallFrame call = accessorFrame(__func__, taskHandle, tChannelKey{channel},
                                  tracedPointer("data", data, kTraceTextBuffer),
                                  traced("bufferSize", bufferSize, kTraceUInt32));
  tCaseInsensitiveBasicString name(tCaseInsensitiveBasicString::firstBuffer);
  tCaseInsensitiveBasicString units(tCaseInsensitiveBasicString::firstBuffer);
  if (tTask* task = call.lockTask(taskHandle)) {
    checkAllocation(name, call.status());
    utf8ToWideString(channel, name, call.status());
    nQOMSAI100::filterWhiteSpaceW(name, call.status());
    checkAllocation(units, call.status());
    nQOMSAI100::get21E0(*task, name, units, call.status());
  }
  if (call.failed()) return call.finish(tracedTextOutput("data", data, 0));
  return deliverText(call, units, data, bufferSize);
}
