// UTF-8 and ISO 8859-1 to and from UTF-16, with Windows' rules: an invalid sequence becomes
// U+FFFD, one for each part that Windows' converter takes as one (decodeUtf8), an unpaired
// surrogate too, and a count of -1 takes the text up to and including its NUL.
#include <cstring>
#include <string>

#include "host.h"

namespace platform {
namespace {

constexpr char32_t replacement = 0xFFFD;

// The bytes that follow a lead byte, or -1 for a byte that starts no sequence.
int followingBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

// The range of the second byte, which excludes overlong forms, surrogates and values past U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
  unsigned char low = 0x80, high = 0xBF;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  return second >= low && second <= high;
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes one code point at text[at] and advances at past what it used, as Windows' converter
// does: a sequence that its lead says runs past the end of the text makes the rest of the text one
// U+FFFD; one cut by a byte that continues no sequence is one U+FFFD, and the byte starts what
// follows; a second byte that continues a sequence but is out of the lead's range (an overlong
// form, a surrogate, a value past U+10FFFF) ends the U+FFFD with it.
char32_t decodeUtf8(const unsigned char* text, size_t count, size_t& at) {
  unsigned char lead = text[at++];
  int following = followingBytes(lead);
  if (following == 0) return lead;
  if (following < 0) return replacement;
  if (count - at < static_cast<size_t>(following)) {
    at = count;
    return replacement;
  }
  char32_t value = lead & (0x3F >> following);
  for (int i = 1; i <= following; ++i) {
    unsigned char next = text[at];
    if (!isContinuation(next)) return replacement;
    ++at;
    if (i == 1 && !secondByteFits(lead, next)) return replacement;
    value = (value << 6) | (next & 0x3F);
  }
  return value;
}

template <class Emit>
void decodeAll(UINT codePage, const unsigned char* text, size_t count, Emit emit) {
  for (size_t at = 0; at < count;)
    emit(codePage == CP_UTF8 ? decodeUtf8(text, count, at) : char32_t{text[at++]});
}

template <class Emit>
void encodeUtf16(char32_t c, Emit emit) {
  if (c < 0x10000) {
    emit(static_cast<WCHAR>(c));
  } else {
    c -= 0x10000;
    emit(static_cast<WCHAR>(0xD800 + (c >> 10)));
    emit(static_cast<WCHAR>(0xDC00 + (c & 0x3FF)));
  }
}

template <class Emit>
void decodeUtf16All(const WCHAR* wide, size_t count, Emit emit) {
  for (size_t at = 0; at < count; ++at) {
    char32_t c = wide[at];
    if (c >= 0xD800 && c <= 0xDBFF && at + 1 < count && wide[at + 1] >= 0xDC00 &&
        wide[at + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[++at] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = replacement;
    }
    emit(c);
  }
}

template <class Emit>
void encodeUtf8(char32_t c, Emit emit) {
  if (c < 0x80) {
    emit(static_cast<char>(c));
  } else if (c < 0x800) {
    emit(static_cast<char>(0xC0 | (c >> 6)));
    emit(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    emit(static_cast<char>(0xE0 | (c >> 12)));
    emit(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    emit(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    emit(static_cast<char>(0xF0 | (c >> 18)));
    emit(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    emit(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    emit(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Writes what `produce` emits into out[0, capacity), or only counts it when capacity is 0.
template <class Unit, class Produce>
int deliver(Unit* out, int capacity, Produce produce) {
  size_t written = 0;
  bool overflow = false;
  produce([&](Unit unit) {
    if (capacity == 0) {
      ++written;
    } else if (written < static_cast<size_t>(capacity)) {
      out[written++] = unit;
    } else {
      overflow = true;
    }
  });
  if (overflow) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  return static_cast<int>(written);
}

bool supported(UINT codePage, DWORD flags) {
  if ((codePage == CP_UTF8 || codePage == CP_ACP) && flags == 0) return true;
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

}  // namespace
}  // namespace platform

using namespace platform;

extern "C" {

int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes, LPWSTR wide,
                               int units) {
  if (!supported(codePage, flags) || !text || bytes == 0 || units < 0) return 0;
  size_t count = bytes < 0 ? std::strlen(text) + 1 : static_cast<size_t>(bytes);
  auto* source = reinterpret_cast<const unsigned char*>(text);
  return deliver(wide, units, [&](auto emit) {
    decodeAll(codePage, source, count, [&](char32_t c) { encodeUtf16(c, emit); });
  });
}

int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int units, LPSTR text,
                               int bytes, LPCSTR, BOOL* usedDefault) {
  if (!supported(codePage, flags) || !wide || units == 0 || bytes < 0) return 0;
  size_t count = units;
  if (units < 0) count = std::char_traits<char16_t>::length(wide) + 1;
  if (usedDefault) *usedDefault = FALSE;
  return deliver(text, bytes, [&](auto emit) {
    decodeUtf16All(wide, count, [&](char32_t c) {
      if (codePage == CP_UTF8) {
        encodeUtf8(c, emit);
      } else {
        emit(c < 0x100 ? static_cast<char>(c) : '?');
      }
    });
  });
}

}  // extern "C"
