// The history of every source that a running input reads: the analog outputs, the pulses at the
// counters' inputs and the lines of the ports. One mechanism keeps them all, under one bound: a
// change is kept while a tick of an open read-back can still read it, and no longer.
#include <algorithm>
#include <mutex>

#include "devices.h"
#include "qo/allocator.h"

namespace nQOMSAI100 {
namespace {

// What a source did from `from` on. An analog output held `volts`, or, with a generator,
// followed the generator's column `column` in `scale` from the generator's start; a counter's
// input saw `pulses`; a port's lines were in the states of the bits of `lines`.
struct tSpan {
  tSteadyTime from;
  float64 volts = 0;
  const tGenerator* generator = nullptr;
  uInt32 column = 0;
  tRawScale scale{};
  tPulses pulses{};
  float64 pulsesBefore = 0;  // seen from the history's beginning to `from`
  uInt32 lines = 0;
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

// The pulses seen at the tick: the span's train, and the count seen since the history began.
tPulsesSeen spanPulses(const tSpan& span, const tClockTick& at) {
  if (span.pulses.period() <= 0) return {span.pulses, span.pulsesBefore};
  return {span.pulses, span.pulsesBefore + secondsTo(span.from, at) * span.pulses.frequency()};
}

// The ticks of a read-back's clock, from `first.tick` to `last`, that are still to be read of one
// source: back to the oldest sample its buffer holds.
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

// The open read-backs of one source: whether a tick still to be read reads a span, and marking
// those that lose one.
struct tReadersOf {
  tReadBack* first;
  uInt32 source;

  template <class Each>
  bool any(const tSpan& span, const tSpan& next, bool oldest, Each each) const {
    bool found = false;
    for (tReadBack* reader = first; reader; reader = reader->next) {
      uInt64 unread = reader->unread[source];
      if (!unread || !tUnreadTicks(*reader, unread).read(span, next, oldest)) continue;
      found = true;
      if (!each(*reader)) break;
    }
    return found;
  }
  bool read(const tSpan& span, const tSpan& next, bool oldest) const {
    return any(span, next, oldest, [](tReadBack&) { return false; });
  }
  void lose(const tSpan& span, const tSpan& next) const {
    any(span, next, true, [](tReadBack& reader) {
      reader.lost = true;
      return true;
    });
  }
};

// A source's spans in the order of their times, while a tick that is still to be read reads them:
// the oldest stands for all the time before it too, the newest is the source now. The first
// kInlineSpans live inside the history; more move to the heap, whose block doubles when more than
// half of it is still read, up to kMaximumSpans, and shrinks to twice what is when an eighth or
// less is.
constexpr size_t kInlineSpans = 16;
constexpr size_t kMaximumSpans = size_t{1} << 16;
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

  // A span that begins later replaces what was to begin after it, and the newest span when no
  // tick still to be read reads it; with no read-back open, it replaces every span, and the
  // storage goes back inside the history. A counter's count of pulses goes on from what it was.
  void add(tSpan span, const tReadersOf& readers) {
    while (count_ > 1 && newest().from > span.from) --count_;
    span.pulsesBefore = spanPulses(newest(), {span.from}).count;
    if (!readers.first) {
      count_ = 0;
      moveTo(kInlineSpans);
    } else if (isSuperseded(readers, span)) {
      --count_;
    }
    if (count_ == capacity_) makeRoom(readers);
    spans_[count_++] = span;
  }

  // The values at `count` ticks from `first` on, as `value` makes them of each tick's span.
  template <class T, class Value>
  void read(tClockTick first, uInt32 count, T* values, Value value) const {
    const tSpan* span = spans_ + spanAt(first);
    const tSpan* newest = spans_ + count_ - 1;
    for (const T* end = values + count; values != end; ++values, ++first.tick) {
      while (span != newest && began(span[1], first)) ++span;
      *values = value(*span, first);
    }
  }

  float64 voltsAt(const tClockTick& tick) const { return spanVolts(spans_[spanAt(tick)], tick); }

