// The mark of a whole saved file: its length and CRC-32 (the polynomial of zip and PNG).
#include "wholemark.h"

#include <array>
#include <cstdio>
#include <cstring>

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

tWholeCheck checkWhole(const uInt8* bytes, size_t count) {
  constexpr char unmarked[] = "[saved]";
  if (count >= sizeof unmarked - 1 && std::memcmp(bytes, unmarked, sizeof unmarked - 1) == 0)
    return tWholeCheck::unmarked;
  if (count == 0) return tWholeCheck::damaged;  // an empty file has no data() to search
  const void* lineBreak =
      std::memchr(bytes, '\n', count < kWholeMarkBytes ? count : kWholeMarkBytes);
  if (!lineBreak) return tWholeCheck::damaged;
  size_t markLength = static_cast<size_t>(static_cast<const uInt8*>(lineBreak) - bytes) + 1;
  char mark[kWholeMarkBytes];
  size_t expected =
      wholeMarkOf(reinterpret_cast<const char*>(bytes) + markLength, count - markLength, mark);
  bool agrees = expected == markLength && std::memcmp(mark, bytes, markLength) == 0;
  return agrees ? tWholeCheck::whole : tWholeCheck::damaged;
}

}  // namespace nQOMSAI100
