// A run's event thread and the callbacks it delivers (events.cpp).
#pragma once

#include "control.h"

namespace nQOMSAI100 {

// With the body lock held: starts the event thread when the task has actions or is a watchdog;
// false, with the error, when it could not be started. A callback runs on it.
bool startEventThread(tTaskBody& body, tStatus2& status);
// Whether the calling thread is the event thread of a task.
bool onEventThread();
// With the body lock held: waits until no callback of a run up to `run` is in progress.
void waitForDelivery(tTaskBody& body, std::unique_lock<std::mutex>& held, uInt64 run);
// With the body lock held: takes an action out of its place. The action whose callback runs now
// is released by its delivery; any other is handed back, to be released once the lock is let go.
iEventAction* letGoOfAction(tTaskBody& body, iEventAction* action);
// Joins a thread taken out of a body, unless `end` or the calling thread, an event thread, lets it
// go: it then ends itself after its present action.
void finishEventThread(tEventThread& thread, tRunEnd end);

}  // namespace nQOMSAI100
