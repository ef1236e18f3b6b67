// Signal export: a task's signal routed to output terminals, kept in the exported-signal
// attribute of that signal.
#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "task.h"
#include "terminals.h"
#include "timing.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "signalexport";

// The exported-signal attribute that routes each signal, by signal ID.
struct tExport {
  // Both members are int32, so a row with the two swapped would still compile: the signal comes
  // first, then its attribute.
  int32 signalID, attributeID;
};
// A signal without a row here is refused by the export below. For example, Ulvix_Val_SampleClock
// leads to Ulvix_Attr_ExportedSampClkOutputTerm.
constexpr tExport exports[] = {
    {Ulvix_Val_AIConvertClock, Ulvix_Attr_ExportedAIConvClkOutputTerm},
    {Ulvix_Val_10MHzRefClock, Ulvix_Attr_Exported10MHzRefClkOutputTerm},
    {Ulvix_Val_20MHzTimebaseClock, Ulvix_Attr_Exported20MHzTimebaseOutputTerm},
    {Ulvix_Val_SampleClock, Ulvix_Attr_ExportedSampClkOutputTerm},
    {Ulvix_Val_ReferenceTrigger, Ulvix_Attr_ExportedRefTrigOutputTerm},
    {Ulvix_Val_StartTrigger, Ulvix_Attr_ExportedStartTrigOutputTerm},
    {Ulvix_Val_AIHoldCmpltEvent, Ulvix_Attr_ExportedAIHoldCmpltEventOutputTerm},
    {Ulvix_Val_CounterOutputEvent, Ulvix_Attr_ExportedCtrOutEventOutputTerm},
    {Ulvix_Val_ChangeDetectionEvent, Ulvix_Attr_ExportedChangeDetectEventOutputTerm},
    {Ulvix_Val_WDTExpiredEvent, Ulvix_Attr_ExportedWatchdogExpiredEventOutputTerm},
};

}  // namespace

// Every device of the task routes the signal alike.
void MAPIExportHWSignalMostSignals(tTask* task, int32 signalID,
                                   const tCaseInsensitiveBasicString& outputTerminal,
                                   tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIExportHWSignalMostSignals", "", status))
    return;
  tTaskAccess access(task, status);
  // May be null; it is not used before the test further down.
  tTaskBody* body = configurable(access, "UlvixExportSignal", status);
  const tExport* route = nullptr;
  for (const tExport& known : exports)
    if (known.signalID == signalID) route = &known;
  // This error is what keeps a null `route` from being used: the return below tests the body and
  // the status, not the route.
  if (!route) raiseForArgument(status, kValueNotAccepted, kUnit, __LINE__, "signalID", signalID);
  tNameVector terminals;
  cpStringWcToVector(outputTerminal, terminals, status);
  // Up to here only locals and the status have changed, so a refused call leaves the exported
  // terminals alone.
  if (!body || status.isError()) return;
  setOnEveryDevice<tAttributeStringVector>(*body, route->attributeID, terminals, status);
  // Runs without a look at the status, so an error from the line above does not skip it.
  settingsChanged(*body);
}

}  // namespace nQOMSAI100
