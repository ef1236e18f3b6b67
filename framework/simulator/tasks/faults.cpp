// The fault reports of a task's channels: for each kind of fault, the channels that have it. The
// simulated devices detect no fault of their own; a test reports one through the seam, and the
// report stands until the task ends or the next report of that kind.
#include "qo/faults.h"

#include "qo/codes.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

tNameVector* reportOf(tTaskBody& body, int32 listID) {
  for (tFaultReport* report : body.faults)
    if (report->listID == listID) return &report->channels;
  return nullptr;
}

}  // namespace

void faultFlag(tTask& task, int32 listID, uInt32& flag, tStatus2& status) {
  tTaskAccess body(&task, status);
  if (!body || nQOSEAM100::enterOperation("faultFlag", "", status)) return;
  tNameVector* channels = reportOf(*body, listID);
  flag = channels ? static_cast<uInt32>(channels->size()) : 0;
}

void faultChannels(tTask& task, int32 listID, tNameVector& channels, tStatus2& status) {
  tTaskAccess body(&task, status);
  if (!body || nQOSEAM100::enterOperation("faultChannels", "", status)) return;
  channels.clear();
  if (tNameVector* reported = reportOf(*body, listID))
    for (const auto& name : *reported)
      if (!channels.push_back(name) || channels[channels.size() - 1].allocationFailed())
        return status.setCode(kOutOfMemory);
}

#include "simulated_faults.inc"

}  // namespace nQOMSAI100

namespace nQOSEAM100 {

void reportFault(void* taskHandle, int32 listID, const char16_t* channels, tStatus2& status) {
  using namespace nQOMSAI100;
  tTaskAccess body(static_cast<tTask*>(taskHandle), status);
  if (!body) return;
  tNameVector* report = reportOf(*body, listID);
  if (!report) {
    auto* made = nQOPAL100::allocate<tFaultReport>();
    if (!made || !body->faults.push_back(made)) {
      if (made) nQOPAL100::release(made);
      return status.setCode(kOutOfMemory);
    }
    made->listID = listID;
    report = &made->channels;
  }
  tCaseInsensitiveBasicString text(channels, std::char_traits<char16_t>::length(channels));
  if (text.allocationFailed()) return status.setCode(kOutOfMemory);
  cpStringWcToVector(text, *report, status);
}

}  // namespace nQOSEAM100
