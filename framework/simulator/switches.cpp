// The simulated switch device SimSwitch1: a matrix of rows and columns, with one relay at each
// crossing. Its topology "Matrix4x8" (rows r0:3, columns c0:7) or "Matrix2x16" (r0:1, c0:15)
// names its channels "SimSwitch1/r0" and "SimSwitch1/c5" and its relays "SimSwitch1/r0c5". A row
// and a column connect through the relay where they cross; relays settle at once, and each
// keeps the number of times it has closed, which no reset clears.
#include <cstdio>
#include <mutex>

#include "qo/codes.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "services.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "switches";
constexpr const char16_t* kSwitchName = u"SimSwitch1";
constexpr uInt32 kRelayCount = 32;

struct tTopology {
  const char16_t* name;
  uInt32 rows, columns;
};
constexpr tTopology topologies[] = {{u"Matrix4x8", 4, 8}, {u"Matrix2x16", 2, 16}};

struct tSwitch {
  std::mutex lock;  // guards every field
  const tTopology* topology = &topologies[0];
  bool closed[kRelayCount] = {};
  uInt32 closings[kRelayCount] = {};
};
tSwitch& theSwitch() {
  static tSwitch state;
  return state;
}

// A decimal number without sign or leading zero, below `limit`, at the front of [at, end).
bool takeNumber(const char16_t*& at, const char16_t* end, uInt32 limit, uInt32& value) {
  if (at == end || *at < u'0' || *at > u'9') return false;
  if (*at == u'0' && at + 1 != end && at[1] >= u'0' && at[1] <= u'9') return false;
  value = 0;
  while (at != end && *at >= u'0' && *at <= u'9' && value < limit)
    value = value * 10 + (*at++ - u'0');
  return value < limit;
}

bool takeLetter(const char16_t*& at, const char16_t* end, char16_t letter) {
  if (at == end || (*at | 0x20) != letter) return false;
  ++at;
  return true;
}

// A channel: the row or column of "SimSwitch1/r2" or "SimSwitch1/c5".
struct tSwitchChannel {
  bool isRow;
  uInt32 index;
};

bool findChannel(const tTopology& topology, const tCaseInsensitiveBasicString& name,
                 tSwitchChannel& found) {
  const char16_t* end = name.end();
  const char16_t* at = afterDevice(name.begin(), end, kSwitchName);
  if (!at) return false;
  found.isRow = takeLetter(at, end, u'r');
  if (!found.isRow && !takeLetter(at, end, u'c')) return false;
  uInt32 limit = found.isRow ? topology.rows : topology.columns;
  return takeNumber(at, end, limit, found.index) && at == end;
}

// The relay "SimSwitch1/r2c5", by its number row × columns + column.
bool findRelay(const tTopology& topology, const tCaseInsensitiveBasicString& name, uInt32& relay) {
  const char16_t* end = name.end();
  const char16_t* at = afterDevice(name.begin(), end, kSwitchName);
  uInt32 row = 0, column = 0;
  if (!at || !takeLetter(at, end, u'r') || !takeNumber(at, end, topology.rows, row) ||
      !takeLetter(at, end, u'c') || !takeNumber(at, end, topology.columns, column) || at != end)
    return false;
  relay = row * topology.columns + column;
  return true;
}

// The relay that joins two channels: a row and a column, in either order.
bool relayBetween(const tTopology& topology, const tCaseInsensitiveBasicString& a,
                  const tCaseInsensitiveBasicString& b, uInt32& relay, tStatus2& status) {
  tSwitchChannel first{}, second{};
  if (!findChannel(topology, a, first)) {
    raiseForName(status, kSwitchChannelNotFound, kUnit, __LINE__, a);
    return false;
  }
  if (!findChannel(topology, b, second)) {
    raiseForName(status, kSwitchChannelNotFound, kUnit, __LINE__, b);
    return false;
  }
  if (first.isRow == second.isRow) {
    raiseForName(status, kSwitchNoPath, kUnit, __LINE__, b);
    return false;
  }
  const tSwitchChannel& row = first.isRow ? first : second;
  const tSwitchChannel& column = first.isRow ? second : first;
  relay = row.index * topology.columns + column.index;
  return true;
}

void moveRelay(tSwitch& state, uInt32 relay, bool close) {
  if (close && !state.closed[relay]) ++state.closings[relay];
  state.closed[relay] = close;
}

// The relays of a connection list, "a->b, c->d", each of which must be `closedBefore`.
bool relaysOfConnections(const tSwitch& state, const tCaseInsensitiveBasicString& list,
                         bool closedBefore, tVector<uInt32>& relays, tStatus2& status) {
  tNameVector connections;
  cpStringWcToVector(list, connections, status);
  for (const auto& connection : connections) {
    tCaseInsensitiveBasicString a, b;
    uInt32 relay = 0;
    if (!splitConnection(connection, a, b)) {
      raiseForName(status, kConnectionListMalformed, kUnit, __LINE__, connection);
      return false;
    }
    if (!relayBetween(*state.topology, a, b, relay, status)) return false;
    if (state.closed[relay] != closedBefore) {
      int32 code = closedBefore ? kSwitchNotConnected : kSwitchAlreadyConnected;
      raiseForName(status, code, kUnit, __LINE__, connection);
      return false;
    }
    if (!relays.push_back(relay)) {
      status.setCode(-50352);
      return false;
    }
  }
  return !status.isError();
}

