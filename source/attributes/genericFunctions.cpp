#include "genericFunctions.h"

#include "callframe.h"
#include "qo/names.h"
#include "status.h"
#include "text.h"

namespace nQOZKA100 {

int32 answerOwnError(int32 code, int32 attribute, TaskHandle task, tRaiseSite where) {
  tCallFrame call(tCallFrame::untraced);
  // The last error looks the name up only through the task table, so a stale or foreign
  // handle names nothing and is never followed.
  if (task) call.nameTask(task);
  tGenericStatusDescription description;
  description.addAttributeID(kReportProperty, attribute);
  if (code == kAttributeNotInGroup) description.addAttributeGroup(attribute);
  raiseWithDescription(call.status(), code, description, where);
  return call.finish();
}

int32 refuseDeviceNames(int32 attribute, const char* deviceNames) {
  if (attribute == -1) return kAttributeNotInGroup;
  tStatus2 status;
  nQOULVS100::tNarrowString names;
  utf8ToNarrowString(deviceNames, names, status);
  nQOMSAI100::filterWhiteSpacemb(names, status);
  int32 code = status.isError() ? status.code() : names.empty() ? 0 : kAttributeNotInGroup;
  status.release();
  return code;
}

}  // namespace nQOZKA100
