// The capabilities of a device or of one of its physical channels, as lists. They belong to no
// task, so no lock is taken and nothing is verified.
#pragma once

#include "qo/capabilities.h"
#include "text.h"
#include "ulvix.h"

namespace nQOZKA100 {

// Fills `values` (a vector of int32, of float64 or of names) with the capability of the device
// or physical channel `name`, whose white space the caller has removed. A device that
// does not know the capability (kNoSuchProperty) or does not have it (kNotSupported) has none: the
// status is emptied, a warning it held included, and `values` is empty. Any other failure stays and
// leaves `values` as it was.
template <class V>
void getDeviceCapabilityVector(const tCaseInsensitiveBasicString& name, int32 attributeID,
                               V& values, tStatus2& status) {
  if (status.isError()) return;
  nQOAVL100::tValue<V> holder;
  nQOMSAI100::getDeviceCapabilitiesAttribute(name, attributeID, holder, status);
  if (status.code() == kNoSuchProperty || status.code() == kNotSupported) {
    status.clear();
    values = V();
  } else if (!status.isError()) {
    values = static_cast<V&&>(holder.value);
  }
}

// The input sources of an analog input channel: the one capability given as names.
inline void getDeviceCapabilityStringVector(const tCaseInsensitiveBasicString& name,
                                            tNameVector& values, tStatus2& status) {
  getDeviceCapabilityVector(name, Ulvix_Attr_PhysicalChanAIInputSrcs, values, status);
}

}  // namespace nQOZKA100
