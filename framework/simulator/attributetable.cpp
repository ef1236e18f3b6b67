// The simulator's attribute table: each attribute that a task, its timing, reader, writer or
// channels have, with its value kind and default. The catalogue's generator writes the rows of
// the catalogued attributes; those that follow are not catalogued yet.
#include "attributestore.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

using enum tValueKind;
using enum tScope;

constexpr tAttributeRow rows[] = {
#include "simulated_attributes.inc"
    {0x1224, f64, read, 10.0, nullptr},        // ReadTimeout
    {0x1823, stringVector, read, 0, nullptr},  // ReadChannelsToRead: empty for all
    {0x1461, f64, write, 10.0, nullptr},       // WriteTimeout
    // Kept for the channel's creation; the accessors ask the framework's get18F5 and set18F5.
    {0x18F5, string, channel, 0, u""},   // PhysicalChanName
    {0x22EA, u32, channel, 0, nullptr},  // KondiCalEnable, stored only
    {0x2304, u32, channel, 0, nullptr},  // ChanIsGlobal: no creator makes one
    {0x10000, i32, task, 0, nullptr},    // the task's auto-start
    // The absolute times, all 1904-01-01 00:00 until set or recorded.
    {0x3131, time, timing, 0, nullptr},  // ArmStartTrigTrigWhen
    {0x304D, time, timing, 0, nullptr},  // StartTrigTrigWhen
    {0x3137, time, timing, 0, nullptr},  // SyncPulseTimeWhen
    {0x3182, time, timing, 0, nullptr},  // FirstSampClkWhen
    {0x314B, time, timing, 0, nullptr},  // StartTrigTimestampVal
    {0x312F, time, timing, 0, nullptr},  // RefTrigTimestampVal
    {0x3134, time, timing, 0, nullptr},  // ArmStartTrigTimestampVal
    {0x313A, time, timing, 0, nullptr},  // FirstSampTimestampVal
    // An analog input's own calibration date and its expiry, 1904-01-01 00:00 until set.
    {0x229A, time, channel, 0, nullptr, false, 1u},  // AIChanCalCalDate
    {0x229B, time, channel, 0, nullptr, false, 1u},  // AIChanCalExpDate
};

}  // namespace

const tAttributeRow* findAttributeRow(int32 id, tScope scope) {
  for (const auto& row : rows)
    if (row.id == id && row.scope == scope) return &row;
  return nullptr;
}

}  // namespace nQOMSAI100