 private:
  // Of the newest span that began before the tick, or the oldest. An on-demand read, at the time
  // it runs, finds the newest at once.
  size_t spanAt(const tClockTick& tick) const {
    if (began(newest(), tick)) return count_ - 1;
    const tSpan* after = std::partition_point(spans_, spans_ + count_,
                                              [&](const tSpan& span) { return began(span, tick); });
    return after == spans_ ? 0 : static_cast<size_t>(after - spans_) - 1;
  }

  // Whether `next` can take the newest span's place: no tick still to be read reads the newest,
  // which ends no generation that forgetGenerator is still to read.
  bool isSuperseded(const tReadersOf& readers, const tSpan& next) const {
    size_t last = count_ - 1;
    if (last && spans_[last - 1].generator) return false;
    return !readers.read(spans_[last], next, last == 0);
  }

  // Forgets the spans that no tick still to be read reads, but the newest and the end of a
  // generation, which forgetGenerator reads; then fits the storage to what is left. Without
  // memory for more, the oldest span goes, and the read-backs that still read it fail.
  void makeRoom(const tReadersOf& readers) {
    size_t kept = 0;
    bool endsGeneration = false;
    for (size_t at = 0; at < count_; ++at) {
      bool keep =
          at + 1 == count_ || endsGeneration || readers.read(spans_[at], spans_[at + 1], !kept);
      endsGeneration = spans_[at].generator != nullptr;
      if (keep) spans_[kept++] = spans_[at];
    }
    count_ = kept;
    if (count_ * 2 > capacity_)
      moveTo(std::min(capacity_ * 2, kMaximumSpans));
    else if (count_ * 8 <= capacity_)
      moveTo(std::max(kInlineSpans, count_ * 2));
    if (count_ < capacity_) return;
    readers.lose(spans_[0], spans_[1]);
    std::copy(spans_ + 1, spans_ + count_, spans_);
    --count_;
  }

