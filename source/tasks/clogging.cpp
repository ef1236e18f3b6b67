// File logging of a task. Neither function takes the task lock: the framework keeps the
// settings under a lock of its own, so a call goes through while a read of the task holds the
// task lock. The file path and group name are free text, trimmed at their ends only.
#include "callframe.h"
#include "qo/logging.h"

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixConfigureLogging(TaskHandle taskHandle, const char filePath[],
                                       int32 loggingMode, const char groupName[], int32 operation) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("filePath", filePath),
                  tracedEnum("loggingMode", Ulvix_Attr_LoggingMode, loggingMode),
                  tracedText("groupName", groupName),
                  tracedEnum("operation", Ulvix_Attr_LoggingXLDFOperation, operation));
  call.nameTask(taskHandle);
  tCaseInsensitiveBasicString path(tCaseInsensitiveBasicString::firstBuffer);
  tCaseInsensitiveBasicString group(tCaseInsensitiveBasicString::firstBuffer);
  utf8ToFreeText(filePath, path, call.status());
  utf8ToFreeText(groupName, group, call.status());
  nQOMSAI100::MAPIConfigureLogging(static_cast<tTask*>(taskHandle), path, loggingMode, group,
                                   operation, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixStartNewFile(TaskHandle taskHandle, const char filePath[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("filePath", filePath));
  call.nameTask(taskHandle);
  tCaseInsensitiveBasicString path(tCaseInsensitiveBasicString::firstBuffer);
  utf8ToFreeText(filePath, path, call.status());
  nQOMSAI100::MAPIStartNewFile(static_cast<tTask*>(taskHandle), path, call.status());
  return call.finish();
}
