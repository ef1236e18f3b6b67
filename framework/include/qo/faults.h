// The fault reports of a task: for each kind of fault, a flag that tells whether any channel of
// the task has it and the list of those channels. Each is a function named by its attribute ID.
#pragma once

#include "qo/tasks.h"

namespace nQOMSAI100 {

#include "fault_functions.inc"

}  // namespace nQOMSAI100
