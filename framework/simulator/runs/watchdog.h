// Watchdog tasks (watchdog.cpp): their timers, which a run keeps, and the outputs that an expired
// one holds.
#pragma once

#include "task.h"

namespace nQOMSAI100 {

// At start: the timeout and the states to drive at expiry. With the body lock held: arms the timer
// of a run starting now; expires the watchdog when its timer has run out, else moves `next` to
// when it will (false then).
void planWatchdogExpiry(tTaskBody& body, tStatus2& status);
void armWatchdog(tWatchdog& watchdog);
bool expireWatchdogWhenDue(tWatchdog& watchdog, tSteadyTime now, tSteadyTime& next);
// Refuses, with kOutputHeldByWatchdog naming the watchdog task and the output, a write or a start
// of a task with an output that an expired watchdog holds. With the task lock held and no body
// lock; while no watchdog holds an output it costs one load.
void refuseHeldOutputs(tTaskBody& body, tStatus2& status);
void retrieveWatchdogExpired(tTaskBody& body, iAttribute& attribute);

}  // namespace nQOMSAI100
