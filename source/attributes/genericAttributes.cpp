#include "genericAttributes.h"

namespace nQOZKA100 {

void describeFailedOwner(tErrorContext contextOf, tTask& task, int32 attributeID,
                         const tNameVector& owners, uInt32 index, tStatus2& status) {
  if (!status.description()) return;
  tStatus2 local;
  tCaseInsensitiveBasicString context(tCaseInsensitiveBasicString::firstBuffer);
  contextOf(task, attributeID, owners, index, context, local);
  if (!local.isError() && !context.allocationFailed() && !context.empty())
    addChannelNameToDescription(status, context);
}

}  // namespace nQOZKA100
