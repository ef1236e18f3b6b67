// The framework's English texts.
#pragma once

#include "qo/types.h"

namespace nQOMSAI100 {

// The description of a status code, or nullptr for a code nobody raises.
const char* statusDescription(int32 code);
// The label of a report item in an error report.
const char* reportItemLabel(int32 itemID);

}  // namespace nQOMSAI100
