// Routes between terminals, switch devices and network devices: each export converts its
// texts, filters their white space (the terminals.h kind), and hands them to one framework
// operation. None takes a task lock, and a failure becomes the thread's last error without a
// name.
#include "buffers.h"
#include "callframe.h"
#include "qo/services.h"
#include "terminals.h"

using namespace nQOZKA100;

namespace {

// The size a network device's name needs at most, which a size query answers.
constexpr uInt32 kNetworkDeviceNameSize = 1025;

unsigned long settlingFlag(bool32 waitForSettling) {
  return waitForSettling ? 1 : 0;
}

using tPairOperation = void (*)(const tCaseInsensitiveBasicString&,
                                const tCaseInsensitiveBasicString&, unsigned long, tStatus2&);
using tListOperation = void (*)(const tCaseInsensitiveBasicString&, unsigned long, tStatus2&);

int32 switchPair(const char* function, const char* channel1, const char* channel2,
                 bool32 waitForSettling, tPairOperation operation) {
  tCallFrame call(function, tracedText("switchChannel1", channel1),
                  tracedText("switchChannel2", channel2),
                  traced("waitForSettling", waitForSettling, kTraceBool32));
  tTerminal first(channel1, call.status()), second(channel2, call.status());
  operation(first.name, second.name, settlingFlag(waitForSettling), call.status());
  return call.finish();
}

int32 switchList(const char* function, const char* listName, const char* list,
                 bool32 waitForSettling, tListOperation operation) {
  tCallFrame call(function, tracedText(listName, list),
                  traced("waitForSettling", waitForSettling, kTraceBool32));
  tTerminal names(list, call.status());
  operation(names.name, settlingFlag(waitForSettling), call.status());
  return call.finish();
}

template <class T>
using tSingleRelayOperation = void (*)(const tCaseInsensitiveBasicString&, T&, tStatus2&);

// The framework writes the caller's variable itself; a NULL one asks nothing of it.
template <class T>
int32 singleRelay(tCallFrame& call, const char* relayName, const char* outputName, T* output,
                  int32 outputCode, tSingleRelayOperation<T> operation) {
  if (!output) {
    raise(call.status(), kNullOutputPointer);
  } else {
    tTerminal relay(relayName, call.status());
    operation(relay.name, *output, call.status());
  }
  return call.finish(tracedOutput(outputName, output, outputCode));
}

template <class T>
using tMultiRelayOperation = void (*)(const tCaseInsensitiveBasicString&, tVector<T>&, tStatus2&);

// The number of relays reaches `countRead` before the copy, so that a size query and a call
// whose array is too small also learn it.
template <class T>
int32 multiRelay(tCallFrame& call, const char* relayList, const char* arrayName, T* array,
                 uInt32 arraySize, int32 arrayCode, const char* countName, uInt32* countRead,
                 tMultiRelayOperation<T> operation) {
  tTerminal relays(relayList, call.status());
  tVector<T> values;
  operation(relays.name, values, call.status());
  if (!call.failed() && countRead) *countRead = static_cast<uInt32>(values.size());
  uInt32 size = copyVectorToArray(values, array, arraySize, call.status());
  tTraced arrayOutput = tracedArrayOutput(arrayName, array, arraySize, arrayCode);
  tTraced countOutput = tracedOutput(countName, countRead, kTraceUInt32);
  if (size) return call.finishSize(size, arrayOutput, countOutput);
  return call.finish(arrayOutput, countOutput);
}

using tDeviceOperation = void (*)(const tCaseInsensitiveBasicString&, tStatus2&);

int32 onDevice(const char* function, const char* deviceName, tDeviceOperation operation) {
  tCallFrame call(function, tracedText("deviceName", deviceName));
  tTerminal device(deviceName, call.status());
  operation(device.name, call.status());
  return call.finish();
}

}  // namespace

// ---- Routes -------------------------------------------------------------------------------------

