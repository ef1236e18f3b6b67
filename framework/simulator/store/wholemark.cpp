// The mark of a whole saved file: its length and CRC-32 (the polynomial of zip and PNG).
#include "wholemark.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace nQOMSAI100 {
namespace {

// The tables of the CRC taken eight bytes at a step: table[k][byte] is the CRC of the byte
// followed by k zero bytes.
using tCrcTables = std::array<std::array<uInt32, 256>, 8>;

constexpr tCrcTables crcTables() {
  tCrcTables tables{};
  for (uInt32 byte = 0; byte < 256; ++byte) {
    uInt32 crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    tables[0][byte] = crc;
  }
  for (size_t k = 1; k < 8; ++k)
    for (size_t byte = 0; byte < 256; ++byte)
      tables[k][byte] = (tables[k - 1][byte] >> 8) ^ tables[0][tables[k - 1][byte] & 0xFF];
  return tables;
}

constexpr tCrcTables kCrc = crcTables();

uInt32 crc32(const uInt8* bytes, size_t count) {
  uInt32 crc = 0xFFFFFFFFu;
  size_t at = 0;
  for (; at + 8 <= count; at += 8) {
    const uInt8* b = bytes + at;
    uInt32 low = crc ^ (b[0] | b[1] << 8 | b[2] << 16 | static_cast<uInt32>(b[3]) << 24);
    crc = kCrc[7][low & 0xFF] ^ kCrc[6][(low >> 8) & 0xFF] ^ kCrc[5][(low >> 16) & 0xFF] ^
          kCrc[4][low >> 24] ^ kCrc[3][b[4]] ^ kCrc[2][b[5]] ^ kCrc[1][b[6]] ^ kCrc[0][b[7]];
  }
  for (; at < count; ++at) crc = kCrc[0][(crc ^ bytes[at]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

}  // namespace

size_t wholeMarkOf(const char* bytes, size_t count, char (&mark)[kWholeMarkBytes]) {
  uInt32 crc = crc32(reinterpret_cast<const uInt8*>(bytes), count);
  int length =
      std::snprintf(mark, sizeof mark, "# whole: %llu bytes, CRC-32 %08lx\n",
                    static_cast<unsigned long long>(count), static_cast<unsigned long>(crc));
  return static_cast<size_t>(length);
}

namespace {

bool isBlank(uInt8 byte) {
  return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

// False without memory for the line break that ends the text.
bool takeAsRead(nQOULVS100::tVector<uInt8>& bytes) {
  uInt8* text = bytes.data();
  size_t from = bytes.size() >= 3 && text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF ? 3 : 0;
  size_t end = bytes.size();
  while (end > from && isBlank(text[end - 1])) --end;
  bool endsOnce = end < bytes.size() && text[end] == '\n' && end + 1 == bytes.size();
  if (from == 0 && endsOnce && !std::memchr(text, '\r', end)) return true;  // as saves write it
  size_t to = 0;
  for (size_t at = from; at < end; ++at)
    if (text[at] != '\r' || at + 1 == end || text[at + 1] != '\n') text[to++] = text[at];
  bytes.resize(to);
  return to == 0 || bytes.push_back('\n');
}

// Whether the line is a comment that names a mark: one a change of a byte left of a mark.
bool namesAMark(const uInt8* line, size_t count) {
  std::string_view text(reinterpret_cast<const char*>(line), count);
  return !text.empty() && text[0] == '#' &&
         (text.find("whole") != text.npos || text.find("CRC-32") != text.npos);
}

}  // namespace

tWholeCheck checkWhole(nQOULVS100::tVector<uInt8>& bytes) {
  if (!takeAsRead(bytes)) return tWholeCheck::noMemory;
  const uInt8* text = bytes.data();
  size_t count = bytes.size();
  if (count == 0) return tWholeCheck::unmarked;  // an empty file has no data() to search
  const void* lineBreak = std::memchr(text, '\n', count);
  size_t markLength = static_cast<size_t>(static_cast<const uInt8*>(lineBreak) - text) + 1;
  if (!namesAMark(text, markLength)) return tWholeCheck::unmarked;
  char mark[kWholeMarkBytes];
  size_t expected =
      wholeMarkOf(reinterpret_cast<const char*>(text) + markLength, count - markLength, mark);
  bool agrees = expected == markLength && std::memcmp(mark, text, markLength) == 0;
  return agrees ? tWholeCheck::whole : tWholeCheck::changed;
}

}  // namespace nQOMSAI100
