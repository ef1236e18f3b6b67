// The device table, the input waveforms and the output lines.
#include "devices.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "digital.h"

namespace nQOMSAI100 {
namespace {

constexpr const char16_t* deviceNames[] = {u"Sim1", u"Sim2"};
static_assert(std::size(deviceNames) == kDeviceCount);

constexpr tChannelGroup channelGroups[] = {
    {u"in", tChannelKind::analogInput, kAnalogInputsPerDevice, kInputRangeMinimum,
     kInputRangeMaximum},
    {u"out", tChannelKind::analogOutput, kAnalogOutputsPerDevice, kOutputRangeMinimum,
     kOutputRangeMaximum},
    {u"ctr", tChannelKind::counterInput, kCountersPerDevice, 0, 0},
    {u"ctr", tChannelKind::counterOutput, kCountersPerDevice, 0, 0},
    {u"supply", tChannelKind::power, 1, kSupplyVoltsMinimum, kSupplyVoltsMaximum},
};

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
  if (at == end || end - at > 5 || (*at == u'0' && end - at > 1)) return false;
  index = 0;
  for (; at != end; ++at) {
    if (*at < u'0' || *at > u'9') return false;
    index = index * 10 + (*at - u'0');
  }
  return index < limit;
}

// Waveforms: channel c has shape c mod 4 (sine, square, triangle, level), period
// 100 × (c div 4 + 1) samples and amplitude 1 + 0.5 × (c div 4) volts; docs/simulator.md.
constexpr uInt32 waveformInputs = kFirstReadbackInput;
constexpr uInt32 periodOf(uInt32 input) {
  return 100 * (input / 4 + 1);
}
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
      return amplitude * std::sin(2 * std::numbers::pi * phase / period);
    case 1:
      return phase < period / 2 ? amplitude : -amplitude;
    case 2:
      return phase < period / 2 ? amplitude * (4 * phase / period - 1)
                                : amplitude * (3 - 4 * phase / period);
    default:
      return input / 4 % 2 ? -amplitude : amplitude;
  }
}

// One period of every waveform, computed once.
struct tWaveformTable {
  float64 volts[tableSize()];
  uInt32 first[waveformInputs];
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
  static const tWaveformTable table;
  return table;
}

struct tOutputLine {
  const void* owner = nullptr;  // the reserving task's body
};

// What an analog output did from `from` on: it held `volts`, or, with a generator, followed the
// generator's column `column` in `scale` from the generator's start.
struct tSpan {
  tSteadyTime from;
  float64 volts = 0;
  const tGenerator* generator = nullptr;
  uInt32 column = 0;
  tRawScale scale{};
};

// Seconds from `from` to the tick.
float64 secondsTo(tSteadyTime from, const tClockTick& at) {
  return std::chrono::duration<float64>(at.start - from).count() +
         static_cast<float64>(at.tick) / at.rate;
}

// Whether the span began before the tick, which then reads it unless a later one began too.
bool began(const tSpan& span, const tClockTick& at) {
  return secondsTo(span.from, at) > 0;
}

// The span's volts just before the tick. A clock on the generator's own start and rate gives a
// position of exactly its tick count, so that each of its ticks finds the sample generated since
// the one before.
float64 spanVolts(const tSpan& span, const tClockTick& at) {
  if (!span.generator) return span.volts;
  const tGenerator& generator = *span.generator;
  float64 offset = std::chrono::duration<float64>(at.start - generator.start).count();
  float64 position = offset * generator.rate +
                     static_cast<float64>(at.tick) * (generator.rate / at.rate);  // in its periods
  float64 due = position > 1 ? std::ceil(position) - 1 : 0;
  uInt64 sample =
      due < static_cast<float64>(generator.total) ? static_cast<uInt64>(due) : generator.total - 1;
  int16 code = generator.scans[sample % generator.scanCount * generator.channels + span.column];
  return span.scale.volts(code);
}

