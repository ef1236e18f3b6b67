// What the read and the write functions share: the checks of the caller's arguments, and the
// stream timeout held in the stream's attribute.
#pragma once

#include "callframe.h"
#include "qo/mapi.h"
#include "tAttribute.h"

namespace nQOZKA100 {

// The reserved argument must be NULL (kReservedNotNull).
inline void refuseReserved(bool32* reserved, tStatus2& status,
                           tRaiseSite where = tRaiseSite::here()) {
  if (reserved) raiseIn(status, "cread", kReservedNotNull, nullptr, where);
}

// A NULL array is refused (kArrayNull, report item 101 the argument's position) unless no sample is
// asked for.
inline void refuseNullArray(const void* array, int32 count, uInt32 position, tStatus2& status,
                            tRaiseSite where = tRaiseSite::here()) {
  if (array || count == 0 || status.isError()) return;
  tGenericStatusDescription description;
  description.addUnsigned(kReportArgumentPosition, position);
  raiseWithDescription(status, kArrayNull, description, where);
}

// Sets the stream's timeout attribute, found by the caller, to `timeout` unless it holds it
// already, and remembers it in the task's cache. A changed setting leaves the task unverified.
inline void holdStreamTimeout(tTask& task, nQOMEL200::iAttribute* object, float64& cache,
                              float64 timeout, tStatus2& status) {
  auto* attribute = castAttribute<nQOMEL200::tAttributeF64>(object, status);
  if (status.isError()) return;
  bool holdsIt = attribute->state == tAttributeBase::kUserSet &&
                 attribute->desiredValue == timeout && !attribute->committalStrategy;
  if (!holdsIt && setAttributeValue(*attribute, timeout, status))
    nQOMSAI100::setAttributeStateNotVerified(task, status);
  if (!status.isError()) cache = timeout;
}

}  // namespace nQOZKA100
