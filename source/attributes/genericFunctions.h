// What the generated generic attribute functions share: their own three answers and the test
// of a per-device function's device list. The functions themselves add no frame around the
// accessor they pick: the accessor traces, locks and keeps its own last error.
#pragma once

#include "status.h"
#include "ulvix.h"

namespace nQOZKA100 {

// Raises `code` with report item 43 naming the attribute (and, for kAttributeNotInGroup, the
// group that it is in), in the unit and at the line of the answer, keeps it as the thread's last
// error, naming the task when `task` is one (a handle that is not a live task is named by nothing),
// and returns the code. Not traced.
int32 answerOwnError(int32 code, int32 attribute, TaskHandle task,
                     tRaiseSite where = tRaiseSite::here());

// Whether a per-device function may hand an attribute that is not per device to the task-wide
// group: 0 when the device list names nothing (NULL, empty or blanks only); kAttributeNotInGroup
// for the ID -1 or a list that names a device; the memory error when the list could not be copied.
int32 refuseDeviceNames(int32 attribute, const char* deviceNames);

}  // namespace nQOZKA100
