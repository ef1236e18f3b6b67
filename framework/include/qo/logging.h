// A task's file logging. The settings are the task's Logging... read attributes; they take no
// task lock of their own, so they may run while another call holds the task's lock.
#pragma once

#include "qo/tasks.h"

namespace nQOMSAI100 {

// Sets the file path, mode, group name and file operation (public Ulvix_Val_Log... values).
QO_API void MAPIConfigureLogging(tTask* task, const tCaseInsensitiveBasicString& filePath,
                                 int32 loggingMode, const tCaseInsensitiveBasicString& groupName,
                                 int32 operation, tStatus2& status);
// Names the file that logging goes on in from now on.
QO_API void MAPIStartNewFile(tTask* task, const tCaseInsensitiveBasicString& filePath,
                             tStatus2& status);

}  // namespace nQOMSAI100
