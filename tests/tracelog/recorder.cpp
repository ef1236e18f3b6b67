// A tracing library for the tests: it keeps every record it is sent, as lines of text that a
// test reads back through QoTraceRecorderRead. Its mode word starts at 0 (off); the version it
// reports is 2.7, or that of the environment variable QOTRACE_RECORDER_VERSION ("2.6").
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/win32.h"
#include "qo/types.h"

namespace {

std::atomic<uInt32> modeWord{0};
std::atomic<uInt32> nextCookie{1};
std::atomic<uInt32> cookieRequests{0};
std::mutex lock;  // guards records
std::string records;

void add(const std::string& line) {
  std::lock_guard guard(lock);
  records.append(line).append("\n");
}

// Texts as themselves, everything else as hexadecimal bytes.
std::string bytesOf(const void* address, uInt32 total, int32 code) {
  auto* bytes = static_cast<const char*>(address);
  std::string text;
  if (code == 110) {  // a line feed is written as \n, so that a record stays one line
    text.append("\"");
    for (uInt32 at = 0; at < total; ++at)
      bytes[at] == '\n' ? text.append("\\n") : text.append(1, bytes[at]);
    return text.append("\"");
  }
  char hex[4];
  for (uInt32 at = 0; at < total; ++at) {
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[at]));
    text.append(hex);
  }
  return text;
}

std::string element(const char* kind, uInt32 cookie, int32 position, const void* address,
                    uInt32 elementSize, uInt32 totalSize, const char* name, int32 code) {
  char head[256];
  std::snprintf(head, sizeof head, "%s %u %d %s %d %u %u ", kind, cookie, position, name, code,
                elementSize, totalSize);
  return std::string(head).append(bytesOf(address, totalSize, code));
}

}  // namespace

extern "C" {

PLATFORM_DLL_EXPORT void WINAPI QoTraceGetVersion(int32* major, int32* minor) {
  const char* version = std::getenv("QOTRACE_RECORDER_VERSION");
  *major = 2;
  *minor = version && std::strcmp(version, "2.6") == 0 ? 6 : 7;
}

PLATFORM_DLL_EXPORT uInt32* QoTraceModeLocation() {
  return reinterpret_cast<uInt32*>(&modeWord);
}

// An old tracing library decides per call; this one hands out cookies while its word is on.
PLATFORM_DLL_EXPORT uInt32 WINAPI QoTraceGetCookie(int32 a, int32 b, int32 c, const char* name) {
  ++cookieRequests;
  if (modeWord.load() == 0) return 0;
  uInt32 cookie = nextCookie++;
  char line[256];
  std::snprintf(line, sizeof line, "call %u %s %d%d%d", cookie, name, a, b, c);
  add(line);
  return cookie;
}

PLATFORM_DLL_EXPORT void WINAPI QoTraceSetParamElementSize_generic(uInt32 cookie, int32 position,
                                                                   const void* address,
                                                                   uInt32 elementSize,
                                                                   uInt32 totalSize,
                                                                   const char* name, int32 code) {
  add(element("param", cookie, position, address, elementSize, totalSize, name, code));
}

PLATFORM_DLL_EXPORT void WINAPI QoTraceEndParams(uInt32 cookie, uInt32 count) {
  char line[64];
  std::snprintf(line, sizeof line, "endparams %u %u", cookie, count);
  add(line);
}

PLATFORM_DLL_EXPORT void WINAPI QoTraceSetReturnElementSize_generic(uInt32 cookie, int32 position,
                                                                    const void* address,
                                                                    uInt32 elementSize,
                                                                    uInt32 totalSize,
                                                                    const char* name, int32 code) {
  add(element("return", cookie, position, address, elementSize, totalSize, name, code));
}

PLATFORM_DLL_EXPORT void WINAPI QoTraceSetFuncReturnElementSize_generic(
    uInt32 cookie, int32 position, const void* address, uInt32 elementSize, uInt32 totalSize,
    const char* name, int32 code, bool32 success) {
  add(element("result", cookie, position, address, elementSize, totalSize, name, code)
          .append(success ? " 1" : " 0"));
}

// Clears the cookie it is given, so that a second end of returns names cookie 0.
PLATFORM_DLL_EXPORT void WINAPI QoTraceEndReturns(uInt32* cookie, uInt32 count) {
  char line[64];
  std::snprintf(line, sizeof line, "endreturns %u %u", *cookie, count);
  add(line);
  *cookie = 0;
}

// For the tests.
PLATFORM_DLL_EXPORT void QoTraceRecorderSetMode(uInt32 mode) {
  modeWord = mode;
}

PLATFORM_DLL_EXPORT size_t QoTraceRecorderRead(char* buffer, size_t size) {
  std::lock_guard guard(lock);
  if (buffer && size) {
    size_t copied = std::min(size - 1, records.size());
    std::memcpy(buffer, records.data(), copied);
    buffer[copied] = '\0';
  }
  return records.size() + 1;
}

PLATFORM_DLL_EXPORT uInt32 QoTraceRecorderCookieRequests() {
  return cookieRequests;
}

PLATFORM_DLL_EXPORT void QoTraceRecorderClear() {
  std::lock_guard guard(lock);
  records.clear();
}

}  // extern "C"
