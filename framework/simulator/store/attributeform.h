// Attribute stores in the text form of saved objects (attributeform.cpp).
#pragma once

#include "attributestore.h"
#include "textform.h"

namespace nQOMSAI100 {

// A "0xID = ..." line for each attribute of the store whose value was set ("set 5") or whose
// default is this object's own ("default 5", or "set 5 default 10"); live values are left out, but
// for those that hold a setting, and so are the values that are no setting (a read's timeout, a
// channel's type).
void writeAttributes(tFormWriter& out, const tAttributeStore& store);
// One such line, whose key the reader stands on, into the store. An ID the store lacks, a live
// value that holds no setting and a value not of the attribute's kind are refused with the line.
// Values are taken as they were kept, as a channel creator sets them: what the devices refuse,
// verification refuses.
void readAttribute(tAttributeStore& store, int32 id, tFormReader& in, tStatus2& status);
// The values set in `other`, a store of the same scope, carried over into `store` through that
// text form.
void takeValuesOf(tAttributeStore& store, const tAttributeStore& other, tStatus2& status);
// The first of the store's attributes whose value differs from that of the same attribute in
// `other`, a store of the same scope, held by either: nullptr when none does. Live values and
// per-device properties are not compared.
tAttributeBase* firstDifferenceFrom(tAttributeStore& store, tAttributeStore& other,
                                    tStatus2& status);

}  // namespace nQOMSAI100
