// The software trigger: one framework operation under the task lock. Every trigger ID reaches
// the framework unchanged, which judges it; the known ones are traced by name.
#include "callframe.h"
#include "qo/mapi.h"
#include "signalNames.h"

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixSendSoftwareTrigger(TaskHandle taskHandle, int32 triggerID) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("triggerID", triggerID, signalNames, kTraceInt32));
  if (tTask* task = call.lockTask(taskHandle))
    nQOMSAI100::MAPISendSoftwareTrigger(task, triggerID, call.status());
  return call.finish();
}
