// The mark of a whole saved file: its length and CRC-32 (the polynomial of zip and PNG).
#include "wholemark.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace nQOMSAI100 {
namespace {

constexpr std::array<uInt32, 256> crcTable() {
  std::array<uInt32, 256> table{};
  for (uInt32 byte = 0; byte < 256; ++byte) {
    uInt32 crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    table[byte] = crc;
  }
  return table;
}

constexpr std::array<uInt32, 256> kCrcTable = crcTable();

uInt32 crc32(const uInt8* bytes, size_t count) {
  uInt32 crc = 0xFFFFFFFFu;
  for (size_t at = 0; at < count; ++at) crc = kCrcTable[(crc ^ bytes[at]) & 0xFF] ^ (crc >> 8);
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
