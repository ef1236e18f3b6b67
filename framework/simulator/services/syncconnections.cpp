// The synchronisation connections between the simulated chassis SimChassis1 and SimChassis2.
// Each chassis has the ports "syncOut" and "syncIn"; one cable runs from SimChassis1/syncOut to
// SimChassis2/syncIn. The connections configured are kept at the default storage location; a
// search finds them in a session, of which a few may be open at once.
#include <mutex>

#include "qo/codes.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "services.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "syncconnections";
constexpr const char16_t* chassisNames[] = {u"SimChassis1", u"SimChassis2"};
constexpr const char16_t* kCable = u"SimChassis1/syncOut->SimChassis2/syncIn";
constexpr uInt32 kMaximumSessions = 4;

struct tSession {
  bool open = false;
  bool chassis[std::size(chassisNames)] = {};  // the chassis the search covers
};

struct tSync {
  std::mutex lock;  // guards every field
  tSession sessions[kMaximumSessions];
  tNameVector configured;  // "a->b", in the order added
};
tSync& sync() {
  static tSync state;
  return state;
}

bool enter(const char* operation, tStatus2& status) {
  return !status.isError() && !nQOSEAM100::enterOperation(operation, "", status);
}

bool named(const char16_t* own, const char16_t* begin, const char16_t* end) {
  return nQOULVS100::compareWideRangesNoCase(own, own + std::char_traits<char16_t>::length(own),
                                             begin, end) == 0;
}

bool named(const char16_t* own, const tCaseInsensitiveBasicString& name) {
  return named(own, name.begin(), name.end());
}

bool isPortName(const tCaseInsensitiveBasicString& name) {
  for (const char16_t* chassis : chassisNames) {
    const char16_t* port = afterDevice(name.begin(), name.end(), chassis);
    if (port && (named(u"syncOut", port, name.end()) || named(u"syncIn", port, name.end())))
      return true;
  }
  return false;
}

bool coversConnection(const tSession& session, const tCaseInsensitiveBasicString& connection) {
  for (size_t at = 0; at < std::size(chassisNames); ++at)
    if (session.chassis[at] && afterDevice(connection.begin(), connection.end(), chassisNames[at]))
      return true;
  return false;
}

tSession* sessionOrRaise(unsigned long handle, tStatus2& status) {
  if (handle == 0 || handle > kMaximumSessions || !sync().sessions[handle - 1].open) {
    raiseCode(status, kSyncSessionNotFound, kUnit, __LINE__);
    return nullptr;
  }
  return &sync().sessions[handle - 1];
}

bool appendListEntry(tCaseInsensitiveBasicString& list, const tCaseInsensitiveBasicString& entry) {
  return (list.empty() || list.append(u", ", 2)) && list.append(entry);
}

// The connections of a list, each "a->b" between two ports.
bool connectionsOf(const tCaseInsensitiveBasicString& portList, tNameVector& connections,
                   tStatus2& status) {
  cpStringWcToVector(portList, connections, status);
  for (const auto& connection : connections) {
    tCaseInsensitiveBasicString a, b;
    if (!splitConnection(connection, a, b) || !isPortName(a) || !isPortName(b)) {
      raiseForName(status, kSyncPortNotFound, kUnit, __LINE__, connection);
      return false;
    }
  }
  return !status.isError();
}

bool isConfigured(const tCaseInsensitiveBasicString& connection) {
  for (const auto& known : sync().configured)
    if (known == connection) return true;
  return false;
}

// The session of a search that may run: a timeout of 0 or more, and an open session; with the
// synchronisation lock held.
tSession* searchable(unsigned long session, double timeout, tStatus2& status) {
  if (timeout >= 0) return sessionOrRaise(session, status);
  raiseForArgument(status, kValueNotAccepted, kUnit, __LINE__, "timeout", timeout);
  return nullptr;
}

}  // namespace

