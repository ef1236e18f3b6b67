// The device table, the input waveforms and the output lines.
#include "devices.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "digital.h"

namespace nQOMSAI100 {
namespace {

// The position in this array is the device number that indexes the output lines and is handed back
// by the lookups, so reordering the names renumbers the devices.
constexpr const char16_t* deviceNames[] = {u"Sim1", u"Sim2"};
static_assert(std::size(deviceNames) == kDeviceCount);

// A row with a count of 1 is named by its prefix alone, as in Sim1/supply; the other rows need an
// index after the prefix. The first row also serves as groupOf's fallback.
constexpr tChannelGroup channelGroups[] = {
    {u"in", tChannelKind::analogInput, kAnalogInputsPerDevice, kInputRangeMinimum,
     kInputRangeMaximum},
    {u"out", tChannelKind::analogOutput, kAnalogOutputsPerDevice, kOutputRangeMinimum,
     kOutputRangeMaximum},
    {u"ctr", tChannelKind::counterInput, kCountersPerDevice, 0, 0},
    {u"ctr", tChannelKind::counterOutput, kCountersPerDevice, 0, 0},
    {u"supply", tChannelKind::power, 1, kSupplyVoltsMinimum, kSupplyVoltsMaximum},
};

// Moves `at` past the prefix only on a match, so after a failure the caller can try another prefix
// from the same place. The length test comes first because the comparison reads `length`
// characters from `at`.
bool startsWithNoCase(const char16_t*& at, const char16_t* end, const char16_t* prefix) {
  size_t length = std::char_traits<char16_t>::length(prefix);
  if (static_cast<size_t>(end - at) < length ||
      nQOULVS100::compareWideRangesNoCase(at, at + length, prefix, prefix + length) != 0)
    return false;
  at += length;
  return true;
}

// A decimal number without sign or leading zero (other than "0" itself) up to `limit`.
bool parseIndex(const char16_t* at, const char16_t* end, uInt32 limit, uInt32& index) {
  // At most five digits keeps the value below 100000, so the sum cannot overflow before it is
  // compared with the limit. Refusing "03" leaves one spelling for each index.
  if (at == end || end - at > 5 || (*at == u'0' && end - at > 1)) return false;
  index = 0;
  for (; at != end; ++at) {
    if (*at < u'0' || *at > u'9') return false;
    index = index * 10 + (*at - u'0');
  }
  // The limit itself is excluded: with a limit of 4, "3" passes and "4" fails. `index` may already
  // have been changed when the result is false.
  return index < limit;
}

// Waveforms: channel c has shape c mod 4 (sine, square, triangle, level), period
// 100 × (c div 4 + 1) samples and amplitude 1 + 0.5 × (c div 4) volts; docs/simulator.md.
constexpr uInt32 waveformInputs = kFirstReadbackInput;
constexpr uInt32 periodOf(uInt32 input) {
  return 100 * (input / 4 + 1);
}
// Has to add up the same periods that the tWaveformTable constructor fills, as the sum is the size
// of its array.
constexpr uInt32 tableSize() {
  uInt32 size = 0;
  for (uInt32 input = 0; input < waveformInputs; ++input) size += periodOf(input);
  return size;
}

float64 shapeVolts(uInt32 input, uInt32 phase) {
  const float64 amplitude = 1.0 + 0.5 * std::floor(input / 4.0);  // a step every 4 inputs
  const float64 period = periodOf(input);
  switch (input % 4) {
    case 0:
      // `phase` counts samples within one period, from 0 to period - 1, so the sine starts at 0
      // and does not repeat its first value at the end.
      return amplitude * std::sin(2 * std::numbers::pi * phase / period);
    case 1:
      return phase < period / 2 ? amplitude : -amplitude;
    case 2:
      // Rises from -amplitude to +amplitude in the first half and falls back in the second. With a
      // period of 100, phase 0 gives -1, 25 gives 0, 50 gives 3 - 2 = 1 and 75 gives 0, each times
      // the amplitude.
      return phase < period / 2 ? amplitude * (4 * phase / period - 1)
                                : amplitude * (3 - 4 * phase / period);
    default:
      // The level changes sign with every group of four inputs: input 3 holds +1 V, input 7 would
      // hold -1.5 V.
      return input / 4 % 2 ? -amplitude : amplitude;
  }
}

// One period of every waveform, computed once.
struct tWaveformTable {
  float64 volts[tableSize()];
  uInt32 first[waveformInputs];
  // Lays the periods end to end and notes where each begins. Inputs 0 to 3 take 100 entries each,
  // so input 4 would begin at 400 and, with a period of 200, input 5 at 600.
  tWaveformTable() {
    uInt32 at = 0;
    for (uInt32 input = 0; input < waveformInputs; ++input) {
      first[input] = at;
      for (uInt32 phase = 0; phase < periodOf(input); ++phase)
        volts[at++] = shapeVolts(input, phase);
    }
  }
};
const tWaveformTable& waveformTable() {
  // Built on the first call, which the language makes safe when threads race for it; the table is
  // constant afterwards, so readers take no lock.
  static const tWaveformTable table;
  return table;
}

struct tOutputLine {
  // Null means the line is free. The pointer is only compared, never followed.
  const void* owner = nullptr;  // the reserving task's body
};

struct tOutputs {
  std::mutex lock;  // the device lock: guards every line
  tOutputLine lines[kDeviceCount][kAnalogOutputsPerDevice];
  tOutputLine counters[kDeviceCount][kCountersPerDevice];
};
tOutputs& outputs() {
  static tOutputs state;
  return state;
}

// Call with the lock held, as the entry is shared. Kinds that isCounterKind accepts share one
// entry per device and index; any other kind is looked up among the analog lines, so its index
// must fit there.
tOutputLine& lineOf(const tPhysicalChannel& line) {
  if (isCounterKind(line.kind)) return outputs().counters[line.device][line.index];
  return outputs().lines[line.device][line.index];
}

// The first group whose kind `accepts` takes, so that a counter's name finds its input group
// unless the output is asked for.
template <class Accepts>
bool findChannelOf(const tCaseInsensitiveBasicString& name, Accepts accepts,
                   tPhysicalChannel& found) {
  for (uInt32 device = 0; device < kDeviceCount; ++device) {
    const char16_t* at = name.begin();
    // The slash must follow the device name directly, so "Sim1" alone and "Sim12/in0" both fail
    // here.
    if (!startsWithNoCase(at, name.end(), deviceNames[device]) || at == name.end() || *at != u'/')
      continue;
    ++at;
    for (const auto& group : channelGroups) {
      // Each group starts from a fresh copy, because startsWithNoCase moves the pointer even when
      // the index after the prefix then turns out to be bad.
      const char16_t* rest = at;
      uInt32 index = 0;
      if (accepts(group.kind) && startsWithNoCase(rest, name.end(), group.prefix) &&
          (group.count == 1 ? rest == name.end()
                            : parseIndex(rest, name.end(), group.count, index))) {
        // Written only on success. "sim2/CTR1" with any kind accepted gives device 1,
        // counterInput, index 1.
        found = {device, group.kind, index};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool findPhysicalChannel(const tCaseInsensitiveBasicString& name, tPhysicalChannel& found) {
  return findChannelOf(
      name, [](tChannelKind) { return true; }, found);
}

bool findPhysicalChannel(const tCaseInsensitiveBasicString& name, tChannelKind kind,
                         tPhysicalChannel& found) {
  return findChannelOf(
      name, [kind](tChannelKind group) { return group == kind; }, found);
}

namespace {

struct tTimebase {
  const char16_t* name;
  float64 rate;
};
constexpr tTimebase timebases[] = {{u"20MHzTimebase", 2e7}, {u"100MHzTimebase", 1e8}};

// Where a terminal's own name starts after "/<device>/"; nullptr when it does not start so.
const char16_t* afterDeviceOf(uInt32 device, const tCaseInsensitiveBasicString& terminal) {
  const char16_t* at = terminal.begin();
  const char16_t* end = terminal.end();
  // The order of the tests matters: each character is read only after the end has been ruled out,
  // and each step moves `at` on for the next. "/Sim1/" passes and returns the end of the text, not
  // nullptr. The result points into `terminal` and lasts no longer than its text.
  if (at == end || *at++ != u'/' || !startsWithNoCase(at, end, deviceNames[device]) || at == end ||
      *at++ != u'/')
    return nullptr;
  return at;
}

constexpr char16_t kCounterOutputPrefix[] = u"Ctr";
constexpr char16_t kCounterOutputSuffix[] = u"InternalOutput";

}  // namespace

bool timebaseRateOf(uInt32 device, const tCaseInsensitiveBasicString& terminal, float64& rate) {
  const char16_t* at = afterDeviceOf(device, terminal);
  const char16_t* end = terminal.end();
  if (!at) return false;
  for (const tTimebase& timebase : timebases) {
    const char16_t* name = at;
    // Reaching the end as well as matching the prefix rules out names with extra characters after
    // the timebase. `rate` keeps its old value when nothing matches.
    if (startsWithNoCase(name, end, timebase.name) && name == end) {
      rate = timebase.rate;
      return true;
    }
  }
  return false;
}

bool appendTerminalName(tCaseInsensitiveBasicString& names, uInt32 device,
                        const char16_t* terminal) {
  const char16_t* own = deviceNames[device];
  // The separator is left out for the first name only. The chain stops at the first append that
  // fails, so `names` may then end in part of an entry.
  return (names.empty() || names.append(u", ", 2)) && names.append(u'/') &&
         names.append(own, std::char_traits<char16_t>::length(own)) && names.append(u'/') &&
         names.append(terminal, std::char_traits<char16_t>::length(terminal));
}

bool counterOutputOf(uInt32 device, const tCaseInsensitiveBasicString& terminal, uInt32& counter) {
  const char16_t* at = afterDeviceOf(device, terminal);
  const char16_t* end = terminal.end();
  if (!at || !startsWithNoCase(at, end, kCounterOutputPrefix)) return false;
  // The digits are marked off first because parseIndex refuses any other character. In
  // "/Sim1/Ctr2InternalOutput" it gets just "2", and the rest must be exactly the suffix; with no
  // digits it gets an empty range and refuses it.
  const char16_t* digits = at;
  while (at != end && *at >= u'0' && *at <= u'9') ++at;
  const char16_t* suffix = at;
  return parseIndex(digits, suffix, kCountersPerDevice, counter) &&
         startsWithNoCase(at, end, kCounterOutputSuffix) && at == end;
}

bool appendCounterOutputName(tCaseInsensitiveBasicString& names, uInt32 device, uInt32 counter) {
  // Both sizes count a terminator, 4 + 15 = 19, and the text needs 3 + 1 + 14 characters and one
  // terminator: the prefix's spare place goes to the digit.
  char16_t terminal[std::size(kCounterOutputPrefix) + std::size(kCounterOutputSuffix)] = {};
  char16_t* at = std::copy_n(kCounterOutputPrefix, std::size(kCounterOutputPrefix) - 1, terminal);
  *at++ = static_cast<char16_t>(u'0' + counter);  // one digit: ctr0:3
  // Copies the terminator too, which appendTerminalName needs to measure the text.
  std::copy_n(kCounterOutputSuffix, std::size(kCounterOutputSuffix), at);
  return appendTerminalName(names, device, terminal);
}

bool appendTimebaseNames(uInt32 device, tCaseInsensitiveBasicString& names) {
  bool kept = true;
  for (const tTimebase& timebase : timebases)
    kept = kept && appendTerminalName(names, device, timebase.name);
  return kept;
}

bool physicalChannelName(const tPhysicalChannel& channel, tCaseInsensitiveBasicString& name) {
  const char16_t* device = deviceNames[channel.device];
  const char16_t* prefix = groupOf(channel.kind).prefix;
  char16_t number[12];
  size_t digits = 0;
  // Testing `digits == 0` makes index 0 yield one digit. The digits come out lowest first, 10 as
  // '0' then '1', and are therefore appended from the back.
  for (uInt32 rest = channel.index; digits == 0 || rest; rest /= 10)
    number[digits++] = static_cast<char16_t>(u'0' + rest % 10);
  name.clear();
  bool kept = name.append(device, std::char_traits<char16_t>::length(device)) &&
              name.append(u'/') && name.append(prefix, std::char_traits<char16_t>::length(prefix));
  if (groupOf(channel.kind).count == 1) return kept;  // the one channel of its group: no number
  while (kept && digits) kept = name.append(number[--digits]);
  return kept;
}

bool appendDecimal(tCaseInsensitiveBasicString& text, uInt32 value) {
  // Room enough for the ten digits of the largest 32-bit value.
  char16_t digits[12];
  size_t count = 0;
  do digits[count++] = static_cast<char16_t>(u'0' + value % 10);
  while (value /= 10);
  while (count)
    if (!text.append(digits[--count])) return false;
  return true;
}

bool channelNamesOfKind(tChannelKind kind, tCaseInsensitiveBasicString& names) {
  names.clear();
  bool kept = true;
  for (uInt32 device = 0; kept && device < kDeviceCount; ++device) {
    if (device) kept = names.append(u", ", 2);
    // Digital kinds have no row in channelGroups, so groupOf would answer with the analog input
    // row for them; they have to branch off before it is asked.
    if (isDigitalKind(kind)) {
      kept = kept && appendDigitalNames(device, names);
      continue;
    }
    tCaseInsensitiveBasicString first;
    uInt32 count = groupOf(kind).count;
    // Gives one range per device, such as "Sim1/ctr0:3, Sim2/ctr0:3" for four counters, and the
    // bare name for a group of one.
    kept = kept && physicalChannelName({device, kind, 0}, first) && names.append(first) &&
           (count == 1 || (names.append(u':') && appendDecimal(names, count - 1)));
  }
  return kept;
}

const tChannelGroup& groupOf(tChannelKind kind) {
  for (const auto& group : channelGroups)
    if (group.kind == kind) return group;
  return channelGroups[0];
}

float64 waveformVolts(uInt32 input, uInt64 sample) {
  const auto& table = waveformTable();
  // The waveform repeats without end: for input 4, sample 1030 is phase 1030 mod 200 = 30. `input`
  // must be below waveformInputs, since it indexes the table unchecked.
  return table.volts[table.first[input] + sample % periodOf(input)];
}

uInt32 waveformPeriod(uInt32 input) {
  // Zero marks an input without a waveform in the table, so test for it before dividing by the
  // result.
  return input < waveformInputs ? periodOf(input) : 0;
}

// in0 of each device has TEDS data, of an accelerometer.
const char16_t* tedsUnitsOf(const tPhysicalChannel& channel) {
  bool described = channel.kind == tChannelKind::analogInput && channel.index == 0;
  return described ? u"m/s^2" : nullptr;
}

bool reserveOutput(const tPhysicalChannel& line, const void* owner, const void*& holder) {
  std::lock_guard guard(outputs().lock);
  tOutputLine& held = lineOf(line);
  // Set before the decision, so that a refused caller learns who has the line. On success it is
  // null or the caller's own pointer.
  holder = held.owner;
  if (held.owner && held.owner != owner) return false;
  // Reserving again by the same owner succeeds but is not counted: a single release frees the
  // line.
  held.owner = owner;
  return true;
}

void releaseOutput(const tPhysicalChannel& line, const void* owner) {
  std::lock_guard guard(outputs().lock);
  // A release by anyone but the holder does nothing, so cleaning up after a refused reservation
  // leaves the other owner's line alone.
  if (lineOf(line).owner == owner) lineOf(line).owner = nullptr;
}

const char16_t* deviceNameOf(uInt32 device) {
  return deviceNames[device];
}

bool isDeviceNamed(uInt32 device, const tCaseInsensitiveBasicString& name) {
  const char16_t* own = deviceNames[device];
  return nQOULVS100::compareWideRangesNoCase(own, own + std::char_traits<char16_t>::length(own),
                                             name.begin(), name.end()) == 0;
}

bool findDevice(const tCaseInsensitiveBasicString& name, uInt32& device) {
  return findDevice(name.begin(), name.end(), device);
}

bool findDevice(const char16_t* begin, const char16_t* end, uInt32& device) {
  // The caller's variable is the loop counter: it ends as kDeviceCount when no name matches, so
  // use it as an index only after true.
  for (device = 0; device < kDeviceCount; ++device) {
    const char16_t* own = deviceNames[device];
    if (nQOULVS100::compareWideRangesNoCase(own, own + std::char_traits<char16_t>::length(own),
                                            begin, end) == 0)
      return true;
  }
  return false;
}

}  // namespace nQOMSAI100