// The ticks of a read-back's clock, from `first.tick` to `last`, that are still to be read of one
// output: back to the oldest sample its buffer holds.
struct tUnreadTicks {
  tClockTick first;
  uInt64 last = 0;

  tUnreadTicks(const tReadBack& reader, uInt64 unread) : first{reader.start, reader.rate, unread} {
    uInt64 reach = unread + std::min(reader.reach, UINT64_MAX - unread);
    last = std::min(reach, reader.lastTick);
  }

  // The first of them that `span` began before, or the last. The tick that the time gives is
  // corrected by the test that a read makes, so that both agree.
  uInt64 firstAfter(const tSpan& span) const {
    tClockTick at = first;
    float64 ticks = std::chrono::duration<float64>(span.from - first.start).count() * first.rate;
    if (ticks > static_cast<float64>(first.tick))
      at.tick = ticks < static_cast<float64>(last) ? static_cast<uInt64>(ticks) : last;
    while (at.tick > first.tick && began(span, {at.start, at.rate, at.tick - 1})) --at.tick;
    while (at.tick < last && !began(span, at)) ++at.tick;
    return at.tick;
  }

  // Whether one of them reads `span`, which lasts until `next` begins; the oldest span kept
  // stands for the time before it too.
  bool read(const tSpan& span, const tSpan& next, bool oldest) const {
    if (first.tick > last) return false;
    tClockTick at = first;
    if (!oldest) at.tick = firstAfter(span);
    return (oldest || began(span, at)) && !began(next, at);
  }
};

// An analog output's spans in the order of their times, while a tick that is still to be read
// reads them: the oldest stands for all the time before it too, the newest is the output now.
// The first kInlineSpans live inside the history; more move to the heap, whose block doubles
// when more than half of it is still read and shrinks to twice what is when an eighth or less is.
constexpr size_t kInlineSpans = 16;
class tHistory {
 public:
  tHistory() = default;
  tHistory(const tHistory&) = delete;
  tHistory& operator=(const tHistory&) = delete;
  ~tHistory() {
    if (spans_ != inline_) nQOPAL100::_memDelete(spans_);
  }

  size_t count() const { return count_; }
  tSpan& at(size_t index) { return spans_[index]; }
  const tSpan& newest() const { return spans_[count_ - 1]; }

  // A span that begins later replaces what was to begin after it. `isRead(span, next, oldest)`
  // tells whether a tick still to be read reads a span, when room must be made.
  template <class IsRead>
  void add(const tSpan& span, IsRead isRead) {
    while (count_ > 1 && newest().from > span.from) --count_;
    if (count_ == capacity_) makeRoom(isRead);
    spans_[count_++] = span;
  }

  float64 voltsAt(const tClockTick& tick) const { return spanVolts(spans_[spanAt(tick)], tick); }

  // The volts at `count` ticks from `first` on.
  void read(tClockTick first, uInt32 count, float64* volts) const {
    const tSpan* span = spans_ + spanAt(first);
    const tSpan* newest = spans_ + count_ - 1;
    for (const float64* end = volts + count; volts != end; ++volts, ++first.tick) {
      while (span != newest && began(span[1], first)) ++span;
      *volts = spanVolts(*span, first);
    }
  }

 private:
  // Of the newest span that began before the tick, or the oldest. An on-demand read, at the time
  // it runs, finds the newest at once.
  size_t spanAt(const tClockTick& tick) const {
    if (began(newest(), tick)) return count_ - 1;
    const tSpan* after = std::partition_point(spans_, spans_ + count_,
                                              [&](const tSpan& span) { return began(span, tick); });
    return after == spans_ ? 0 : static_cast<size_t>(after - spans_) - 1;
  }

