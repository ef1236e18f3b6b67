// Helpers of the attribute accessors.
#pragma once

#include "callframe.h"

namespace nQOZKA100 {

// Whether the attribute belongs to a trigger or an exported trigger signal: its per-device
// objects are then the trigger master's, else the clock master's.
bool isTriggerAttributeID(int32 attributeID);

// The task's reader; nullptr, and kNoChannelOfDirection, when the task cannot read.
nQOMSRL100::iReader* readerOf(tTask& task, tStatus2& status);

// The channels of the task's reader (data kinds 1 to 4) or writer (1 to 3); kNoChannelOfDirection
// when it has none. The reader's count is left as it was when the status held an error on entry;
// the writer's is then 0.
void countReaderChannels(tTask& task, uInt32& count, tStatus2& status);
void countWriterChannels(tTask& task, uInt32& count, tStatus2& status);

// What a task's reader or writer computes: the width of its raw samples, and the bytes of one
// channel's sample in the digital-lines format; kNoChannelOfDirection when the task has none.
void readerRawDataWidth(tTask& task, uInt32& width, tStatus2& status);
void writerRawDataWidth(tTask& task, uInt32& width, tStatus2& status);
void readerDigitalLinesBytesPerChan(tTask& task, uInt32& bytes, tStatus2& status);
void writerDigitalLinesBytesPerChan(tTask& task, uInt32& bytes, tStatus2& status);

// Set or reset the read-all-available attribute. Either way the task's copy of it, which its
// Get answers from, takes the attribute's value afterwards, also when the change failed.
void setReadAllAvailSamp(tTask& task, uInt32 value, tStatus2& status);
void syncReadAllAvailSampCache(tTask& task, tStatus2& status);

}  // namespace nQOZKA100
