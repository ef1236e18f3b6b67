// The framework's typed operations, one for each thing the library asks of it. Each takes the
// status last and does nothing when it already holds an error.
#pragma once

#include "qo/tasks.h"

namespace nQOMSAI100 {

// Creates a task of that name (an empty name gets one of the form "_unnamedTask<N>") and writes
// its address through `task`. The registrar is always nullptr.
QO_API void MAPICreateTask(const tCaseInsensitiveBasicString& name, void* registrar, tTask** task,
                           tStatus2& status);
// Ends the task: later look-ups fail, and its state goes once the last lock reference has.
QO_API void MAPIDestroyTask(tTask* task, tStatus2& status);

}  // namespace nQOMSAI100