  // Forgets the spans that no tick still to be read reads, but the newest and the end of a
  // generation, which forgetGenerator reads; then fits the storage to what is left. Without
  // memory for more, the oldest span goes, and the output's present value is kept.
  template <class IsRead>
  void makeRoom(IsRead isRead) {
    size_t kept = 0;
    bool endsGeneration = false;
    for (size_t at = 0; at < count_; ++at) {
      bool keep = at + 1 == count_ || endsGeneration || isRead(spans_[at], spans_[at + 1], !kept);
      endsGeneration = spans_[at].generator != nullptr;
      if (keep) spans_[kept++] = spans_[at];
    }
    count_ = kept;
    if (count_ * 2 > capacity_)
      moveTo(capacity_ * 2);
    else if (count_ * 8 <= capacity_)
      moveTo(std::max(kInlineSpans, count_ * 2));
    if (count_ < capacity_) return;
    std::copy(spans_ + 1, spans_ + count_, spans_);
    --count_;
  }

  // Nothing when the memory cannot be had.
  void moveTo(size_t capacity) {
    tSpan* storage = inline_;
    if (capacity > kInlineSpans) {
      if (capacity > SIZE_MAX / sizeof(tSpan)) return;
      storage = static_cast<tSpan*>(nQOPAL100::_memNewUsingCRT(capacity * sizeof(tSpan)));
      if (!storage) return;
    }
    if (storage == spans_) return;
    std::copy(spans_, spans_ + count_, storage);
    if (spans_ != inline_) nQOPAL100::_memDelete(spans_);
    spans_ = storage;
    capacity_ = capacity;
  }

  tSpan inline_[kInlineSpans];
  tSpan* spans_ = inline_;
  size_t capacity_ = kInlineSpans;
  size_t count_ = 1;
};

struct tOutputs {
  std::mutex lock;  // guards every line and the open read-backs
  tOutputLine lines[kDeviceCount][kAnalogOutputsPerDevice];
  tOutputLine counters[kDeviceCount][kCountersPerDevice];
  tHistory histories[kDeviceCount][kAnalogOutputsPerDevice];
  tReadBack* readers = nullptr;  // the open read-backs
};
tOutputs& outputs() {
  static tOutputs state;
  return state;
}

tOutputLine& lineOf(const tPhysicalChannel& line) {
  if (isCounterKind(line.kind)) return outputs().counters[line.device][line.index];
  return outputs().lines[line.device][line.index];
}

// From now on, with the device lock held, the analog output does what `span` says.
void addSpan(uInt32 device, uInt32 output, const tSpan& span) {
  auto isRead = [device, output](const tSpan& change, const tSpan& next, bool oldest) {
    for (const tReadBack* reader = outputs().readers; reader; reader = reader->next) {
      uInt64 unread = reader->unread[device][output];
      if (unread && tUnreadTicks(*reader, unread).read(change, next, oldest)) return true;
    }
    return false;
  };
  outputs().histories[device][output].add(span, isRead);
}

