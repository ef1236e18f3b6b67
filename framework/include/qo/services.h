// The framework's device services outside tasks: routes between terminals, switch devices,
// network devices, power-up states and the synchronisation connections between chassis. Each
// operation takes the status last, does nothing when it already holds an error (closing a
// synchronisation session excepted) and raises by the precedence rule.
#pragma once

#include "qo/saved.h"
#include "qo/tasks.h"

namespace nQOMSAI100 {

using nQOULVS100::tVector;

// Routes. A destination terminal has one source at a time; connecting another one to it is
// refused until the first is disconnected or the destination is tristated.
QO_API void MAPIDAQConnectTerminals(tCaseInsensitiveBasicString& source,
                                    tCaseInsensitiveBasicString& destination,
                                    unsigned long signalModifiers, tStatus2& status);
QO_API void MAPIDAQDisconnectTerminals(tCaseInsensitiveBasicString& source,
                                       tCaseInsensitiveBasicString& destination, tStatus2& status);
QO_API void MAPIDAQTristateOutputTerminal(tCaseInsensitiveBasicString& outputTerminal,
                                          tStatus2& status);

// Switch devices. `wait` is 1 to wait for the relays to settle, else 0.
QO_API void MAPISwitchSetTopologyAndReset(const tCaseInsensitiveBasicString& device,
                                          const tCaseInsensitiveBasicString& topology,
                                          tStatus2& status);
QO_API void MAPISwitchConnect(const tCaseInsensitiveBasicString& channel1,
                              const tCaseInsensitiveBasicString& channel2, unsigned long wait,
                              tStatus2& status);
QO_API void MAPISwitchDisconnect(const tCaseInsensitiveBasicString& channel1,
                                 const tCaseInsensitiveBasicString& channel2, unsigned long wait,
                                 tStatus2& status);
// A list of connections "a->b, c->d"; all of them are judged before any relay moves.
QO_API void MAPISwitchConnectMultiple(const tCaseInsensitiveBasicString& connections,
                                      unsigned long wait, tStatus2& status);
QO_API void MAPISwitchDisconnectMultiple(const tCaseInsensitiveBasicString& connections,
                                         unsigned long wait, tStatus2& status);
QO_API void MAPISwitchOpenRelays(const tCaseInsensitiveBasicString& relays, unsigned long wait,
                                 tStatus2& status);
QO_API void MAPISwitchCloseRelays(const tCaseInsensitiveBasicString& relays, unsigned long wait,
                                  tStatus2& status);
QO_API void MAPISwitchDisconnectAll(const tCaseInsensitiveBasicString& device, unsigned long wait,
                                    tStatus2& status);
QO_API void MAPISwitchWaitForSettling(const tCaseInsensitiveBasicString& device, tStatus2& status);
// The path between two channels and whether it can be made (Ulvix_Val_PathFree and its kind).
QO_API void MAPISwitchFindPath(const tCaseInsensitiveBasicString& channel1,
                               const tCaseInsensitiveBasicString& channel2,
                               tCaseInsensitiveBasicString& path, int32& pathStatus,
                               tStatus2& status);
QO_API void MAPISwitchGetSingleRelayPosition(const tCaseInsensitiveBasicString& relay,
                                             int32& position, tStatus2& status);
QO_API void MAPISwitchGetSingleRelayCount(const tCaseInsensitiveBasicString& relay, uInt32& count,
                                          tStatus2& status);
QO_API void MAPISwitchGetMultipleRelayPositions(const tCaseInsensitiveBasicString& relays,
                                                tVector<int32>& positions, tStatus2& status);
QO_API void MAPISwitchGetMultipleRelayCounts(const tCaseInsensitiveBasicString& relays,
                                             tVector<uInt32>& counts, tStatus2& status);
// A task that runs a scan list over a switch device's relays: each entry, "a->b" or several
// joined by "&", is connected and then disconnected in turn when the task starts.
QO_API void MAPICreateSwitchScanlist(tTask** task, tCaseInsensitiveBasicString& name,
                                     const tCaseInsensitiveBasicString& scanList, void* registrar,
                                     tStatus2& status);

// Network devices, which join the device list under the name they are given.
QO_API void MAPIAddNetworkDevice(const tCaseInsensitiveBasicString& address,
                                 unsigned long attemptReservation,
                                 const tCaseInsensitiveBasicString& deviceName, double timeout,
                                 tCaseInsensitiveBasicString& nameGiven, tStatus2& status);
QO_API void MAPIReserveNetworkDevice(const tCaseInsensitiveBasicString& deviceName,
                                     unsigned long overrideReservation, tStatus2& status);
QO_API void MAPIUnreserveNetworkDevice(const tCaseInsensitiveBasicString& deviceName,
                                       tStatus2& status);
QO_API void MAPIDeleteNetworkDevice(const tCaseInsensitiveBasicString& deviceName,
                                    tStatus2& status);
// Every device: the simulated ones, the switches, then the network devices in the order added.
QO_API void listDeviceNames(tNameVector& names, tStatus2& status);

// Power-up states, which a device takes when it is reset. `unused` is always empty. Line names
// are those of the device ("port0/line0:3", or with the device's name before them); each entry
// of a getter's names gets exactly one value, which all its lines must share.
QO_API void MAPISetPowerUpStatesDigital(const tCaseInsensitiveBasicString& device,
                                        const tNameVector& lines, const tVector<int32>& states,
                                        tStatus2& status);
QO_API void MAPIGetSubsetPowerUpStatesDigital(const tCaseInsensitiveBasicString& unused,
                                              const tCaseInsensitiveBasicString& device,
                                              const tNameVector& lines, tVector<int32>& states,
                                              tStatus2& status);
QO_API void MAPISetPullUpPullDownDigital(const tCaseInsensitiveBasicString& unused,
                                         const tCaseInsensitiveBasicString& device,
                                         const tNameVector& lines, const tVector<int32>& states,
                                         tStatus2& status);
QO_API void MAPIGetSubsetPullUpPullDownDigital(const tCaseInsensitiveBasicString& unused,
                                               const tCaseInsensitiveBasicString& device,
                                               const tNameVector& lines, tVector<int32>& states,
                                               tStatus2& status);
QO_API void MAPISetPowerUpStatesDigitalLogicFamily(const tCaseInsensitiveBasicString& unused,
                                                   const tCaseInsensitiveBasicString& device,
                                                   int32 logicFamily, tStatus2& status);
QO_API void MAPIGetPowerUpStatesDigitalLogicFamily(const tCaseInsensitiveBasicString& unused,
                                                   const tCaseInsensitiveBasicString& device,
                                                   int32& logicFamily, tStatus2& status);
// Analog outputs ("out0:1", or with the device's name) by the kind of their power-up value.
QO_API void MAPISetPowerUpStatesStaticAO(const tCaseInsensitiveBasicString& unused,
                                         const tCaseInsensitiveBasicString& device,
                                         const tNameVector& voltageChannels,
                                         const tVector<float64>& volts,
                                         const tNameVector& currentChannels,
                                         const tVector<float64>& amps, tStatus2& status);
QO_API void MAPIGetSubsetPowerUpStatesStaticAO(const tCaseInsensitiveBasicString& unused,
                                               const tCaseInsensitiveBasicString& device,
                                               const tNameVector& voltageChannels,
                                               tVector<float64>& volts,
                                               const tNameVector& currentChannels,
                                               tVector<float64>& amps, tStatus2& status);
// Physical channels in full ("Sim1/out0"), one framework output type and one value each.
QO_API void MAPISetAnalogPowerUpStatesWithOutputType(const tCaseInsensitiveBasicString& unused,
                                                     const tNameVector& channels,
                                                     const tVector<int32>& outputTypes,
                                                     const tVector<float64>& values,
                                                     tStatus2& status);
QO_API void MAPIGetAnalogPowerUpStatesWithOutputType(const tCaseInsensitiveBasicString& unused,
                                                     const tCaseInsensitiveBasicString& channels,
                                                     tNameVector& names,
                                                     tVector<int32>& outputTypes,
                                                     tVector<float64>& values, tStatus2& status);
// Gives the device's outputs and lines their power-up states, as a reset of the device does.
QO_API void applyPowerUpStates(const tCaseInsensitiveBasicString& device, tStatus2& status);

}  // namespace nQOMSAI100

