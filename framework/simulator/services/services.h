// What the simulated device services share: the texts of connections and the lock order.
//
// Each service keeps its state under one lock of its own (routes, switches, network devices,
// power-up states, synchronisation connections). None of them is held while another is taken,
// and none while a task's body lock is waited for: a scan-list run takes the switch lock once
// per step, with its task's body lock let go.
#pragma once

#include "digital.h"
#include "qo/capabilities.h"
#include "qo/services.h"
#include "reports.h"

namespace nQOMSAI100 {

// "a->b" split at its arrow; false when the text has no arrow or an empty side.
bool splitConnection(const tCaseInsensitiveBasicString& connection, tCaseInsensitiveBasicString& a,
                     tCaseInsensitiveBasicString& b);
// Where the rest of [begin, end) starts after "device/", ignoring case; nullptr when the name
// does not start so, or nothing follows the slash.
const char16_t* afterDevice(const char16_t* begin, const char16_t* end, const char16_t* device);
// Whether the name is a terminal of the device that routes join, "/Sim1/term0" to "/Sim1/term15".
bool isRouteTerminalOf(uInt32 device, const tCaseInsensitiveBasicString& name);
// Appends the device's route terminals as a name list; false without memory for them.
bool appendRouteTerminalNames(uInt32 device, tCaseInsensitiveBasicString& names);
// The terminals that settings name (deviceterminals.cpp): a device's timebases, its route
// terminals and its counters' outputs, by their full names ("/Sim1/term3"), without regard to
// case.
bool isTerminalOf(uInt32 device, const tCaseInsensitiveBasicString& name);
// Appends them as a name list; false without memory for them.
bool appendTerminalNames(uInt32 device, tCaseInsensitiveBasicString& names);
// None of the `devices` (deviceBit) has a terminal of that name that the attribute takes
// (kTerminalNotFound): the attribute (none for 0), the name given, the device that the terminal
// must be on when it is one, and the terminals of the devices.
void raiseNoSuchTerminal(tStatus2& status, const char* unit, uInt32 line, int32 attribute,
                         const tCaseInsensitiveBasicString& terminal, uInt32 devices);
// Whether the switch device has the name.
bool isSwitchDevice(const tCaseInsensitiveBasicString& name);
void appendSwitchDeviceNames(tNameVector& names, tStatus2& status);
void appendNetworkDeviceNames(tNameVector& names, tStatus2& status);
// Whether a network device has the name. Its self-test passes while this system holds its
// reservation, and is refused without one.
bool isNetworkDevice(const tCaseInsensitiveBasicString& name);
void selfTestNetworkDevice(const tCaseInsensitiveBasicString& name, tStatus2& status);
// Opens every relay of the switch device, as a reset of the device or of its topology does; the
// relays' counts stay.
void openEveryRelay();
// The attributes of the switch device ("SimSwitch1") and of its channels, asked by name like a
// device's (capabilities.cpp): what it is and can do, its settling and its channels' use.
bool isSwitchAttribute(int32 attributeID);
void getSwitchAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                        nQOAVL100::iValue& value, tStatus2& status);
void setSwitchAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                        nQOAVL100::iValue& value, tStatus2& status);
// Whether each of a scan list's entries is a connection "a->b": kValueNotAccepted otherwise.
void checkScanList(const tCaseInsensitiveBasicString& scanList, tStatus2& status);
// Runs one scan-list entry: connects its connections, then disconnects them.
void runScanStep(const tCaseInsensitiveBasicString& entry, tStatus2& status);

}  // namespace nQOMSAI100