// The first group whose kind `accepts` takes, so that a counter's name finds its input group
// unless the output is asked for.
template <class Accepts>
bool findChannelOf(const tCaseInsensitiveBasicString& name, Accepts accepts,
                   tPhysicalChannel& found) {
  for (uInt32 device = 0; device < kDeviceCount; ++device) {
    const char16_t* at = name.begin();
    if (!startsWithNoCase(at, name.end(), deviceNames[device]) || at == name.end() || *at != u'/')
      continue;
    ++at;
    for (const auto& group : channelGroups) {
      const char16_t* rest = at;
      uInt32 index = 0;
      if (accepts(group.kind) && startsWithNoCase(rest, name.end(), group.prefix) &&
          (group.count == 1 ? rest == name.end()
                            : parseIndex(rest, name.end(), group.count, index))) {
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

bool physicalChannelName(const tPhysicalChannel& channel, tCaseInsensitiveBasicString& name) {
  const char16_t* device = deviceNames[channel.device];
  const char16_t* prefix = groupOf(channel.kind).prefix;
  char16_t number[12];
  size_t digits = 0;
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
    if (isDigitalKind(kind)) {
      kept = kept && appendDigitalNames(device, names);
      continue;
    }
    tCaseInsensitiveBasicString first;
    uInt32 count = groupOf(kind).count;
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
  return table.volts[table.first[input] + sample % periodOf(input)];
}

uInt32 waveformPeriod(uInt32 input) {
  return input < waveformInputs ? periodOf(input) : 0;
}

// in0 of each device has TEDS data, of an accelerometer.
const char16_t* tedsUnitsOf(const tPhysicalChannel& channel) {
  bool described = channel.kind == tChannelKind::analogInput && channel.index == 0;
  return described ? u"m/s^2" : nullptr;
}

bool reserveOutput(const tPhysicalChannel& line, const void* owner) {
  std::lock_guard guard(outputs().lock);
  tOutputLine& held = lineOf(line);
  if (held.owner && held.owner != owner) return false;
  held.owner = owner;
  return true;
}

void releaseOutput(const tPhysicalChannel& line, const void* owner) {
  std::lock_guard guard(outputs().lock);
  if (lineOf(line).owner == owner) lineOf(line).owner = nullptr;
}

void setOutputVolts(const tPhysicalChannel& line, float64 volts) {
  tSteadyTime now = std::chrono::steady_clock::now();
  std::lock_guard guard(outputs().lock);
  addSpan(line.device, line.index, {now, volts});
}

void publishGenerator(const tPhysicalChannel& line, const tGenerator& generator, uInt32 column,
                      const tRawScale& scale) {
  std::lock_guard guard(outputs().lock);
  addSpan(line.device, line.index, {generator.start, 0, &generator, column, scale});
}

void unpublishGenerator(const tPhysicalChannel& line, tSteadyTime now) {
  if (line.kind != tChannelKind::analogOutput) return;
  std::lock_guard guard(outputs().lock);
  const tHistory& history = outputs().histories[line.device][line.index];
  // A generation whose start has not come is dropped: the line goes on holding its value.
  if (history.newest().generator) addSpan(line.device, line.index, {now, history.voltsAt({now})});
}

void forgetGenerator(const tGenerator& generator) {
  std::lock_guard guard(outputs().lock);
  tSteadyTime now = std::chrono::steady_clock::now();
  for (auto& device : outputs().histories)
    for (tHistory& history : device)
      for (size_t at = 0; at < history.count(); ++at) {
        tSpan& span = history.at(at);
        if (span.generator != &generator) continue;
        span.volts = spanVolts(span, {at + 1 < history.count() ? history.at(at + 1).from : now});
        span.generator = nullptr;
      }
}

void openReadBack(tReadBack& reader) {
  std::lock_guard guard(outputs().lock);
  tReadBack*& first = outputs().readers;
  reader.previous = nullptr;
  reader.next = first;
  if (first) first->previous = &reader;
  first = &reader;
  reader.open = true;
}

void closeReadBack(tReadBack& reader) {
  std::lock_guard guard(outputs().lock);
  if (!reader.open) return;
  (reader.previous ? reader.previous->next : outputs().readers) = reader.next;
  if (reader.next) reader.next->previous = reader.previous;
  reader = {};
}

void outputVoltsAt(tReadBack& reader, uInt32 device, uInt32 output, tClockTick first, uInt32 count,
                   float64* volts) {
  tOutputs& state = outputs();
  std::lock_guard guard(state.lock);
  state.histories[device][output].read(first, count, volts);
  uInt64& unread = reader.unread[device][output];
  if (unread) unread = std::max(unread, first.tick + count);
}

void restAnalogOutputs(uInt32 device) {
  std::lock_guard guard(outputs().lock);
  tSteadyTime now = std::chrono::steady_clock::now();
  for (uInt32 output = 0; output < kAnalogOutputsPerDevice; ++output)
    addSpan(device, output, {now, 0});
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
  for (device = 0; device < kDeviceCount; ++device) {
    const char16_t* own = deviceNames[device];
    if (nQOULVS100::compareWideRangesNoCase(own, own + std::char_traits<char16_t>::length(own),
                                            begin, end) == 0)
      return true;
  }
  return false;
}

}  // namespace nQOMSAI100
