// External calibration sessions, one mechanism for every model: opening checks the password,
// every step checks the handle, and only a committing close changes the device's calibration
// information. No calibration arithmetic is done.
//
// The password is the process's, set from QOULV_CAL_PASSWORD (empty when unset) at first use,
// white space removed as the library removes it from the caller's. Only the hash of its UTF-8
// is kept; no password reaches the operation log, an error report or a file.
//
// Lock order: sessionsLock, then a device's calibration lock (calibration.cpp).
#include <charconv>
#include <ctime>
#include <map>
#include <mutex>
#include <new>
#include <string>

#include "calibrationinfo.h"
#include "files.h"
#include "qo/calibrate.h"
#include "qo/codes.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "task.h"
#include "textform.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "calsession";
// The simulated devices' timebase, which an output timebase calibration expects to measure.
constexpr float64 kTimebaseFrequency = 10e6;
constexpr float64 kPointsF64[] = {-10.0, 0.0, 10.0};
constexpr int32 kPointsI32[] = {0, 32768, 65535};
constexpr const char16_t* kAccessoryConnections[] = {u"Positive", u"Negative"};

struct tSession {
  uInt32 device;
  bool temperatureSet = false;
  float64 temperature = 0;
};

std::mutex sessionsLock;
std::map<uInt32, tSession> sessions;  // sessionsLock
uInt32 lastHandle = 0x1000;           // sessionsLock; handles are never issued twice
bool passwordRead = false;            // sessionsLock
uInt64 passwordHash = 0;              // sessionsLock

// The journal's descriptions and the password's hash are of UTF-8, which the saved text form's
// conversion gives; a lack of memory there is thrown, as the standard containers throw it.
void appendUtf8(std::string& out, const tCaseInsensitiveBasicString& text) {
  tStatus2 status;
  nQOULVS100::tNarrowString bytes;
  formToUtf8(text, bytes, status);
  if (status.isError()) throw std::bad_alloc();
  out.append(bytes.data(), bytes.size());
}

uInt64 hashOf(const tCaseInsensitiveBasicString& password) {
  std::string text;
  appendUtf8(text, password);
  uInt64 hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// With sessionsLock held. The variable is read as the system holds it, in UTF-16, so that every
// character of it counts whatever the code page, and its white space goes as the library takes
// it out of the caller's password.
uInt64 currentPasswordHash() {
  if (!passwordRead) {
    tCaseInsensitiveBasicString password;
    if (!readEnvironment(u"QOULV_CAL_PASSWORD", password)) throw std::bad_alloc();
    tStatus2 status;
    filterWhiteSpaceW(password, status);
    passwordHash = hashOf(password);
    passwordRead = true;
  }
  return passwordHash;
}

// The shortest text that reads back as the same number.
void appendNumber(std::string& out, float64 value) {
  char number[32];
  auto result = std::to_chars(number, number + sizeof number, value);
  out.append(number, result.ptr);
}

std::string describe(uInt32 calHandle, const tCalArgument* arguments, uInt32 count) {
  std::string text = std::to_string(calHandle);
  for (uInt32 at = 0; at < count; ++at) {
    const tCalArgument& argument = arguments[at];
    text += ' ';
    if (argument.kind == tCalArgument::tKind::integer) {
      text += std::to_string(argument.integer);
    } else if (argument.kind == tCalArgument::tKind::number) {
      appendNumber(text, argument.number);
    } else if (argument.kind == tCalArgument::tKind::text) {
      text += '"';
      appendUtf8(text, *argument.text);
      text += '"';
    } else {
      text += '[';
      for (float64 value : *argument.numbers) {
        if (text.back() != '[') text += ' ';
        appendNumber(text, value);
      }
      text += ']';
    }
  }
  return text;
}

// Journals the operation and tells whether it may do its work.
bool enter(const char* operation, const std::string& arguments, tStatus2& status) {
  return !status.isError() && !nQOSEAM100::enterOperation(operation, arguments.c_str(), status);
}

std::string deviceArgument(const tCaseInsensitiveBasicString& name) {
  std::string text = "\"";
  appendUtf8(text, name);
  return text + '"';
}

// The open session of the handle, with sessionsLock held; nullptr with an error.
tSession* sessionOf(uInt32 calHandle, tStatus2& status) {
  auto found = sessions.find(calHandle);
  if (found != sessions.end()) return &found->second;
  raiseForAttribute(status, kCalHandleUnknown, kUnit, __LINE__, 0, calHandle);
  return nullptr;
}

bool step(uInt32 calHandle, const char* operation, const tCalArgument* arguments, uInt32 count,
          tStatus2& status) {
  if (!enter(operation, describe(calHandle, arguments, count), status)) return false;
  std::lock_guard guard(sessionsLock);
  return sessionOf(calHandle, status) != nullptr;
}

tSSTimeAbsolute now() {
  constexpr uInt64 kSecondsFrom1904To1970 = 2082844800ull;
  uInt64 seconds = static_cast<uInt64>(std::time(nullptr)) + kSecondsFrom1904To1970;
  return {{0, 0, static_cast<uInt32>(seconds), static_cast<uInt32>(seconds >> 32)}};
}

template <class T, size_t N>
void fill(tVector<T>& points, const T (&values)[N], tStatus2& status) {
  if (!points.assign(values, N)) status.setCode(kOutOfMemory);
}

// The sessions and the journal's descriptions live in the standard containers: a lack of memory
// there becomes kOutOfMemory, rather than an exception out of the framework.
template <class Work>
void guarded(tStatus2& status, Work work) noexcept {
  try {
    work();
  } catch (const std::bad_alloc&) {
    status.setCode(kOutOfMemory);
  }
}

}  // namespace