  // Nothing when the memory cannot be had.
  void moveTo(size_t capacity) {
    tSpan* storage = inline_;
    if (capacity > kInlineSpans) {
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

struct tSources {
  std::mutex lock;  // the source lock: guards every history and the open read-backs
  tHistory histories[kSourceCount];
  tReadBack* readers = nullptr;  // the open read-backs

  // A counter's input sees its fixed train from the first use of the sources on.
  tSources() {
    tSteadyTime now = std::chrono::steady_clock::now();
    for (uInt32 device = 0; device < kDeviceCount; ++device)
      for (uInt32 counter = 0; counter < kCountersPerDevice; ++counter) {
        tSpan& first = histories[sourceIndex(tSourceKind::counterInput, device, counter)].at(0);
        first.from = now;
        first.pulses = fixedPulsesOf(counter);
      }
  }
};
tSources& sources() {
  static tSources state;
  return state;
}

tHistory& historyOf(uInt32 source) {
  return sources().histories[source];
}

// From the span's time on, with the source lock held, the source does what `span` says.
void addSpan(uInt32 source, const tSpan& span) {
  historyOf(source).add(span, {sources().readers, source});
}

uInt32 analogSource(uInt32 device, uInt32 output) {
  return sourceIndex(tSourceKind::analogOutput, device, output);
}

// Reads `count` ticks of the source for `reader`, as `value` makes them of the spans.
template <class T, class Value>
bool readSource(tReadBack& reader, uInt32 source, tClockTick first, uInt32 count, T* values,
                Value value) {
  std::lock_guard guard(sources().lock);
  if (reader.lost) return false;
  historyOf(source).read(first, count, values, value);
  uInt64& unread = reader.unread[source];
  if (unread) unread = std::max(unread, first.tick + count);
  return true;
}

}  // namespace

void openReadBack(tReadBack& reader) {
  std::lock_guard guard(sources().lock);
  tReadBack*& first = sources().readers;
  reader.previous = nullptr;
  reader.next = first;
  if (first) first->previous = &reader;
  first = &reader;
  reader.open = true;
}

void closeReadBack(tReadBack& reader) {
  std::lock_guard guard(sources().lock);
  if (!reader.open) return;
  (reader.previous ? reader.previous->next : sources().readers) = reader.next;
  if (reader.next) reader.next->previous = reader.previous;
  reader = {};
}

void setOutputVolts(const tPhysicalChannel& line, float64 volts) {
  tSteadyTime now = std::chrono::steady_clock::now();
  std::lock_guard guard(sources().lock);
  addSpan(analogSource(line.device, line.index), {now, volts});
}

void publishGenerator(const tPhysicalChannel& line, const tGenerator& generator, uInt32 column,
                      const tRawScale& scale) {
  std::lock_guard guard(sources().lock);
  addSpan(analogSource(line.device, line.index), {generator.start, 0, &generator, column, scale});
}

void unpublishGenerator(const tPhysicalChannel& line, tSteadyTime now) {
  if (line.kind != tChannelKind::analogOutput) return;
  std::lock_guard guard(sources().lock);
  uInt32 source = analogSource(line.device, line.index);
  const tHistory& history = historyOf(source);
  // A generation whose start has not come is dropped: the line goes on holding its value.
  if (history.newest().generator) addSpan(source, {now, history.voltsAt({now})});
}

void forgetGenerator(const tGenerator& generator) {
  std::lock_guard guard(sources().lock);
  tSteadyTime now = std::chrono::steady_clock::now();
  for (tHistory& history : sources().histories)
    for (size_t at = 0; at < history.count(); ++at) {
      tSpan& span = history.at(at);
      if (span.generator != &generator) continue;
      span.volts = spanVolts(span, {at + 1 < history.count() ? history.at(at + 1).from : now});
      span.generator = nullptr;
    }
}

void restAnalogOutputs(uInt32 device) {
  std::lock_guard guard(sources().lock);
  tSteadyTime now = std::chrono::steady_clock::now();
  for (uInt32 output = 0; output < kAnalogOutputsPerDevice; ++output)
    addSpan(analogSource(device, output), {now, 0});
}

bool outputVoltsAt(tReadBack& reader, uInt32 device, uInt32 output, tClockTick first, uInt32 count,
                   float64* volts) {
  return readSource(reader, analogSource(device, output), first, count, volts, spanVolts);
}

bool pulsesSeenAt(tReadBack& reader, uInt32 device, uInt32 counter, tClockTick first, uInt32 count,
                  tPulsesSeen* seen) {
  return readSource(reader, sourceIndex(tSourceKind::counterInput, device, counter), first, count,
                    seen, spanPulses);
}

bool portLinesAt(tReadBack& reader, uInt32 device, uInt32 port, tClockTick first, uInt32 count,
                 uInt32* lines) {
  return readSource(reader, sourceIndex(tSourceKind::port, device, port), first, count, lines,
                    [](const tSpan& span, const tClockTick&) { return span.lines; });
}

tPulses fixedPulsesOf(uInt32 counter) {
  float64 period = 1.0 / (1000.0 * (counter + 1));
  return {period / 4, period * 3 / 4};
}

void setPulsesSeen(uInt32 device, uInt32 counter, tSteadyTime from, const tPulses& pulses) {
  std::lock_guard guard(sources().lock);
  tSpan span{from};
  span.pulses = pulses;
  addSpan(sourceIndex(tSourceKind::counterInput, device, counter), span);
}

void setPortLines(uInt32 device, uInt32 port, uInt32 mask, uInt32 lines) {
  tSteadyTime now = std::chrono::steady_clock::now();
  std::lock_guard guard(sources().lock);
  uInt32 source = sourceIndex(tSourceKind::port, device, port);
  uInt32 was = historyOf(source).newest().lines;
  tSpan span{now};
  span.lines = (was & ~mask) | (lines & mask);
  if (span.lines == was) return;
  addSpan(source, span);
}

void lowerEveryLine(uInt32 device) {
  for (uInt32 port = 0; port < kPortsPerDevice; ++port) setPortLines(device, port, ~0u, 0);
}

}  // namespace nQOMSAI100