int32 ULVIX_CALL UlvixConnectTerms(const char sourceTerminal[], const char destinationTerminal[],
                                   int32 signalModifiers) {
  tCallFrame call(__func__, tracedText("sourceTerminal", sourceTerminal),
                  tracedText("destinationTerminal", destinationTerminal),
                  traced("signalModifiers", signalModifiers, kTraceInt32));
  tTerminal source(sourceTerminal, call.status());
  tTerminal destination(destinationTerminal, call.status());
  nQOMSAI100::MAPIDAQConnectTerminals(source.name, destination.name,
                                      static_cast<uInt32>(signalModifiers), call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDisconnectTerms(const char sourceTerminal[],
                                      const char destinationTerminal[]) {
  tCallFrame call(__func__, tracedText("sourceTerminal", sourceTerminal),
                  tracedText("destinationTerminal", destinationTerminal));
  tTerminal source(sourceTerminal, call.status());
  tTerminal destination(destinationTerminal, call.status());
  nQOMSAI100::MAPIDAQDisconnectTerminals(source.name, destination.name, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixTristateOutputTerm(const char outputTerminal[]) {
  tCallFrame call(__func__, tracedText("outputTerminal", outputTerminal));
  tTerminal terminal(outputTerminal, call.status());
  nQOMSAI100::MAPIDAQTristateOutputTerminal(terminal.name, call.status());
  return call.finish();
}

// ---- Switches -----------------------------------------------------------------------------------

int32 ULVIX_CALL UlvixSwitchSetTopologyAndReset(const char deviceName[], const char newTopology[]) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName),
                  tracedText("newTopology", newTopology));
  tTerminal device(deviceName, call.status()), topology(newTopology, call.status());
  nQOMSAI100::MAPISwitchSetTopologyAndReset(device.name, topology.name, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixSwitchConnect(const char switchChannel1[], const char switchChannel2[],
                                    bool32 waitForSettling) {
  return switchPair(__func__, switchChannel1, switchChannel2, waitForSettling,
                    nQOMSAI100::MAPISwitchConnect);
}

int32 ULVIX_CALL UlvixSwitchDisconnect(const char switchChannel1[], const char switchChannel2[],
                                       bool32 waitForSettling) {
  return switchPair(__func__, switchChannel1, switchChannel2, waitForSettling,
                    nQOMSAI100::MAPISwitchDisconnect);
}

int32 ULVIX_CALL UlvixSwitchConnectMulti(const char connectionList[], bool32 waitForSettling) {
  return switchList(__func__, "connectionList", connectionList, waitForSettling,
                    nQOMSAI100::MAPISwitchConnectMultiple);
}

int32 ULVIX_CALL UlvixSwitchDisconnectMulti(const char connectionList[], bool32 waitForSettling) {
  return switchList(__func__, "connectionList", connectionList, waitForSettling,
                    nQOMSAI100::MAPISwitchDisconnectMultiple);
}

int32 ULVIX_CALL UlvixSwitchOpenRelays(const char relayList[], bool32 waitForSettling) {
  return switchList(__func__, "relayList", relayList, waitForSettling,
                    nQOMSAI100::MAPISwitchOpenRelays);
}

int32 ULVIX_CALL UlvixSwitchCloseRelays(const char relayList[], bool32 waitForSettling) {
  return switchList(__func__, "relayList", relayList, waitForSettling,
                    nQOMSAI100::MAPISwitchCloseRelays);
}

int32 ULVIX_CALL UlvixSwitchDisconnectAll(const char deviceName[], bool32 waitForSettling) {
  return switchList(__func__, "deviceName", deviceName, waitForSettling,
                    nQOMSAI100::MAPISwitchDisconnectAll);
}

int32 ULVIX_CALL UlvixSwitchWaitForSettling(const char deviceName[]) {
  return onDevice(__func__, deviceName, nQOMSAI100::MAPISwitchWaitForSettling);
}

// The framework is asked also by a size query, which delivers the path status too.
int32 ULVIX_CALL UlvixSwitchFindPath(const char switchChannel1[], const char switchChannel2[],
                                     char path[], uInt32 pathBufferSize, int32* pathStatus) {
  tCallFrame call(__func__, tracedText("switchChannel1", switchChannel1),
                  tracedText("switchChannel2", switchChannel2),
                  tracedPointer("path", path, kTraceTextBuffer),
                  traced("pathBufferSize", pathBufferSize, kTraceUInt32),
                  tracedPointer("pathStatus", pathStatus, kTraceInt32Output));
  tStatus2& status = call.status();
  tTerminal first(switchChannel1, status), second(switchChannel2, status);
  tCaseInsensitiveBasicString found(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(found, status);
  int32 verdict = Ulvix_Val_PathImpossible;
  nQOMSAI100::MAPISwitchFindPath(first.name, second.name, found, verdict, status);
  if (pathStatus) *pathStatus = verdict;
  bool sizeQuery = false;
  uInt32 size = wideToCallerBufferWithReport(found, path, pathBufferSize, sizeQuery, status);
  tTraced pathOutput = tracedTextOutput("path", path, pathBufferSize);
  tTraced statusOutput = tracedOutput("*pathStatus", pathStatus, kTraceInt32);
  if (sizeQuery && !call.failed()) return call.finishSize(size, pathOutput, statusOutput);
  return call.finish(pathOutput, statusOutput);
}

int32 ULVIX_CALL UlvixSwitchGetSingleRelayPos(const char relayName[], int32* relayPos) {
  tCallFrame call(__func__, tracedText("relayName", relayName),
                  tracedPointer("relayPos", relayPos, kTraceInt32Output));
  return singleRelay(call, relayName, "*relayPos", relayPos, kTraceInt32,
                     nQOMSAI100::MAPISwitchGetSingleRelayPosition);
}

int32 ULVIX_CALL UlvixSwitchGetSingleRelayCount(const char relayName[], uInt32* count) {
  tCallFrame call(__func__, tracedText("relayName", relayName),
                  tracedPointer("count", count, kTraceUInt32Output));
  return singleRelay(call, relayName, "*count", count, kTraceUInt32,
                     nQOMSAI100::MAPISwitchGetSingleRelayCount);
}

int32 ULVIX_CALL UlvixSwitchGetMultiRelayPos(const char relayList[], int32 relayPos[],
                                             uInt32 relayPosArraySize, uInt32* numRelayPossRead) {
  tCallFrame call(__func__, tracedText("relayList", relayList),
                  tracedPointer("relayPos", relayPos, kTraceInt32Array),
                  traced("relayPosArraySize", relayPosArraySize, kTraceUInt32),
                  tracedPointer("numRelayPossRead", numRelayPossRead, kTraceUInt32Output));
  return multiRelay(call, relayList, "relayPos", relayPos, relayPosArraySize, kTraceInt32Array,
                    "*numRelayPossRead", numRelayPossRead,
                    nQOMSAI100::MAPISwitchGetMultipleRelayPositions);
}

int32 ULVIX_CALL UlvixSwitchGetMultiRelayCount(const char relayList[], uInt32 count[],
                                               uInt32 countArraySize, uInt32* numRelayCountsRead) {
  tCallFrame call(__func__, tracedText("relayList", relayList),
                  tracedPointer("count", count, kTraceUInt32Array),
                  traced("countArraySize", countArraySize, kTraceUInt32),
                  tracedPointer("numRelayCountsRead", numRelayCountsRead, kTraceUInt32Output));
  return multiRelay(call, relayList, "count", count, countArraySize, kTraceUInt32Array,
                    "*numRelayCountsRead", numRelayCountsRead,
                    nQOMSAI100::MAPISwitchGetMultipleRelayCounts);
}

// ---- Network devices ----------------------------------------------------------------------------

// A size query adds nothing: it answers the size that any name fits.
int32 ULVIX_CALL UlvixAddNetworkDevice(const char IPAddress[], const char deviceName[],
                                       bool32 attemptReservation, float64 timeout,
                                       char deviceNameOut[], uInt32 deviceNameOutBufferSize) {
  tCallFrame call(__func__, tracedText("IPAddress", IPAddress),
                  tracedText("deviceName", deviceName), traced("timeout", timeout, kTraceFloat64),
                  traced("attemptReservation", attemptReservation, kTraceBool32),
                  traced("deviceNameOutBufferSize", deviceNameOutBufferSize, kTraceUInt32));
  if (!deviceNameOut || deviceNameOutBufferSize == 0)
    return call.finishSize(kNetworkDeviceNameSize);
  tStatus2& status = call.status();
  tTerminal name(deviceName, status), address(IPAddress, status);
  tCaseInsensitiveBasicString given(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(given, status);
  nQOMSAI100::MAPIAddNetworkDevice(address.name, attemptReservation, name.name, timeout, given,
                                   status);
  bool sizeQuery = false;
  wideToCallerBufferWithReport(given, deviceNameOut, deviceNameOutBufferSize, sizeQuery, status);
  return call.finish(tracedTextOutput("deviceNameOut", deviceNameOut, deviceNameOutBufferSize));
}

int32 ULVIX_CALL UlvixReserveNetworkDevice(const char deviceName[], bool32 overrideReservation) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName),
                  traced("overrideReservation", overrideReservation, kTraceBool32));
  tTerminal device(deviceName, call.status());
  nQOMSAI100::MAPIReserveNetworkDevice(device.name, overrideReservation, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixUnreserveNetworkDevice(const char deviceName[]) {
  return onDevice(__func__, deviceName, nQOMSAI100::MAPIUnreserveNetworkDevice);
}

int32 ULVIX_CALL UlvixDeleteNetworkDevice(const char deviceName[]) {
  return onDevice(__func__, deviceName, nQOMSAI100::MAPIDeleteNetworkDevice);
}
