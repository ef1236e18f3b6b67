// The terminals of each device that settings may name: its timebases, its route terminals and its
// counters' outputs; and the report of a name that none of them has.
#include "qo/codes.h"
#include "services.h"

namespace nQOMSAI100 {

bool isTerminalOf(uInt32 device, const tCaseInsensitiveBasicString& name) {
  float64 rate = 0;
  uInt32 counter = 0;
  return timebaseRateOf(device, name, rate) || isRouteTerminalOf(device, name) ||
         counterOutputOf(device, name, counter);
}

bool appendTerminalNames(uInt32 device, tCaseInsensitiveBasicString& names) {
  bool kept = appendTimebaseNames(device, names) && appendRouteTerminalNames(device, names);
  for (uInt32 counter = 0; kept && counter < kCountersPerDevice; ++counter)
    kept = appendCounterOutputName(names, device, counter);
  return kept;
}

void raiseNoSuchTerminal(tStatus2& status, const char* unit, uInt32 line, int32 attribute,
                         const tCaseInsensitiveBasicString& terminal, uInt32 devices) {
  if (!nQOMDBG100::statusTakes(status.code(), kTerminalNotFound)) return;
  nQOMDBG100::tStatus2Description description;
  if (attribute)
    describe(description, kReportProperty, nQOMDBG100::tPropertyIDReportable(attribute));
  describeText(description, kReportValueGiven, terminal);
  tCaseInsensitiveBasicString names;
  bool kept = true;
  uInt32 named = 0, last = 0;
  for (uInt32 device = 0; device < kDeviceCount; ++device)
    if (devices & deviceBit(device)) {
      kept = kept && appendTerminalNames(device, names);
      ++named;
      last = device;
    }
  if (kept) describeText(description, kReportAcceptedValues, names);
  status.raise(kTerminalNotFound, "qoulvfu", unit, line, &description);
  if (named == 1) nameDeviceInReport(status, last);
}

}  // namespace nQOMSAI100