void connectList(const tCaseInsensitiveBasicString& list, bool close, tStatus2& status) {
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  tVector<uInt32> relays;
  if (!relaysOfConnections(state, list, !close, relays, status)) return;
  for (uInt32 relay : relays) moveRelay(state, relay, close);
}

void connectPair(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b,
                 bool close, tStatus2& status) {
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  uInt32 relay = 0;
  if (!relayBetween(*state.topology, a, b, relay, status)) return;
  if (state.closed[relay] == close) {
    int32 code = close ? kSwitchAlreadyConnected : kSwitchNotConnected;
    return raiseForName(status, code, kUnit, __LINE__, b);
  }
  moveRelay(state, relay, close);
}

// The relays named in a list ("SimSwitch1/r0c0:3" names four), in its order.
bool relaysNamed(const tSwitch& state, const tCaseInsensitiveBasicString& list,
                 tVector<uInt32>& relays, tStatus2& status) {
  tNameVector names;
  cpStringWcToVector(list, names, status);
  for (const auto& name : names) {
    uInt32 relay = 0;
    if (!findRelay(*state.topology, name, relay)) {
      raiseForName(status, kRelayNotFound, kUnit, __LINE__, name);
      return false;
    }
    if (!relays.push_back(relay)) {
      status.setCode(-50352);
      return false;
    }
  }
  return !status.isError();
}

void moveRelays(const tCaseInsensitiveBasicString& list, bool close, tStatus2& status) {
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  tVector<uInt32> relays;
  if (!relaysNamed(state, list, relays, status)) return;
  for (uInt32 relay : relays) moveRelay(state, relay, close);
}

bool checkSwitchDevice(const tCaseInsensitiveBasicString& device, tStatus2& status) {
  if (isSwitchDevice(device)) return true;
  raiseForName(status, kDeviceNotFound, kUnit, __LINE__, device);
  return false;
}

// Enters an operation that takes a settling flag, noting the flag in the journal.
bool enterWithWait(const char* operation, unsigned long wait, tStatus2& status) {
  if (status.isError()) return false;
  char arguments[24];
  std::snprintf(arguments, sizeof arguments, "wait=%lu", wait);
  return !nQOSEAM100::enterOperation(operation, arguments, status);
}

bool enter(const char* operation, tStatus2& status) {
  return !status.isError() && !nQOSEAM100::enterOperation(operation, "", status);
}

}  // namespace

bool isSwitchDevice(const tCaseInsensitiveBasicString& name) {
  const char16_t* own = kSwitchName;
  return nQOULVS100::compareWideRangesNoCase(own, own + std::char_traits<char16_t>::length(own),
                                             name.begin(), name.end()) == 0;
}

void appendSwitchDeviceNames(tNameVector& names, tStatus2& status) {
  tCaseInsensitiveBasicString name;
  if (!name.assign(kSwitchName, std::char_traits<char16_t>::length(kSwitchName)) ||
      !names.push_back(name))
    status.setCode(-50352);
}

void MAPISwitchSetTopologyAndReset(const tCaseInsensitiveBasicString& device,
                                   const tCaseInsensitiveBasicString& topology, tStatus2& status) {
  if (!enter("MAPISwitchSetTopologyAndReset", status) || !checkSwitchDevice(device, status)) return;
  for (const tTopology& known : topologies) {
    const char16_t* name = known.name;
    if (nQOULVS100::compareWideRangesNoCase(name, name + std::char_traits<char16_t>::length(name),
                                            topology.begin(), topology.end()) != 0)
      continue;
    tSwitch& state = theSwitch();
    std::lock_guard guard(state.lock);
    state.topology = &known;
    for (bool& closed : state.closed) closed = false;
    return;
  }
  raiseForName(status, kTopologyNotAccepted, kUnit, __LINE__, topology);
}

void MAPISwitchConnect(const tCaseInsensitiveBasicString& channel1,
                       const tCaseInsensitiveBasicString& channel2, unsigned long wait,
                       tStatus2& status) {
  if (enterWithWait("MAPISwitchConnect", wait, status))
    connectPair(channel1, channel2, true, status);
}

void MAPISwitchDisconnect(const tCaseInsensitiveBasicString& channel1,
                          const tCaseInsensitiveBasicString& channel2, unsigned long wait,
                          tStatus2& status) {
  if (enterWithWait("MAPISwitchDisconnect", wait, status))
    connectPair(channel1, channel2, false, status);
}

void MAPISwitchConnectMultiple(const tCaseInsensitiveBasicString& connections, unsigned long wait,
                               tStatus2& status) {
  if (enterWithWait("MAPISwitchConnectMultiple", wait, status))
    connectList(connections, true, status);
}

void MAPISwitchDisconnectMultiple(const tCaseInsensitiveBasicString& connections,
                                  unsigned long wait, tStatus2& status) {
  if (enterWithWait("MAPISwitchDisconnectMultiple", wait, status))
    connectList(connections, false, status);
}

