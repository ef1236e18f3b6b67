// The simulator's attribute table: each attribute that a task, its timing, reader, writer or
// channels have, with its value kind and default. The catalogue's generator writes the rows of
// the attributes that the catalogue's pattern serves; those that follow are the hand-written
// accessors' and the ones that the catalogue does not list.
#include "attributestore.h"
#include "qo/internalattributes.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

using enum tValueKind;
using enum tScope;

constexpr tAttributeRow rows[] = {
#include "simulated_attributes.inc"
    {kAttrReadTimeout, f64, read, 10.0, nullptr},
    {Ulvix_Attr_ReadChannelsToRead, stringVector, read, 0, nullptr},  // empty for all
    {kAttrWriteTimeout, f64, write, 10.0, nullptr},
    // Kept for the channel's creation; the accessors ask the framework's get18F5 and set18F5.
    {Ulvix_Attr_PhysicalChanName, string, channel, 0, u""},
    {kAttrKondiCalEnable, u32, channel, 0, nullptr},
    {Ulvix_Attr_ChanIsGlobal, u32, channel, 0, nullptr},  // no creator makes one
    // A write's wish, kept with the writer's settings: taken while the task runs, when it starts
    // nothing, so that the write itself is judged.
    {kAttrAutoStart, i32, write, 0, nullptr},
    // The absolute times, all 1904-01-01 00:00 until set or recorded.
    {Ulvix_Attr_ArmStartTrigTrigWhen, time, timing, 0, nullptr},
    {Ulvix_Attr_StartTrigTrigWhen, time, timing, 0, nullptr},
    {Ulvix_Attr_SyncPulseTimeWhen, time, timing, 0, nullptr},
    {Ulvix_Attr_FirstSampClkWhen, time, timing, 0, nullptr},
    {Ulvix_Attr_StartTrigTimestampVal, time, timing, 0, nullptr},
    {Ulvix_Attr_RefTrigTimestampVal, time, timing, 0, nullptr},
    {Ulvix_Attr_ArmStartTrigTimestampVal, time, timing, 0, nullptr},
    {Ulvix_Attr_FirstSampTimestampVal, time, timing, 0, nullptr},
    // An analog input's own calibration date and its expiry, 1904-01-01 00:00 until set.
    {kAttrAIChanCalCalDate, time, channel, 0, nullptr, false, 1u},
    {kAttrAIChanCalExpDate, time, channel, 0, nullptr, false, 1u},
};

}  // namespace

const tAttributeRow* findAttributeRow(int32 id, tScope scope) {
  for (const auto& row : rows)
    if (row.id == id && row.scope == scope) return &row;
  return nullptr;
}

}  // namespace nQOMSAI100
