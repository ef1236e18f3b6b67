// What the read and the write functions share: the checks of the caller's arguments, the
// stream timeout held in the stream's attribute, and the one choice of the scaling strategy
// that lays out the caller's array.
#pragma once

#include "callframe.h"
#include "qo/mapi.h"
#include "qo/streams.h"
#include "tAttribute.h"

namespace nQOZKA100 {

inline constexpr tTraceName layoutNames[] = {
    {Ulvix_Val_GroupByChannel, "Ulvix_Val_GroupByChannel"},
    {Ulvix_Val_GroupByScanNumber, "Ulvix_Val_GroupByScanNumber"}};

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

// How a transfer lays out the caller's array: grouped by channel, by scan, or as the one value
// of a call that moves one sample of one channel, which the framework refuses for a task of
// several channels.
enum class tLayout { byScan, byChannel, oneValue };

// The caller's layout argument: Ulvix_Val_GroupByChannel groups by channel, any other value
// by scan. With one sample or one channel both layouts place every value alike.
inline tLayout layoutOf(bool32 layout) {
  return layout == Ulvix_Val_GroupByChannel ? tLayout::byChannel : tLayout::byScan;
}

// Builds the scaling strategy of `layout` over the caller's array on the stack and runs
// `transfer(strategy)`. `ByChannel` is the direction's by-channel strategy: a read's moves the
// channel blocks together after a short read.
template <template <class> class ByChannel, class T, class Transfer>
void throughStrategy(tLayout layout, nQOMSRL100::tScaledDataFormat format, T* array,
                     Transfer&& transfer) {
  if (layout == tLayout::byChannel) {
    ByChannel<T> strategy(format);
    strategy.buffer = array;
    transfer(strategy);
    return;
  }
  nQOMSRL100::tInterleavedScalingStrategy<T> strategy(format);
  strategy.buffer = array;
  if (layout == tLayout::oneValue) strategy.channelCount = 1;
  transfer(strategy);
}

}  // namespace nQOZKA100