void MAPISelfCalibrate(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  guarded(status, [&] {
    uInt32 device = 0;
    if (!enter("MAPISelfCalibrate", deviceArgument(name), status) ||
        !findNamedDevice(name, device, status))
      return;
    recordCalibration(device, tCalibrationKind::self, {now(), deviceTemperature(device, status)},
                      status);
  });
}

void MAPIInitExtCal(const tCaseInsensitiveBasicString& name,
                    const tCaseInsensitiveBasicString& password, uInt32* calHandle,
                    tStatus2& status) {
  guarded(status, [&] {
    uInt32 device = 0;
    if (!enter("MAPIInitExtCal", deviceArgument(name), status) ||
        !findNamedDevice(name, device, status))
      return;
    std::lock_guard guard(sessionsLock);
    if (hashOf(password) != currentPasswordHash())
      return raiseForName(status, kCalPasswordWrong, kUnit, __LINE__, name);
    *calHandle = ++lastHandle;
    sessions[lastHandle] = tSession{device};
  });
}

void MAPICloseExtCal1620(uInt32 calHandle, int32 action, int32 reserved, tStatus2& status) {
  guarded(status, [&] {
    tCalArgument arguments[] = {action, reserved};
    if (!enter("MAPICloseExtCal1620", describe(calHandle, arguments, 2), status)) return;
    if (action != Ulvix_Val_Action_Commit && action != Ulvix_Val_Action_Cancel)
      return raiseForAttribute(status, kCalActionUnknown, kUnit, __LINE__, 0, action);
    std::lock_guard guard(sessionsLock);
    tSession* session = sessionOf(calHandle, status);
    if (!session) return;
    if (action == Ulvix_Val_Action_Commit) {
      float64 temperature = session->temperatureSet ? session->temperature
                                                    : deviceTemperature(session->device, status);
      recordCalibration(session->device, tCalibrationKind::external, {now(), temperature}, status);
    }
    sessions.erase(calHandle);
  });
}

void MAPIRestoreLastExternCalConst(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  guarded(status, [&] {
    uInt32 device = 0;
    if (!enter("MAPIRestoreLastExternCalConst", deviceArgument(name), status) ||
        !findNamedDevice(name, device, status))
      return;
    if (!restoreExternalCalibration(device, status) && !status.isError())
      raiseForName(status, kCalNothingToRestore, kUnit, __LINE__, name);
  });
}

