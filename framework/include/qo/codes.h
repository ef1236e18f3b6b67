// The framework's own status codes. Each has a text in the framework's table of descriptions.
#pragma once

#include "qo/types.h"

namespace nQOMSAI100 {

enum : int32 {
  kInvalidTaskHandle = -300000,   // the address is not a live task
  kMalformedNameList = -300001,   // a name list whose range cannot be expanded
  kClassNotRegistered = -300002,  // no class of that name in the registry
  kSeamInjected = -300003,        // a failure made by the test seam on purpose
};

}  // namespace nQOMSAI100
