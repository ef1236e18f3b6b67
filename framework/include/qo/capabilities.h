// Device capabilities: what a device, or one of its physical channels, can do. They belong to no
// task: the library asks by name and attribute ID, and the framework fills a value holder of the
// kind the library expects.
#pragma once

#include "qo/attributes.h"

namespace nQOAVL100 {

using nQOMEL200::tValueKind;

// A place for a value of one kind.
class iValue {
 public:
  // The held value when it is of that kind, else nullptr.
  virtual void* valueOfKind(tValueKind kind) = 0;

 protected:
  ~iValue() = default;
};

template <class T>
class tValue final : public iValue {
 public:
  static constexpr tValueKind kind =
      nQOMEL200::valueKindOf<T, nQOMEL200::tAttributeSerializationStrategy>();
  void* valueOfKind(tValueKind asked) override { return asked == kind ? &value : nullptr; }

  T value{};
};

}  // namespace nQOAVL100

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;

// Fills the holder with the capability `attributeID` of the device or physical channel `name`
// ("Sim1", "Sim1/in0"). kNoSuchProperty when the attribute is no capability, kNotSupported when
// the device or channel lacks it, kDeviceNotFound when the name names neither,
// kUnexpectedObjectKind for a holder of another kind.
QO_API void getDeviceCapabilitiesAttribute(const tCaseInsensitiveBasicString& name,
                                           int32 attributeID, nQOAVL100::iValue& value,
                                           tStatus2& status);
// Sets the capability from the holder, or returns it to its default, with the same refusals.
QO_API void setDeviceCapabilitiesAttribute(const tCaseInsensitiveBasicString& name,
                                           int32 attributeID, nQOAVL100::iValue& value,
                                           tStatus2& status);
QO_API void resetDeviceCapabilitiesAttribute(const tCaseInsensitiveBasicString& name,
                                             int32 attributeID, tStatus2& status);

}  // namespace nQOMSAI100
