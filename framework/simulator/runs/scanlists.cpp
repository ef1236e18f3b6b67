// Switch scan tasks: a task without channels that holds a scan list and, when it starts, runs
// the list's entries over the switch device's relays, one after another, and is done.
#include "control.h"
#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "services.h"
#include "simulated.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "scanlists";

}  // namespace

void MAPICreateSwitchScanlist(tTask** task, tCaseInsensitiveBasicString& name,
                              const tCaseInsensitiveBasicString& scanList, void* registrar,
                              tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICreateSwitchScanlist", "", status))
    return;
  if (!task) return raiseCode(status, kValueNotAccepted, kUnit, __LINE__);
  checkScanList(scanList, status);
  tTask* created = nullptr;
  tCaseInsensitiveBasicString empty;
  MAPICreateTask(&created, name, empty, empty, registrar, status);
  if (status.isError()) return;
  tTaskAccess body(created, status);
  if (body && !body->scanList.assign(scanList.data(), scanList.size()))
    status.setCode(kOutOfMemory);
  if (status.isError()) {
    tStatus2 cleared;
    return MAPIDestroyTask(created, nullptr, cleared);
  }
  *task = created;
}

// A list run once, with each entry's connections broken before the next's are made (as each step
// does) or at once: a list that repeats would need a run in the background.
void runScanList(tTaskBody& body, tStatus2& status) {
  checkSettingsSimulated(body, tSettingPlace::scan, status);
  int32 breaking = body.scanSettings.get<tAttributeI32>(Ulvix_Attr_SwitchScanBreakMode, status);
  checkAccepted(Ulvix_Attr_SwitchScanBreakMode, tScope::scan, breaking, status);
  tNameVector entries;
  cpStringWcToVector(body.scanList, entries, status);
  for (const auto& entry : entries) {
    if (status.isError()) return;
    runScanStep(entry, status);
  }
}

}  // namespace nQOMSAI100