void MAPISwitchOpenRelays(const tCaseInsensitiveBasicString& relays, unsigned long wait,
                          tStatus2& status) {
  if (enterWithWait("MAPISwitchOpenRelays", wait, status)) moveRelays(relays, false, status);
}

void MAPISwitchCloseRelays(const tCaseInsensitiveBasicString& relays, unsigned long wait,
                           tStatus2& status) {
  if (enterWithWait("MAPISwitchCloseRelays", wait, status)) moveRelays(relays, true, status);
}

void MAPISwitchDisconnectAll(const tCaseInsensitiveBasicString& device, unsigned long wait,
                             tStatus2& status) {
  if (!enterWithWait("MAPISwitchDisconnectAll", wait, status) || !checkSwitchDevice(device, status))
    return;
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  for (bool& closed : state.closed) closed = false;
}

// Relays settle as they move, so there is never anything to wait for.
void MAPISwitchWaitForSettling(const tCaseInsensitiveBasicString& device, tStatus2& status) {
  if (enter("MAPISwitchWaitForSettling", status)) checkSwitchDevice(device, status);
}

void MAPISwitchFindPath(const tCaseInsensitiveBasicString& channel1,
                        const tCaseInsensitiveBasicString& channel2,
                        tCaseInsensitiveBasicString& path, int32& pathStatus, tStatus2& status) {
  if (!enter("MAPISwitchFindPath", status)) return;
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  tStatus2 search;
  uInt32 relay = 0;
  if (!relayBetween(*state.topology, channel1, channel2, relay, search)) {
    pathStatus = Ulvix_Val_PathImpossible;
    path.clear();
    if (search.code() != kSwitchNoPath) status.merge(search);
    return;
  }
  pathStatus = state.closed[relay] ? Ulvix_Val_PathInPlace : Ulvix_Val_PathFree;
  if (!path.assign(channel1.data(), channel1.size()) || !path.append(u"->", 2) ||
      !path.append(channel2))
    status.setCode(-50352);
}

void MAPISwitchGetSingleRelayPosition(const tCaseInsensitiveBasicString& relay, int32& position,
                                      tStatus2& status) {
  if (!enter("MAPISwitchGetSingleRelayPosition", status)) return;
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  uInt32 at = 0;
  if (!findRelay(*state.topology, relay, at))
    return raiseForName(status, kRelayNotFound, kUnit, __LINE__, relay);
  position = state.closed[at] ? Ulvix_Val_RelayIsClosed : Ulvix_Val_RelayIsOpen;
}

void MAPISwitchGetSingleRelayCount(const tCaseInsensitiveBasicString& relay, uInt32& count,
                                   tStatus2& status) {
  if (!enter("MAPISwitchGetSingleRelayCount", status)) return;
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  uInt32 at = 0;
  if (!findRelay(*state.topology, relay, at))
    return raiseForName(status, kRelayNotFound, kUnit, __LINE__, relay);
  count = state.closings[at];
}

void MAPISwitchGetMultipleRelayPositions(const tCaseInsensitiveBasicString& relays,
                                         tVector<int32>& positions, tStatus2& status) {
  if (!enter("MAPISwitchGetMultipleRelayPositions", status)) return;
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  tVector<uInt32> named;
  if (!relaysNamed(state, relays, named, status)) return;
  for (uInt32 relay : named)
    if (!positions.push_back(state.closed[relay] ? Ulvix_Val_RelayIsClosed : Ulvix_Val_RelayIsOpen))
      return status.setCode(-50352);
}

void MAPISwitchGetMultipleRelayCounts(const tCaseInsensitiveBasicString& relays,
                                      tVector<uInt32>& counts, tStatus2& status) {
  if (!enter("MAPISwitchGetMultipleRelayCounts", status)) return;
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  tVector<uInt32> named;
  if (!relaysNamed(state, relays, named, status)) return;
  for (uInt32 relay : named)
    if (!counts.push_back(state.closings[relay])) return status.setCode(-50352);
}

// An entry joins its connections with "&": "SimSwitch1/r0->SimSwitch1/c0&SimSwitch1/r1->...".
// Its connections are made together, then undone together.
void runScanStep(const tCaseInsensitiveBasicString& entry, tStatus2& status) {
  tCaseInsensitiveBasicString list;
  for (char16_t unit : entry)
    if (!list.append(unit == u'&' ? u',' : unit)) return status.setCode(-50352);
  connectList(list, true, status);
  connectList(list, false, status);
}

void checkScanList(const tCaseInsensitiveBasicString& scanList, tStatus2& status) {
  tNameVector entries;
  cpStringWcToVector(scanList, entries, status);
  if (status.isError()) return;
  if (entries.empty()) return raiseForName(status, kScanListMalformed, kUnit, __LINE__, scanList);
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  for (const auto& entry : entries) {
    tCaseInsensitiveBasicString a, b;
    if (!splitConnection(entry, a, b))
      return raiseForName(status, kScanListMalformed, kUnit, __LINE__, entry);
  }
}

}  // namespace nQOMSAI100
