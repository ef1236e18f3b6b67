// What a task tells about itself: its channels and devices, whether its channels are global,
// whether it has finished, and what TEDS data say of its channels.
#include "qo/attributelists.h"
#include "qo/codes.h"
#include "qo/mapi.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "taskinfo";

bool add(tNameVector& names, const char16_t* text, size_t size, tStatus2& status) {
  if (names.push_back(tCaseInsensitiveBasicString(text, size)) &&
      !names[names.size() - 1].allocationFailed())
    return true;
  status.setCode(kOutOfMemory);
  return false;
}

}  // namespace

void get1273(tTask& task, tNameVector& channels, tStatus2& status) {
  tTaskAccess body(&task, status);
  if (!body) return;
  channels.clear();
  for (const tChannel* channel : body->channels)
    if (!add(channels, channel->name.data(), channel->name.size(), status)) return;
}

void get2181(tTask& task, uInt32& count, tStatus2& status) {
  tTaskAccess body(&task, status);
  if (body) count = static_cast<uInt32>(body->channels.size());
}

void get230E(tTask& task, tNameVector& devices, tStatus2& status) {
  tTaskAccess body(&task, status);
  if (!body) return;
  devices.clear();
  forEachDevice(*body, [&](uInt32 device) {
    const char16_t* name = deviceNameOf(device);
    add(devices, name, std::char_traits<char16_t>::length(name), status);
  });
}

void get29BA(tTask& task, uInt32& count, tStatus2& status) {
  tTaskAccess body(&task, status);
  if (!body) return;
  count = 0;
  forEachDevice(*body, [&](uInt32) { ++count; });
}

void MAPIIsTaskDone(tTask* task, int32, uInt32& done, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIIsTaskDone", "", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  std::lock_guard guard(body->lock);
  refreshRun(*body, std::chrono::steady_clock::now());
  done = body->state != tTaskState::running;
  if (body->state == tTaskState::done && body->run.failure)
    raiseRunFailure(status, kUnit, __LINE__, body->run);
}

void get1274(tTask& task, uInt32& complete, tStatus2& status) {
  MAPIIsTaskDone(&task, 0, complete, status);
}

void get2304(tTask& task, const tNameVector& channels, uInt32& isGlobal, tStatus2& status) {
  tAttributeList list;
  getChannelAttributeList(task, Ulvix_Attr_ChanIsGlobal, channels, list, status);
  if (status.isError()) return;
  isGlobal = 1;
  for (iAttribute* object : list) {
    auto* attribute = static_cast<tAttributeU32*>(object->dynamicCast(tAttributeU32::classID));
    if (!attribute || !attribute->coercedValue) isGlobal = 0;
  }
}

void get21E0(tTask& task, const tCaseInsensitiveBasicString& channel,
             tCaseInsensitiveBasicString& units, tStatus2& status) {
  tTaskAccess body(&task, status);
  if (!body) return;
  const tChannel* found = findChannel(*body, channel);
  if (!found) return raiseForName(status, kNotInTask, kUnit, __LINE__, channel);
  const char16_t* text = tedsUnitsOf(found->physical);
  if (!text) return raiseForName(status, kAttributeNotApplicable, kUnit, __LINE__, channel);
  if (!units.assign(text, std::char_traits<char16_t>::length(text))) status.setCode(kOutOfMemory);
}

}  // namespace nQOMSAI100
