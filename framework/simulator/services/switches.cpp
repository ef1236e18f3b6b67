// The simulated switch device SimSwitch1: a matrix of rows and columns, with one relay at each
// crossing. Its topology "Matrix4x8" (rows r0:3, columns c0:7) or "Matrix2x16" (r0:1, c0:15)
// names its channels "SimSwitch1/r0" and "SimSwitch1/c5" and its relays "SimSwitch1/r0c5". A row
// and a column connect through the relay where they cross; relays settle at once, and each
// keeps the number of times it has closed, which no reset clears.
#include <cstdio>
#include <mutex>

#include "qo/codes.h"
#include "qo/named.h"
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

// The most channels a topology has: rows and columns.
constexpr uInt32 kMaximumSwitchChannels = 18;

struct tSwitch {
  std::mutex lock;  // guards every field
  const tTopology* topology = &topologies[0];
  bool closed[kRelayCount] = {};
  uInt32 closings[kRelayCount] = {};
  // What the caller may set of the device and of each channel, rows first, then columns.
  float64 settlingTime = 0;
  uInt32 autoConnectAnalogBus = 0, powerDownLatchingRelays = 0;
  int32 usage[kMaximumSwitchChannels];
  uInt32 busSharing[kMaximumSwitchChannels] = {};
  tSwitch() {
    for (int32& each : usage) each = Ulvix_Val_Source;
  }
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
      status.setCode(kOutOfMemory);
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
      status.setCode(kOutOfMemory);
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

// With the switch's lock held.
void openRelays(tSwitch& state) {
  for (bool& closed : state.closed) closed = false;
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

void openEveryRelay() {
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  openRelays(state);
}

void appendSwitchDeviceNames(tNameVector& names, tStatus2& status) {
  tCaseInsensitiveBasicString name;
  if (!name.assign(kSwitchName, std::char_traits<char16_t>::length(kSwitchName)) ||
      !names.push_back(name))
    status.setCode(kOutOfMemory);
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
    openRelays(state);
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
  if (enterWithWait("MAPISwitchDisconnectAll", wait, status) && checkSwitchDevice(device, status))
    openEveryRelay();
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
    status.setCode(kOutOfMemory);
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
      return status.setCode(kOutOfMemory);
}

void MAPISwitchGetMultipleRelayCounts(const tCaseInsensitiveBasicString& relays,
                                      tVector<uInt32>& counts, tStatus2& status) {
  if (!enter("MAPISwitchGetMultipleRelayCounts", status)) return;
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  tVector<uInt32> named;
  if (!relaysNamed(state, relays, named, status)) return;
  for (uInt32 relay : named)
    if (!counts.push_back(state.closings[relay])) return status.setCode(kOutOfMemory);
}

// An entry joins its connections with "&": "SimSwitch1/r0->SimSwitch1/c0&SimSwitch1/r1->...".
// Its connections are made together, then undone together.
void runScanStep(const tCaseInsensitiveBasicString& entry, tStatus2& status) {
  tCaseInsensitiveBasicString list;
  for (char16_t unit : entry)
    if (!list.append(unit == u'&' ? u',' : unit)) return status.setCode(kOutOfMemory);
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

namespace {

using nQOMEL200::tValueKind;

// A switch channel's ratings, as one relay of the matrix carries and switches them: amperes,
// watts, volts, hertz and ohms.
struct tRating {
  int32 id;
  float64 value;
};
constexpr tRating channelRatings[] = {
    {Ulvix_Attr_SwitchChanMaxACCarryCurrent, 1.0}, {Ulvix_Attr_SwitchChanMaxACSwitchCurrent, 0.5},
    {Ulvix_Attr_SwitchChanMaxACCarryPwr, 60.0},    {Ulvix_Attr_SwitchChanMaxACSwitchPwr, 30.0},
    {Ulvix_Attr_SwitchChanMaxDCCarryCurrent, 1.0}, {Ulvix_Attr_SwitchChanMaxDCSwitchCurrent, 0.5},
    {Ulvix_Attr_SwitchChanMaxDCCarryPwr, 30.0},    {Ulvix_Attr_SwitchChanMaxDCSwitchPwr, 15.0},
    {Ulvix_Attr_SwitchChanMaxACVoltage, 150.0},    {Ulvix_Attr_SwitchChanMaxDCVoltage, 150.0},
    {Ulvix_Attr_SwitchChanBandwidth, 10e6},        {Ulvix_Attr_SwitchChanImpedance, 50.0},
};
constexpr int32 deviceAttributes[] = {Ulvix_Attr_SwitchDevSettlingTime,
                                      Ulvix_Attr_SwitchDevAutoConnAnlgBus,
                                      Ulvix_Attr_SwitchDevPwrDownLatchRelaysAfterSettling,
                                      Ulvix_Attr_SwitchDevSettled,
                                      Ulvix_Attr_SwitchDevRelayList,
                                      Ulvix_Attr_SwitchDevNumRelays,
                                      Ulvix_Attr_SwitchDevSwitchChanList,
                                      Ulvix_Attr_SwitchDevNumSwitchChans,
                                      Ulvix_Attr_SwitchDevNumRows,
                                      Ulvix_Attr_SwitchDevNumColumns,
                                      Ulvix_Attr_SwitchDevTopology,
                                      Ulvix_Attr_SwitchDevTemperature};

bool isChannelAttribute(int32 id) {
  for (const tRating& rating : channelRatings)
    if (rating.id == id) return true;
  return id == Ulvix_Attr_SwitchChanUsage || id == Ulvix_Attr_SwitchChanAnlgBusSharingEnable ||
         id == Ulvix_Attr_SwitchChanWireMode;
}

bool isDeviceAttribute(int32 id) {
  for (int32 each : deviceAttributes)
    if (each == id) return true;
  return false;
}

bool appendAscii(tCaseInsensitiveBasicString& text, const char* ascii) {
  for (; *ascii; ++ascii)
    if (!text.append(static_cast<char16_t>(*ascii))) return false;
  return true;
}

// "SimSwitch1/r0c0, SimSwitch1/r0c1, ...", or the channels "SimSwitch1/r0, ..., SimSwitch1/c7".
bool relayList(const tTopology& topology, tCaseInsensitiveBasicString& text) {
  char name[48];
  bool kept = true;
  text.clear();
  for (uInt32 row = 0; row < topology.rows; ++row)
    for (uInt32 column = 0; column < topology.columns; ++column) {
      std::snprintf(name, sizeof name, "%sSimSwitch1/r%uc%u", text.empty() ? "" : ", ", row,
                    column);
      kept = kept && appendAscii(text, name);
    }
  return kept;
}

bool channelList(const tTopology& topology, tCaseInsensitiveBasicString& text) {
  char name[48];
  bool kept = true;
  text.clear();
  for (uInt32 at = 0; at < topology.rows + topology.columns; ++at) {
    bool row = at < topology.rows;
    std::snprintf(name, sizeof name, "%sSimSwitch1/%c%u", text.empty() ? "" : ", ", row ? 'r' : 'c',
                  row ? at : at - topology.rows);
    kept = kept && appendAscii(text, name);
  }
  return kept;
}

// Where a number or a text of the holder goes; nullptr, with kUnexpectedObjectKind, for a holder
// of another kind.
template <class T>
T* heldAs(nQOAVL100::iValue& value, tValueKind kind, tStatus2& status) {
  auto* held = static_cast<T*>(value.valueOfKind(kind));
  if (!held) status.setCode(kUnexpectedObjectKind);
  return held;
}

bool putNumber(nQOAVL100::iValue& value, tValueKind kind, float64 number, tStatus2& status) {
  if (kind == tValueKind::f64) {
    if (auto* held = heldAs<float64>(value, kind, status)) *held = number;
  } else if (kind == tValueKind::i32) {
    if (auto* held = heldAs<int32>(value, kind, status)) *held = static_cast<int32>(number);
  } else if (auto* held = heldAs<uInt32>(value, kind, status)) {
    *held = static_cast<uInt32>(number);
  }
  return !status.isError();
}

void getDeviceValue(tSwitch& state, int32 id, nQOAVL100::iValue& value, tStatus2& status) {
  const tTopology& topology = *state.topology;
  if (id == Ulvix_Attr_SwitchDevRelayList || id == Ulvix_Attr_SwitchDevSwitchChanList ||
      id == Ulvix_Attr_SwitchDevTopology) {
    auto* text = heldAs<tCaseInsensitiveBasicString>(value, tValueKind::string, status);
    bool kept = !text || (id == Ulvix_Attr_SwitchDevRelayList ? relayList(topology, *text)
                          : id == Ulvix_Attr_SwitchDevSwitchChanList
                              ? channelList(topology, *text)
                              : text->assign(topology.name,
                                             std::char_traits<char16_t>::length(topology.name)));
    if (!kept) status.setCode(kOutOfMemory);
    return;
  }
  switch (id) {
    case Ulvix_Attr_SwitchDevSettlingTime:
      putNumber(value, tValueKind::f64, state.settlingTime, status);
      break;
    case Ulvix_Attr_SwitchDevTemperature:
      putNumber(value, tValueKind::f64, 25.0, status);
      break;
    case Ulvix_Attr_SwitchDevAutoConnAnlgBus:
      putNumber(value, tValueKind::u32, state.autoConnectAnalogBus, status);
      break;
    case Ulvix_Attr_SwitchDevPwrDownLatchRelaysAfterSettling:
      putNumber(value, tValueKind::u32, state.powerDownLatchingRelays, status);
      break;
    case Ulvix_Attr_SwitchDevSettled:  // relays settle at once
      putNumber(value, tValueKind::u32, 1, status);
      break;
    case Ulvix_Attr_SwitchDevNumRelays:
      putNumber(value, tValueKind::u32, topology.rows * topology.columns, status);
      break;
    case Ulvix_Attr_SwitchDevNumSwitchChans:
      putNumber(value, tValueKind::u32, topology.rows + topology.columns, status);
      break;
    case Ulvix_Attr_SwitchDevNumRows:
      putNumber(value, tValueKind::u32, topology.rows, status);
      break;
    default:
      putNumber(value, tValueKind::u32, topology.columns, status);
  }
}

void getChannelValue(tSwitch& state, uInt32 channel, int32 id, nQOAVL100::iValue& value,
                     tStatus2& status) {
  if (id == Ulvix_Attr_SwitchChanUsage)
    return void(putNumber(value, tValueKind::i32, state.usage[channel], status));
  if (id == Ulvix_Attr_SwitchChanAnlgBusSharingEnable)
    return void(putNumber(value, tValueKind::u32, state.busSharing[channel], status));
  if (id == Ulvix_Attr_SwitchChanWireMode)
    return void(putNumber(value, tValueKind::u32, 1, status));  // 1-wire
  for (const tRating& rating : channelRatings)
    if (rating.id == id) putNumber(value, tValueKind::f64, rating.value, status);
}

// The channel's place among the device's: rows first, then columns; false, with the name
// refused, for a name that is no channel of the present topology.
bool channelOf(const tSwitch& state, const tCaseInsensitiveBasicString& name, uInt32& channel,
               tStatus2& status) {
  tSwitchChannel found{};
  if (!findChannel(*state.topology, name, found)) {
    raiseForName(status, kSwitchChannelNotFound, kUnit, __LINE__, name);
    return false;
  }
  channel = found.isRow ? found.index : state.topology->rows + found.index;
  return true;
}

template <class T>
bool takeValue(nQOAVL100::iValue& value, tValueKind kind, T& into, tStatus2& status) {
  T* held = heldAs<T>(value, kind, status);
  if (held) into = *held;
  return held != nullptr;
}

}  // namespace

bool isSwitchAttribute(int32 id) {
  return isChannelAttribute(id) || isDeviceAttribute(id);
}

void getSwitchAttribute(const tCaseInsensitiveBasicString& name, int32 id, nQOAVL100::iValue& value,
                        tStatus2& status) {
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  uInt32 channel = 0;
  if (isDeviceAttribute(id)) {
    if (checkSwitchDevice(name, status)) getDeviceValue(state, id, value, status);
  } else if (channelOf(state, name, channel, status)) {
    getChannelValue(state, channel, id, value, status);
  }
}

// Of the device, the settling time (seconds, not negative) and two flags; of a channel, its
// usage and its sharing of the analog bus. The rest is read only.
void setSwitchAttribute(const tCaseInsensitiveBasicString& name, int32 id, nQOAVL100::iValue& value,
                        tStatus2& status) {
  tSwitch& state = theSwitch();
  std::lock_guard guard(state.lock);
  uInt32 channel = 0, flag = 0;
  float64 seconds = 0;
  int32 usage = 0;
  bool device = id == Ulvix_Attr_SwitchDevSettlingTime ||
                id == Ulvix_Attr_SwitchDevAutoConnAnlgBus ||
                id == Ulvix_Attr_SwitchDevPwrDownLatchRelaysAfterSettling;
  bool ofChannel =
      id == Ulvix_Attr_SwitchChanUsage || id == Ulvix_Attr_SwitchChanAnlgBusSharingEnable;
  if (!device && !ofChannel)
    return raiseForAttribute(status, kNoSuchProperty, kUnit, __LINE__, id, 0);
  if (device && !checkSwitchDevice(name, status)) return;
  if (ofChannel && !channelOf(state, name, channel, status)) return;
  if (id == Ulvix_Attr_SwitchDevSettlingTime &&
      takeValue(value, tValueKind::f64, seconds, status)) {
    checkAccepted(id, tScope::named, seconds, status);
    if (status.isError()) return;
    state.settlingTime = seconds;
  } else if (id == Ulvix_Attr_SwitchChanUsage && takeValue(value, tValueKind::i32, usage, status)) {
    checkAccepted(id, tScope::named, usage, status);
    if (status.isError()) return;
    state.usage[channel] = usage;
  } else if (takeValue(value, tValueKind::u32, flag, status)) {
    uInt32& kept = id == Ulvix_Attr_SwitchDevAutoConnAnlgBus ? state.autoConnectAnalogBus
                   : id == Ulvix_Attr_SwitchDevPwrDownLatchRelaysAfterSettling
                       ? state.powerDownLatchingRelays
                       : state.busSharing[channel];
    kept = flag != 0;
  }
}

}  // namespace nQOMSAI100
