// Tasks and channels in the text form (taskform.cpp). A task is its [task] section (name and
// task attributes), one [channel] section for each channel in order (name, kind, physical
// channel, attributes), and then the stores that the channels' devices give it: [timing] (the
// first device's), [timing "Sim2"] for each further device, [device "Sim1"], [line "Sim1/out0"],
// [read] and [write]; then [logging], the file logging settings, unless all are at their
// defaults (logging.h).
#pragma once

#include "task.h"
#include "textform.h"

namespace nQOMSAI100 {

// With the task lock held.
void writeTask(tTaskBody& body, const tCaseInsensitiveBasicString& name, tFormWriter& out,
               tStatus2& status);
void writeChannel(const tChannel& channel, const tCaseInsensitiveBasicString& name,
                  tFormWriter& out, tStatus2& status);

// A new task, not yet in the task table, from the text that the reader stands at the start of
// (an optional [saved] section, then [task]); `rename`, when not empty, replaces its name.
// nullptr with the error raised; a refused line is kSavedTextMalformed naming it, and naming the
// object by the task's name in the text once that is read.
tTaskBody* readTask(tFormReader& in, const tCaseInsensitiveBasicString& rename, tStatus2& status);
// A new channel for `body` from the [channel] section the reader stands on, checked against the
// task's channels and the new ones in `made`; the reader moves past the section. A channel of
// the name, or the physical channel, of one of those is refused: in a task's own text as its
// line, and joining a task with kDuplicateChannelName naming it, as a creator refuses it.
enum class tChannelText { ofTask, joining };
tChannel* readChannel(tFormReader& in, tTaskBody& body, const tVector<tChannel*>& made,
                      tChannelText text, tStatus2& status);

}  // namespace nQOMSAI100
