// A task's timing (timing.cpp): the checks of its sample mode, clock and input buffer, and the
// configurations that change timing and triggers.
#pragma once

#include "task.h"

namespace nQOMSAI100 {

// A finite acquisition or generation takes at least one sample per channel, which a refusal
// gives as the bounds accepted.
void checkSampleMode(int32 mode, uInt64 sampsPerChan, tStatus2& status);
void checkSampleClock(float64 rate, int32 activeEdge, tStatus2& status);
// A clocked acquisition needs an input buffer of at least one sample per channel: a size of 0 is
// refused, with the bounds accepted, where it is set and at verification.
void checkInputBufferSize(tTaskBody& body, uInt64 size, tStatus2& status);
// The body of a task whose timing and triggers may be changed now: nullptr when the access
// failed, and with kTaskRunning, naming the operation, while the task is started.
tTaskBody* configurable(tTaskAccess& body, const char* operation, tStatus2& status);

}  // namespace nQOMSAI100