void MAPIChangeExtCalPassword(const tCaseInsensitiveBasicString& name,
                              const tCaseInsensitiveBasicString& password,
                              const tCaseInsensitiveBasicString& newPassword, tStatus2& status) {
  guarded(status, [&] {
    uInt32 device = 0;
    if (!enter("MAPIChangeExtCalPassword", deviceArgument(name), status) ||
        !findNamedDevice(name, device, status))
      return;
    std::lock_guard guard(sessionsLock);
    if (hashOf(password) != currentPasswordHash())
      return raiseForName(status, kCalPasswordWrong, kUnit, __LINE__, name);
    passwordHash = hashOf(newPassword);
  });
}

void MAPIGetCalSupported(const tCaseInsensitiveBasicString& name, uInt32& supported,
                         tStatus2& status) {
  guarded(status, [&] {
    uInt32 device = 0;
    if (!enter("MAPIGetCalSupported", deviceArgument(name), status) ||
        !findNamedDevice(name, device, status))
      return;
    supported = 1;
  });
}

void MAPICalibrationStep(uInt32 calHandle, const char* operation, const tCalArgument* arguments,
                         uInt32 count, tCalOutcome* outcome, tStatus2& status) {
  guarded(status, [&] {
    if (!step(calHandle, operation, arguments, count, status) || !outcome) return;
    outcome->reading = 0;
    for (uInt32 at = count; at-- > 0;)
      if (arguments[at].kind == tCalArgument::tKind::number)
        outcome->reading = arguments[at].number;
    outcome->gainError = outcome->offsetError = 0;
    outcome->expectedFrequency = kTimebaseFrequency;
    outcome->complete = 1;
  });
}

void MAPISetCalTemp(uInt32 calHandle, const char* operation, float64 temperature,
                    tStatus2& status) {
  guarded(status, [&] {
    tCalArgument argument(temperature);
    if (!enter(operation, describe(calHandle, &argument, 1), status)) return;
    std::lock_guard guard(sessionsLock);
    if (tSession* session = sessionOf(calHandle, status)) {
      session->temperatureSet = true;
      session->temperature = temperature;
    }
  });
}

void MAPICalibrationPointsF64(uInt32 calHandle, const char* operation,
                              const tCalArgument* arguments, uInt32 count, tVector<float64>& points,
                              tStatus2& status) {
  guarded(status, [&] {
    if (step(calHandle, operation, arguments, count, status)) fill(points, kPointsF64, status);
  });
}

void MAPICalibrationPointsI32(uInt32 calHandle, const char* operation,
                              const tCalArgument* arguments, uInt32 count, tVector<int32>& points,
                              tStatus2& status) {
  guarded(status, [&] {
    if (step(calHandle, operation, arguments, count, status)) fill(points, kPointsI32, status);
  });
}

void MAPILumoConnectCalAccChannels(uInt32 calHandle, const tCaseInsensitiveBasicString& channels,
                                   const tCaseInsensitiveBasicString& connection,
                                   tStatus2& status) {
  guarded(status, [&] {
    tCalArgument arguments[] = {channels, connection};
    if (!step(calHandle, "MAPILumoConnectCalAccChannels", arguments, 2, status)) return;
    for (const char16_t* offered : kAccessoryConnections)
      if (connection ==
          tCaseInsensitiveBasicString(offered, std::char_traits<char16_t>::length(offered)))
        return;
    raiseForNameItem(status, kCalNoSuchConnection, kUnit, __LINE__, kReportValueGiven, connection);
  });
}

void MAPILumoGetPossibleCalAccConnections(const tCaseInsensitiveBasicString& name,
                                          const tCaseInsensitiveBasicString& channels,
                                          tNameVector& connections, tStatus2& status) {
  guarded(status, [&] {
    uInt32 device = 0;
    tCalArgument argument(channels);
    if (!enter("MAPILumoGetPossibleCalAccConnections",
               deviceArgument(name) + describe(0, &argument, 1).substr(1), status) ||
        !findNamedDevice(name, device, status))
      return;
    for (const char16_t* connection : kAccessoryConnections)
      if (!connections.push_back(tCaseInsensitiveBasicString(
              connection, std::char_traits<char16_t>::length(connection))) ||
          anyAllocationFailed(connections))
        return status.setCode(kOutOfMemory);
  });
}

}  // namespace nQOMSAI100
