// A task's reader and writer as the runs use them (streams.cpp): the sizes of their buffers and
// the channels that a read moves.
#pragma once

#include "task.h"

namespace nQOMSAI100 {

// Samples per channel kept unread before an overrun: the size set; else, with a clock, a second
// of samples and at least 10000, or a continuous run's samples per channel when more, up to what
// BufInputBufSize can show; none without a clock.
uInt64 inputBufferSize(tTaskBody& body, tStatus2& status);
// The scans that a clocked output's buffer holds now.
uInt64 bufferedScans(const tTaskBody& body);
// The scans it can hold: the size set, else what it holds and at least the samples per channel
// of the timing.
uInt64 outputBufferSize(tTaskBody& body, tStatus2& status);
// The task's channelIDs: those of the channels read. kNotInTask for a name of the selection that
// is not a channel of the task.
void selectChannelsToRead(tTaskBody& body, tStatus2& status);

}  // namespace nQOMSAI100
