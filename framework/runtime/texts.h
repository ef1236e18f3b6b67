// The framework's English texts.
#pragma once

#include "qo/status.h"

namespace nQOMSAI100 {

// The description of a status code, or nullptr for a code nobody raises.
const char* statusDescription(int32 code);
// The description of a status: that of the case of its code that its report items tell, where
// the code's own would mislead, else the code's.
const char* statusDescription(const nQOMDBG100::tStatus2& status);
// The label of a report item in an error report.
const char* reportItemLabel(int32 itemID);
// The catalogue's name of an attribute, or nullptr for an ID that the catalogue lacks.
const char* attributeName(int32 attributeID);
// The attribute's group and the generic functions that reach it, or nullptr for an ID that
// the catalogue lacks.
const char* attributeGroupOf(int32 attributeID);
// The public constant that a value of the attribute, or of an argument (attribute 0), stands
// for, or nullptr: an attribute's values must be integers, and the value one that a single
// constant has.
const char* constantNameOf(int32 attributeID, float64 value);

}  // namespace nQOMSAI100
