// Signal export: a task's signal routed to output terminals, kept in the exported-signal
// attribute of that signal.
#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "signalexport";

// The exported-signal attribute that routes each signal, by signal ID.
struct tExport {
  int32 signalID, attributeID;
};
constexpr tExport exports[] = {
    {Ulvix_Val_AIConvertClock, 0x1687},       {Ulvix_Val_10MHzRefClock, 0x226E},
    {Ulvix_Val_20MHzTimebaseClock, 0x1657},   {Ulvix_Val_SampleClock, 0x1663},
    {Ulvix_Val_ReferenceTrigger, 0x590},      {Ulvix_Val_StartTrigger, 0x584},
    {Ulvix_Val_AIHoldCmpltEvent, 0x18ED},     {Ulvix_Val_CounterOutputEvent, 0x1717},
    {Ulvix_Val_ChangeDetectionEvent, 0x2197}, {Ulvix_Val_WDTExpiredEvent, 0x21AA},
};

}  // namespace

// Every device of the task routes the signal alike.
void MAPIExportHWSignalMostSignals(tTask* task, int32 signalID,
                                   const tCaseInsensitiveBasicString& outputTerminal,
                                   tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIExportHWSignalMostSignals", "", status))
    return;
  tTaskAccess access(task, status);
  tTaskBody* body = configurable(access, status);
  const tExport* route = nullptr;
  for (const tExport& known : exports)
    if (known.signalID == signalID) route = &known;
  if (!route) raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, 0, signalID);
  tNameVector terminals;
  cpStringWcToVector(outputTerminal, terminals, status);
  if (!body || status.isError()) return;
  setOnEveryDevice<tAttributeStringVector>(*body, route->attributeID, terminals, status);
  settingsChanged(*body);
}

}  // namespace nQOMSAI100
