// A switch scan task: the framework makes a task that runs the scan list over the switch's
// relays when it starts. The handle pointer is tested first, so that nothing is made that the
// caller could not clear.
#include "callframe.h"
#include "qo/services.h"
#include "terminals.h"

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixSwitchCreateScanList(const char scanList[], TaskHandle* taskHandle) {
  tCallFrame call(__func__, tracedText("scanList", scanList),
                  tracedPointer("taskHandle", taskHandle, kTracePointer));
  call.nameInScope(scanList);
  if (!taskHandle) {
    raise(call.status(), kNullOutputPointer);
    return call.finish(tracedOutput("*taskHandle", taskHandle, kTraceCreatedTask));
  }
  tTerminal list(scanList, call.status());
  tCaseInsensitiveBasicString name(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(name, call.status());
  nQOMSAI100::MAPICreateSwitchScanlist(reinterpret_cast<tTask**>(taskHandle), name, list.name,
                                       nullptr, call.status());
  return call.finish(tracedOutput("*taskHandle", taskHandle, kTraceCreatedTask));
}