// The synchronisation connections between chassis, kept at a storage location; the default
// location (a default tURL) is the only one.
namespace nQOMSAI100 {

// A search runs in a session: open, one search, close. Close releases the session whatever the
// status holds, keeping an error already there.
QO_API void openKimbraSyncSession(const nQOMS100::tURL& location,
                                  const tCaseInsensitiveBasicString& chassisNames,
                                  unsigned long& session, tStatus2& status);
QO_API void doKimbraSyncAutoConfig(unsigned long& session, double timeout,
                                   tCaseInsensitiveBasicString& connections, tStatus2& status);
QO_API void doKimbraSyncFindDisconnected(unsigned long& session, double timeout,
                                         tCaseInsensitiveBasicString& ports, tStatus2& status);
QO_API void closeKimbraSyncSession(unsigned long& session, tStatus2& status);
// Connections "SimChassis1/syncOut->SimChassis2/syncIn", separated by commas.
QO_API void addKimbraSyncConnections(const nQOMS100::tURL& location,
                                     const tCaseInsensitiveBasicString& portList, tStatus2& status);
QO_API void removeKimbraSyncConnections(const nQOMS100::tURL& location,
                                        const tCaseInsensitiveBasicString& portList,
                                        tStatus2& status);

}  // namespace nQOMSAI100
