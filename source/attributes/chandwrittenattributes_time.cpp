// The accessors of the absolute-time attributes: the trigger times, the sync pulse time, the
// first sample clock's time and the timestamps that the devices record. The 16 bytes cross the
// boundary unchanged in both directions: no conversion, no range check.
// Errors raised here name the unit "chandwrittenattributes", whose accessors these are.
#include <cstring>

#include "genericAttributes.h"

namespace nQOZKA100 {
namespace {

using nQOMEL200::tAttributeTime;
using nQOMSEL200::tSSTimeAbsolute;

constexpr char kUnit[] = "chandwrittenattributes";

static_assert(sizeof(UlvixAbsoluteTime) == sizeof(tSSTimeAbsolute));

// The timing walks serve the absolute-time class as they stand; its values agree only when all
// four words do. These IDs are none of the trigger IDs, so a Get reads the clock master's.
constexpr auto getTimingAttributeTime = &getTimingAttribute<tAttributeTime>;
constexpr auto setTimingAttributeTime = &setTimingAttribute<tAttributeTime>;
constexpr auto resetTimingAttributeTime = &resetTimingAttribute<tAttributeTime>;

tTraced tracedTime(const UlvixAbsoluteTime* time) {
  return tTraced("timestamp", time, 1, sizeof *time, kTraceAbsoluteTime);
}

// A failed read of a task leaves zeros at data; a handle that is no task leaves data alone.
int32 getTimeAttributeBody(const char* function, TaskHandle taskHandle, int32 attributeID,
                           UlvixAbsoluteTime* data) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer));
  if (tTask* task = call.lockTask(taskHandle)) {
    if (!data) raiseIn(call.status(), kUnit, kNullOutputPointer);
    tSSTimeAbsolute value{};
    getTimingAttributeTime(*task, nQOMSAI100::emptyDeviceList(), attributeID, value, call.status());
    if (data) std::memcpy(data, &value, sizeof value);
  }
  if (!data) return call.finish();
  return call.finish(tracedTime(data));
}

int32 setTimeAttributeBody(const char* function, TaskHandle taskHandle, int32 attributeID,
                           const UlvixAbsoluteTime& data) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer), tracedTime(&data));
  if (tTask* task = call.lockTask(taskHandle)) {
    tSSTimeAbsolute value;
    std::memcpy(&value, &data, sizeof value);
    setTimingAttributeTime(*task, nQOMSAI100::emptyDeviceList(), attributeID, value, call.status());
  }
  return call.finish();
}

int32 resetTimeAttributeBody(const char* function, TaskHandle taskHandle, int32 attributeID) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer));
  if (tTask* task = call.lockTask(taskHandle))
    resetTimingAttributeTime(*task, nQOMSAI100::emptyDeviceList(), attributeID, call.status());
  return call.finish();
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixGetArmStartTrigTrigWhen(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_ArmStartTrigTrigWhen, data);
}
int32 ULVIX_CALL UlvixSetArmStartTrigTrigWhen(TaskHandle taskHandle, UlvixAbsoluteTime data) {
  return setTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_ArmStartTrigTrigWhen, data);
}
int32 ULVIX_CALL UlvixResetArmStartTrigTrigWhen(TaskHandle taskHandle) {
  return resetTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_ArmStartTrigTrigWhen);
}

int32 ULVIX_CALL UlvixGetStartTrigTrigWhen(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_StartTrigTrigWhen, data);
}
int32 ULVIX_CALL UlvixSetStartTrigTrigWhen(TaskHandle taskHandle, UlvixAbsoluteTime data) {
  return setTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_StartTrigTrigWhen, data);
}
int32 ULVIX_CALL UlvixResetStartTrigTrigWhen(TaskHandle taskHandle) {
  return resetTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_StartTrigTrigWhen);
}

int32 ULVIX_CALL UlvixGetSyncPulseTimeWhen(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_SyncPulseTimeWhen, data);
}
int32 ULVIX_CALL UlvixSetSyncPulseTimeWhen(TaskHandle taskHandle, UlvixAbsoluteTime data) {
  return setTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_SyncPulseTimeWhen, data);
}
int32 ULVIX_CALL UlvixResetSyncPulseTimeWhen(TaskHandle taskHandle) {
  return resetTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_SyncPulseTimeWhen);
}

int32 ULVIX_CALL UlvixGetFirstSampClkWhen(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_FirstSampClkWhen, data);
}
int32 ULVIX_CALL UlvixSetFirstSampClkWhen(TaskHandle taskHandle, UlvixAbsoluteTime data) {
  return setTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_FirstSampClkWhen, data);
}
int32 ULVIX_CALL UlvixResetFirstSampClkWhen(TaskHandle taskHandle) {
  return resetTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_FirstSampClkWhen);
}

int32 ULVIX_CALL UlvixGetStartTrigTimestampVal(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_StartTrigTimestampVal, data);
}
int32 ULVIX_CALL UlvixGetRefTrigTimestampVal(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_RefTrigTimestampVal, data);
}
int32 ULVIX_CALL UlvixGetArmStartTrigTimestampVal(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_ArmStartTrigTimestampVal, data);
}
int32 ULVIX_CALL UlvixGetFirstSampTimestampVal(TaskHandle taskHandle, UlvixAbsoluteTime* data) {
  return getTimeAttributeBody(__func__, taskHandle, Ulvix_Attr_FirstSampTimestampVal, data);
}
