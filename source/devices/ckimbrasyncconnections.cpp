// The synchronisation connections between chassis. A search opens a framework session, uses it
// once and closes it, and keeps its result text for the calling thread, which the getter of its
// kind reads back; texts are passed with their white space.
#include "buffers.h"
#include "callframe.h"
#include "qo/services.h"

using namespace nQOZKA100;

namespace {

using tSearch = void (*)(unsigned long& session, double timeout,
                         tCaseInsensitiveBasicString& result, tStatus2& status);
using tResultRecord = tCaseInsensitiveBasicString* (tTlsManager::*)(tStatus2& status);

// Runs one search and keeps its text in the thread's record; a failed search keeps nothing.
// The session is closed whatever happened, and the first error stays.
void search(const char* chassisNames, float64 timeout, tSearch operation, tResultRecord record,
            tCaseInsensitiveBasicString& result, tStatus2& status) {
  tCaseInsensitiveBasicString chassis(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(chassis, status);
  checkAllocation(result, status);
  utf8ToWideString(chassisNames, chassis, status);
  unsigned long session = 0;
  const nQOMS100::tURL location;
  nQOMSAI100::openKimbraSyncSession(location, chassis, session, status);
  operation(session, timeout, result, status);
  nQOMSAI100::closeKimbraSyncSession(session, status);
  if (status.isError()) return;
  if (tCaseInsensitiveBasicString* kept = (tTlsManager::instance().*record)(status))
    copyWideStringWithStatus(result, *kept, status);
}

// The thread's result of one kind, under the truncating text rule.
int32 storedResult(tCallFrame& call, tThreadSlot slot, char* portList, uInt32 portListSize) {
  tStatus2& status = call.status();
  auto* kept = static_cast<tCaseInsensitiveBasicString*>(tTlsManager::instance().slotValue(slot));
  bool sizeQuery = false;
  uInt32 size = 0;
  if (!kept)
    raiseIn(status, "tTlsManager", kOutOfMemory);
  else
    size = copyToCallerBufferWithStatus(*kept, portList, portListSize, sizeQuery, status);
  tTraced output = tracedTextOutput("portList", portList, portListSize);
  if (sizeQuery && !call.failed()) return call.finishSize(size, output);
  return call.finish(output);
}

using tConnectionsOperation = void (*)(const nQOMS100::tURL&, const tCaseInsensitiveBasicString&,
                                       tStatus2&);

int32 changeConnections(const char* function, const char* portList,
                        tConnectionsOperation operation) {
  tCallFrame call(function, tracedText("portList", portList));
  tCaseInsensitiveBasicString ports(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(ports, call.status());
  utf8ToWideString(portList, ports, call.status());
  const nQOMS100::tURL location;
  operation(location, ports, call.status());
  return call.finish();
}

}  // namespace

int32 ULVIX_CALL UlvixAutoConfigureKimbraSyncConnections(const char chassisNames[],
                                                         float64 timeout) {
  tCallFrame call(__func__, tracedText("chassisNames", chassisNames),
                  traced("timeout", timeout, kTraceFloat64));
  tCaseInsensitiveBasicString result(tCaseInsensitiveBasicString::firstBuffer);
  search(chassisNames, timeout, nQOMSAI100::doKimbraSyncAutoConfig,
         &tTlsManager::getOrCreateAutoConfigResult, result, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixAreConfiguredKimbraSyncPortsDisconnected(const char chassisNames[],
                                                               float64 timeout,
                                                               bool32* disconnectedPortsExist) {
  tCallFrame call(__func__, tracedText("chassisNames", chassisNames),
                  traced("timeout", timeout, kTraceFloat64));
  tCaseInsensitiveBasicString result(tCaseInsensitiveBasicString::firstBuffer);
  search(chassisNames, timeout, nQOMSAI100::doKimbraSyncFindDisconnected,
         &tTlsManager::getOrCreateDisconnectedPortsResult, result, call.status());
  if (!call.failed() && disconnectedPortsExist) *disconnectedPortsExist = result.empty() ? 0 : 1;
  return call.finish();
}

int32 ULVIX_CALL UlvixGetAutoConfiguredKimbraSyncConnections(char portList[], uInt32 portListSize) {
  tCallFrame call(__func__, tracedPointer("portList", portList, kTraceTextBuffer),
                  traced("portListSize", portListSize, kTraceUInt32));
  return storedResult(call, tThreadSlot::autoConfigResult, portList, portListSize);
}

int32 ULVIX_CALL UlvixGetDisconnectedKimbraSyncPorts(char portList[], uInt32 portListSize) {
  tCallFrame call(__func__, tracedPointer("portList", portList, kTraceTextBuffer),
                  traced("portListSize", portListSize, kTraceUInt32));
  return storedResult(call, tThreadSlot::disconnectedPortsResult, portList, portListSize);
}

int32 ULVIX_CALL UlvixAddKimbraSyncConnection(const char portList[]) {
  return changeConnections(__func__, portList, nQOMSAI100::addKimbraSyncConnections);
}

int32 ULVIX_CALL UlvixRemoveKimbraSyncConnection(const char portList[]) {
  return changeConnections(__func__, portList, nQOMSAI100::removeKimbraSyncConnections);
}
