// Routing a signal of a task to an output terminal. The routing is the framework's; the library
// converts the terminal name, filters its white space and hands both on under the task lock.
#include "callframe.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "signalNames.h"

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixExportSignal(TaskHandle taskHandle, int32 signalID,
                                   const char outputTerminal[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("signalID", signalID, signalNames, kTraceInt32),
                  tracedText("outputTerminal", outputTerminal));
  tTask* task = call.lockTask(taskHandle);
  tCaseInsensitiveBasicString terminal(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(terminal, call.status());
  utf8ToWideString(outputTerminal, terminal, call.status());
  nQOMSAI100::filterWhiteSpaceW(terminal, call.status());
  if (task) nQOMSAI100::MAPIExportHWSignalMostSignals(task, signalID, terminal, call.status());
  return call.finish();
}
