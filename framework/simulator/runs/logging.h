// A task's file logging (logging.cpp). The logging settings are live read attributes: a Get shows
// and a Set changes the task's tLoggingSettings, under the body lock.
#pragma once

#include "task.h"
#include "textform.h"

namespace nQOMSAI100 {

void retrieveLogging(tTaskBody& body, iAttribute& attribute, tStatus2& status);
void commitLogging(tTaskBody& body, iAttribute& attribute, tStatus2& status);
// The simulator writes no log files: a task that would log refuses to start (kNotSimulated).
// With the body lock held, under which the logging operations change the settings.
void checkLoggingSimulated(tTaskBody& body, tStatus2& status);

// The [logging] section of `body`, and of a new task from the section the reader stands on,
// whose values are taken as they were kept; the reader moves past the section.
void writeLogging(tTaskBody& body, tFormWriter& out);
void readLogging(tFormReader& in, tTaskBody& body);

}  // namespace nQOMSAI100