// An empty list of chassis covers every chassis.
void openKimbraSyncSession(const nQOMS100::tURL&, const tCaseInsensitiveBasicString& chassis,
                           unsigned long& session, tStatus2& status) {
  if (!enter("openKimbraSyncSession", status)) return;
  tNameVector names;
  cpStringWcToVector(chassis, names, status);
  if (status.isError()) return;
  tSession opened;
  opened.open = true;
  for (const auto& name : names) {
    size_t at = 0;
    while (at < std::size(chassisNames) && !named(chassisNames[at], name)) ++at;
    if (at == std::size(chassisNames))
      return raiseForName(status, kChassisNotFound, kUnit, __LINE__, name);
    opened.chassis[at] = true;
  }
  if (names.empty())
    for (bool& covered : opened.chassis) covered = true;
  std::lock_guard guard(sync().lock);
  for (uInt32 at = 0; at < kMaximumSessions; ++at)
    if (!sync().sessions[at].open) {
      sync().sessions[at] = opened;
      session = at + 1;
      return;
    }
  raiseCode(status, kSyncSessionsExhausted, kUnit, __LINE__);
}

// Configures the cable when the session covers both its chassis, and answers the connections
// configured among the chassis covered.
void doKimbraSyncAutoConfig(unsigned long& session, double timeout,
                            tCaseInsensitiveBasicString& connections, tStatus2& status) {
  if (!enter("doKimbraSyncAutoConfig", status)) return;
  std::lock_guard guard(sync().lock);
  tSession* searched = searchable(session, timeout, status);
  if (!searched) return;
  tCaseInsensitiveBasicString cable(kCable, std::char_traits<char16_t>::length(kCable));
  if (searched->chassis[0] && searched->chassis[1] && !isConfigured(cable) &&
      !sync().configured.push_back(cable))
    return status.setCode(kOutOfMemory);
  connections.clear();
  for (const auto& connection : sync().configured)
    if (coversConnection(*searched, connection) && !appendListEntry(connections, connection))
      return status.setCode(kOutOfMemory);
}

// The ports of the configured connections that no cable makes.
void doKimbraSyncFindDisconnected(unsigned long& session, double timeout,
                                  tCaseInsensitiveBasicString& ports, tStatus2& status) {
  if (!enter("doKimbraSyncFindDisconnected", status)) return;
  std::lock_guard guard(sync().lock);
  tSession* searched = searchable(session, timeout, status);
  if (!searched) return;
  tCaseInsensitiveBasicString cable(kCable, std::char_traits<char16_t>::length(kCable));
  ports.clear();
  for (const auto& connection : sync().configured) {
    tCaseInsensitiveBasicString a, b;
    if (connection == cable || !coversConnection(*searched, connection) ||
        !splitConnection(connection, a, b))
      continue;
    if (!appendListEntry(ports, a) || !appendListEntry(ports, b))
      return status.setCode(kOutOfMemory);
  }
}

// Releases the session whatever the status holds: a failed search must not keep it.
void closeKimbraSyncSession(unsigned long& session, tStatus2& status) {
  tStatus2 closing;
  if (!nQOSEAM100::enterOperation("closeKimbraSyncSession", "", closing) && session != 0) {
    std::lock_guard guard(sync().lock);
    if (tSession* closed = sessionOrRaise(session, closing)) closed->open = false;
  }
  session = 0;
  status.merge(closing);
}

void addKimbraSyncConnections(const nQOMS100::tURL&, const tCaseInsensitiveBasicString& portList,
                              tStatus2& status) {
  tNameVector connections;
  if (!enter("addKimbraSyncConnections", status) || !connectionsOf(portList, connections, status))
    return;
  std::lock_guard guard(sync().lock);
  for (const auto& connection : connections)
    if (!isConfigured(connection) && !sync().configured.push_back(connection))
      return status.setCode(kOutOfMemory);
}

void removeKimbraSyncConnections(const nQOMS100::tURL&, const tCaseInsensitiveBasicString& portList,
                                 tStatus2& status) {
  tNameVector connections;
  if (!enter("removeKimbraSyncConnections", status) ||
      !connectionsOf(portList, connections, status))
    return;
  std::lock_guard guard(sync().lock);
  tNameVector kept;
  for (const auto& known : sync().configured) {
    bool removed = false;
    for (const auto& connection : connections) removed = removed || known == connection;
    if (!removed && !kept.push_back(known)) return status.setCode(kOutOfMemory);
  }
  sync().configured.swap(kept);
}

}  // namespace nQOMSAI100
