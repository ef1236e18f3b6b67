// The attributes of what a text names, with no task: a device ("Sim1"), a physical channel
// ("Sim1/in0", "Sim1/port0") or a custom scale, each through the attribute's own getter and
// setter; and the attributes of the system as a whole, which take no name. Values travel in a
// holder of the kind the caller expects (qo/capabilities.h).
#pragma once

#include "qo/capabilities.h"

namespace nQOMSAI100 {

// Fills the holder with the attribute `attributeID` of `name`. kDeviceNotFound or
// kScaleNotFound, quoting the name, when it names nothing that has the attribute; kNotSupported
// when the device or channel named does not support it; kNoSuchProperty when no named thing has
// such an attribute; kUnexpectedObjectKind for a holder of another kind.
QO_API void getNamedAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                              nQOAVL100::iValue& value, tStatus2& status);
// Sets the attribute from the holder, with the same refusals, and those of the value.
QO_API void setNamedAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                              nQOAVL100::iValue& value, tStatus2& status);

// Fills the holder with the system attribute `attributeID`; kNoSuchProperty for an attribute that
// the system does not have, kUnexpectedObjectKind for a holder of another kind.
QO_API void getSystemAttribute(int32 attributeID, nQOAVL100::iValue& value, tStatus2& status);

}  // namespace nQOMSAI100
