// Routes between the terminals of the simulated devices: "/Sim1/term0" to "/Sim1/term15". A
// route joins two terminals of one device, whatever its signal modifiers; each destination is
// driven by one source at a time.
#include <cstdio>
#include <mutex>

#include "devices.h"
#include "qo/codes.h"
#include "qo/seam.h"
#include "services.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "routes";
constexpr uInt32 kTerminalsPerDevice = 16;
constexpr uInt32 kUndriven = kTerminalsPerDevice;

struct tTerminalAt {
  uInt32 device, index;
};

struct tRoutes {
  std::mutex lock;  // guards sourceOf
  uInt32 sourceOf[kDeviceCount][kTerminalsPerDevice];
  tRoutes() {
    for (auto& device : sourceOf)
      for (uInt32& source : device) source = kUndriven;
  }
};
tRoutes& routes() {
  static tRoutes state;
  return state;
}

// "/Sim1/term3": a leading slash, a device, "/term" and a number below 16.
bool findTerminal(const tCaseInsensitiveBasicString& name, tTerminalAt& found) {
  if (name.size() < 2 || name.data()[0] != u'/') return false;
  for (found.device = 0; found.device < kDeviceCount; ++found.device) {
    const char16_t* end = name.end();
    const char16_t* at = afterDevice(name.begin() + 1, end, deviceNameOf(found.device));
    if (!at) continue;
    const char16_t prefix[] = u"term";
    if (end - at < 5 || nQOULVS100::compareWideRangesNoCase(at, at + 4, prefix, prefix + 4) != 0)
      return false;
    at += 4;
    if (end - at > 2 || (*at == u'0' && end - at > 1)) return false;
    found.index = 0;
    for (; at != end; ++at) {
      if (*at < u'0' || *at > u'9') return false;
      found.index = found.index * 10 + (*at - u'0');
    }
    return found.index < kTerminalsPerDevice;
  }
  return false;
}

bool findTerminal(const tCaseInsensitiveBasicString& name, tTerminalAt& found, tStatus2& status) {
  if (findTerminal(name, found)) return true;
  raiseForName(status, kTerminalNotFound, kUnit, __LINE__, name);
  return false;
}

}  // namespace

bool isRouteTerminalOf(uInt32 device, const tCaseInsensitiveBasicString& name) {
  tTerminalAt found{};
  return findTerminal(name, found) && found.device == device;
}

bool appendRouteTerminalNames(uInt32 device, tCaseInsensitiveBasicString& names) {
  return appendTerminalName(names, device, u"term0:") &&
         appendDecimal(names, kTerminalsPerDevice - 1);
}

void MAPIDAQConnectTerminals(tCaseInsensitiveBasicString& source,
                             tCaseInsensitiveBasicString& destination,
                             unsigned long signalModifiers, tStatus2& status) {
  char arguments[32];
  std::snprintf(arguments, sizeof arguments, "modifiers=%lu", signalModifiers);
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDAQConnectTerminals", arguments, status))
    return;
  tTerminalAt from{}, to{};
  if (!findTerminal(source, from, status) || !findTerminal(destination, to, status)) return;
  if (from.device != to.device || from.index == to.index)
    return raiseForName(status, kTerminalsNotRoutable, kUnit, __LINE__, destination);
  std::lock_guard guard(routes().lock);
  uInt32& driver = routes().sourceOf[to.device][to.index];
  if (driver != kUndriven && driver != from.index)
    return raiseForName(status, kDestinationDriven, kUnit, __LINE__, destination);
  driver = from.index;
}

void MAPIDAQDisconnectTerminals(tCaseInsensitiveBasicString& source,
                                tCaseInsensitiveBasicString& destination, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDAQDisconnectTerminals", "", status))
    return;
  tTerminalAt from{}, to{};
  if (!findTerminal(source, from, status) || !findTerminal(destination, to, status)) return;
  std::lock_guard guard(routes().lock);
  uInt32& driver = routes().sourceOf[to.device][to.index];
  if (from.device != to.device || driver != from.index)
    return raiseForName(status, kRouteNotFound, kUnit, __LINE__, destination);
  driver = kUndriven;
}

// A tristated terminal drives nothing and is driven by nothing.
void MAPIDAQTristateOutputTerminal(tCaseInsensitiveBasicString& outputTerminal, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDAQTristateOutputTerminal", "", status))
    return;
  tTerminalAt terminal{};
  if (!findTerminal(outputTerminal, terminal, status)) return;
  std::lock_guard guard(routes().lock);
  auto& sources = routes().sourceOf[terminal.device];
  sources[terminal.index] = kUndriven;
  for (uInt32& source : sources)
    if (source == terminal.index) source = kUndriven;
}

}  // namespace nQOMSAI100
