#include "genericAttributes.h"

namespace nQOZKA100 {

// A failure to find the name is dropped: the call's own error is what matters.
void describeFailedChannel(tTask& task, int32 attributeID, const tNameVector& channels,
                           uInt32 index, tStatus2& status) {
  tStatus2 local;
  tCaseInsensitiveBasicString context(tCaseInsensitiveBasicString::firstBuffer);
  nQOMSAI100::getChannelAttributeErrorContext(task, attributeID, channels, index, context, local);
  if (!local.isError() && !context.allocationFailed() && !context.empty())
    addChannelNameToDescription(status, context);
}

}  // namespace nQOZKA100
