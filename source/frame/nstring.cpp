// Conversions between UTF-8 and UTF-16 over the platform's code-page functions.
#include <climits>
#include <cstring>

#include "platform/win32.h"
#include "text.h"

namespace nQOZKA100 {
namespace {

// Counts are passed to Windows as int, so the longest text accepted is 2^31 - 1.
constexpr size_t largestText = 0x80000000u;  // 2^31 bytes or code units

// Reads the thread's last error, so it must run directly after the failed conversion, before
// another Windows call can replace it.
int32 conversionFailure(int32 otherwise) {
  return GetLastError() == ERROR_INSUFFICIENT_BUFFER ? kConversionBufferTooSmall : otherwise;
}

// The units that `count` bytes of code page `codePage` convert to, sizing with a first call.
void multiByteToWide(UINT codePage, const char* bytes, size_t count,
                     tCaseInsensitiveBasicString& wide, tLocalStatus& record) {
  if (record.code < 0) return;
  // Windows treats a length of 0 as an invalid argument, so an empty text has to be settled before
  // the call.
  if (count == 0) return wide.clear();
  if (count >= largestText) {
    raiseStatusPlain(record, kTextTooLong);
    return;
  }
  // With no destination the call returns the units needed. The explicit count means no terminator
  // is expected or added: the 3 bytes of "µs" give 2 units.
  int units = MultiByteToWideChar(codePage, 0, bytes, static_cast<int>(count), nullptr, 0);
  if (units == 0) {
    raiseStatusPlain(record, conversionFailure(kUtf8ToUtf16Failed));
    return;
  }
  if (!wide.resize(static_cast<size_t>(units))) {
    raiseStatusPlain(record, kOutOfMemory);
    return;
  }
  if (MultiByteToWideChar(codePage, 0, bytes, static_cast<int>(count),
                          platform::asWCHAR(wide.data()), units) == 0)
    raiseStatusPlain(record, conversionFailure(kUtf8ToUtf16Failed));
}

}  // namespace

void utf8RangeToWideString(const char* bytes, size_t count, tCaseInsensitiveBasicString& wide,
                           tLocalStatus& record) {
  multiByteToWide(CP_UTF8, bytes, count, wide, record);
}

// CP_ACP is the system's ANSI code page, so the same bytes can give different text on another
// machine.
void systemCodePageToWideString(const char* text, size_t count, tCaseInsensitiveBasicString& wide,
                                tLocalStatus& record) {
  multiByteToWide(CP_ACP, text, count, wide, record);
}

void wideRangeToUtf8String(const char16_t* units, size_t count, tNarrowString& narrow,
                           tLocalStatus& record) {
  if (record.code < 0) return;
  if (count == 0) return narrow.clear();
  if (count >= largestText) {
    raiseStatusPlain(record, kTextTooLong);
    return;
  }
  const WCHAR* wide = platform::asWCHAR(units);
  int length = static_cast<int>(count);
  // The last two arguments must stay null, because Windows rejects a default character for
  // CP_UTF8.
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (bytes == 0) {
    raiseStatusPlain(record, conversionFailure(kUtf16ToUtf8Failed));
    return;
  }
  if (!narrow.resize(static_cast<size_t>(bytes))) {
    raiseStatusPlain(record, kOutOfMemory);
    return;
  }
  if (WideCharToMultiByte(CP_UTF8, 0, wide, length, narrow.data(), bytes, nullptr, nullptr) == 0)
    raiseStatusPlain(record, conversionFailure(kUtf16ToUtf8Failed));
}

// Widens byte by byte without decoding, extending the sign: 0x41 becomes 0x0041, but 0xC3 becomes
// 0xFFC3. int32ToWideDecimal passes it only digits and a minus sign.
void utf8BytesToWideString(const char* bytes, size_t count, tCaseInsensitiveBasicString& wide,
                           tLocalStatus& record) {
  if (record.code < 0) return;
  if (!wide.resize(count)) {
    raiseStatusPlain(record, kOutOfMemory);
    return;
  }
  for (size_t at = 0; at < count; ++at)
    wide.data()[at] = static_cast<char16_t>(static_cast<int16>(static_cast<int8>(bytes[at])));
}

void int32ToDecimalText(int32 value, tNarrowString& narrow, tLocalStatus& record) {
  if (record.code < 0) return;
  // Negating in unsigned arithmetic keeps the smallest value defined: -2147483648 gives the
  // magnitude 2147483648, which int32 cannot hold.
  uInt32 magnitude = value < 0 ? 0u - static_cast<uInt32>(value) : static_cast<uInt32>(value);
  // The longest result is ten digits and a sign, 11 characters; no NUL is stored.
  char digits[12];
  size_t count = 0;
  // The loop body runs before the test so that 0 still yields one digit.
  do digits[count++] = static_cast<char>('0' + magnitude % 10);
  while ((magnitude /= 10) != 0);
  if (value < 0) digits[count++] = '-';
  // Digits come out lowest first: -120 is collected as "021-" and reversed to "-120".
  for (size_t at = 0; at < count / 2; ++at) std::swap(digits[at], digits[count - 1 - at]);
  if (!narrow.assign(digits, count)) raiseStatusPlain(record, kOutOfMemory);
}

void int32ToWideDecimal(const int32* value, tCaseInsensitiveBasicString& wide,
                        tLocalStatus& record) {
  tNarrowString digits(tNarrowString::firstBuffer);
  // Once this is raised, both calls below return at once and `wide` stays as it was.
  if (digits.allocationFailed()) raiseStatusPlain(record, kOutOfMemory);
  int32ToDecimalText(*value, digits, record);
  utf8BytesToWideString(digits.data(), digits.size(), wide, record);
}

}  // namespace nQOZKA100
