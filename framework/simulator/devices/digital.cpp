// The digital lines of the devices: their names, the states that outputs drive them to, and which
// task drives each; and the output lines that a name gives.
#include "digital.h"

#include <mutex>

namespace nQOMSAI100 {
namespace {

constexpr uInt32 portWidths[kPortCount] = {8, 8, 32};

struct tDigitalState {
  std::mutex lock;  // the digital-line lock: guards every field
  const void* owners[kDeviceCount][kPortCount][32] = {};
};
tDigitalState& digitalState() {
  static tDigitalState state;
  return state;
}

bool skipNoCase(const char16_t*& at, const char16_t* end, const char16_t* word, size_t length) {
  if (static_cast<size_t>(end - at) < length ||
      nQOULVS100::compareWideRangesNoCase(at, at + length, word, word + length) != 0)
    return false;
  at += length;
  return true;
}

// A decimal number without a leading zero, below `limit`, up to the next '/' or the end.
bool readIndex(const char16_t*& at, const char16_t* end, uInt32 limit, uInt32& index) {
  const char16_t* first = at;
  index = 0;
  for (; at != end && *at != u'/'; ++at) {
    if (*at < u'0' || *at > u'9' || at - first > 3) return false;
    index = index * 10 + (*at - u'0');
  }
  return at != first && (*first != u'0' || at - first == 1) && index < limit;
}

bool appendWord(tCaseInsensitiveBasicString& text, const char16_t* word) {
  return text.append(word, std::char_traits<char16_t>::length(word));
}

// Lines first..last of one port, as "Sim1/port0", "Sim1/port0/line3" or "Sim1/port0/line1:4".
bool appendRun(tCaseInsensitiveBasicString& text, uInt32 device, uInt32 port, uInt32 first,
               uInt32 last) {
  bool kept = appendWord(text, deviceNameOf(device)) && appendWord(text, u"/port") &&
              appendDecimal(text, port);
  if (!kept || (first == 0 && last + 1 == linesOfPort(port))) return kept;
  kept = appendWord(text, u"/line") && appendDecimal(text, first);
  return kept && (first == last || (text.append(u':') && appendDecimal(text, last)));
}

}  // namespace

uInt32 linesOfPort(uInt32 port) {
  return portWidths[port];
}

bool appendDigitalNames(uInt32 device, tCaseInsensitiveBasicString& names) {
  bool kept = true;
  for (uInt32 port = 0; kept && port < kPortCount; ++port) {
    uInt32 last = linesOfPort(port) - 1;
    kept = (port == 0 || names.append(u", ", 2)) && appendRun(names, device, port, 0, last) &&
           names.append(u", ", 2) && appendRun(names, device, port, 0, last) &&
           appendWord(names, u"/line0:") && appendDecimal(names, last);
  }
  return kept;
}

bool findDigitalLines(const tCaseInsensitiveBasicString& name, uInt32& device,
                      tDigitalLines& lines) {
  const char16_t *at = name.begin(), *end = name.end();
  const char16_t* slash = at;
  while (slash != end && *slash != u'/') ++slash;
  uInt32 port = 0, line = 0;
  // Found without a copy of the device's name, so that a lack of memory is not taken for a
  // name that no device has.
  if (slash == end || !findDevice(at, slash, device)) return false;
  at = slash + 1;
  if (!skipNoCase(at, end, u"port", 4) || !readIndex(at, end, kPortCount, port)) return false;
  uInt32 first = 0, last = linesOfPort(port) - 1;
  if (at != end) {
    if (!skipNoCase(at, end, u"/line", 5) || !readIndex(at, end, linesOfPort(port), line) ||
        at != end)
      return false;
    first = last = line;
  }
  for (uInt32 l = first; l <= last; ++l) {
    if (lines.count == kMaximumLinesPerChannel) return false;
    lines.port[lines.count] = static_cast<uInt8>(port);
    lines.line[lines.count++] = static_cast<uInt8>(l);
  }
  return true;
}

bool digitalLinesName(uInt32 device, const tDigitalLines& lines,
                      tCaseInsensitiveBasicString& name) {
  name.clear();
  bool kept = true;
  for (uInt32 k = 0; kept && k < lines.count;) {
    uInt32 end = k + 1;
    while (end < lines.count && lines.port[end] == lines.port[k] &&
           lines.line[end] == lines.line[end - 1] + 1)
      ++end;
    if (k) kept = appendWord(name, u", ");
    kept = kept && appendRun(name, device, lines.port[k], lines.line[k], lines.line[end - 1]);
    k = end;
  }
  return kept;
}

bool overlap(const tDigitalLines& a, const tDigitalLines& b) {
  for (uInt32 i = 0; i < a.count; ++i)
    for (uInt32 j = 0; j < b.count; ++j)
      if (a.port[i] == b.port[j] && a.line[i] == b.line[j]) return true;
  return false;
}

void driveLines(uInt32 device, const tDigitalLines& lines, uInt32 value) {
  uInt32 mask[kPortCount] = {}, states[kPortCount] = {};
  for (uInt32 k = 0; k < lines.count; ++k) {
    mask[lines.port[k]] |= 1u << lines.line[k];
    states[lines.port[k]] |= (value >> k & 1u) << lines.line[k];
  }
  for (uInt32 port = 0; port < kPortCount; ++port)
    if (mask[port]) setPortLines(device, port, mask[port], states[port]);
}

bool reserveLines(uInt32 device, const tDigitalLines& lines, const void* owner,
                  const void*& holder) {
  tDigitalState& state = digitalState();
  std::lock_guard guard(state.lock);
  for (uInt32 k = 0; k < lines.count; ++k) {
    holder = state.owners[device][lines.port[k]][lines.line[k]];
    if (holder && holder != owner) return false;
  }
  for (uInt32 k = 0; k < lines.count; ++k)
    state.owners[device][lines.port[k]][lines.line[k]] = owner;
  return true;
}

void releaseLinesOf(const void* owner) {
  tDigitalState& state = digitalState();
  std::lock_guard guard(state.lock);
  for (auto& device : state.owners)
    for (auto& port : device)
      for (const void*& held : port)
        if (held == owner) held = nullptr;
}

bool findOutputLines(const tCaseInsensitiveBasicString& name, tOutputLines& found) {
  found.count = 0;
  tPhysicalChannel one;
  if (findPhysicalChannel(name, tChannelKind::analogOutput, one) ||
      findPhysicalChannel(name, tChannelKind::counterOutput, one)) {
    found.line[found.count++] = one;
    return true;
  }
  tDigitalLines lines;
  if (!findDigitalLines(name, one.device, lines)) return false;
  for (uInt32 k = 0; k < lines.count; ++k)
    found.line[found.count++] = {one.device, tChannelKind::digitalOutput,
                                 lines.port[k] * 32u + lines.line[k]};
  return true;
}

tDigitalLines digitalLineOf(const tPhysicalChannel& line) {
  tDigitalLines one;
  one.count = 1;
  one.port[0] = static_cast<uInt8>(line.index / 32);
  one.line[0] = static_cast<uInt8>(line.index % 32);
  return one;
}

bool outputLineName(const tPhysicalChannel& line, tCaseInsensitiveBasicString& name) {
  if (line.kind != tChannelKind::digitalOutput) return physicalChannelName(line, name);
  return digitalLinesName(line.device, digitalLineOf(line), name);
}

}  // namespace nQOMSAI100
