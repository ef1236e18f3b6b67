// How a task's streams convert each channel's samples: one scaler per channel, of its kind, and
// the custom scale that values pass through. The task holds them (task.h); each
// kind's channels make and run theirs (channels/).
#pragma once

#include "digital.h"
#include "qo/streams.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOMSRL100::tChunkSource;
using nQOMSRL100::tScaledDataFormat;
using nQOULVS100::tVector;
class tTaskBody;

enum class tScaleKind : uInt32 { none, affine, polynomial, table };

// Σ coefficients[i] · x^i, by Horner's rule.
inline float64 evaluatePolynomial(const float64* coefficients, size_t count, float64 x) {
  float64 sum = 0;
  for (size_t power = count; power-- > 0;) sum = sum * x + coefficients[power];
  return sum;
}
// The straight line through the segment of `from` that holds x (or, beyond the ends, the end
// segment), read off in `to`. `from` rises or falls strictly and holds two points or more.
inline float64 interpolate(const tVector<float64>& from, const tVector<float64>& to, float64 x) {
  bool rising = from[from.size() - 1] > from[0];
  size_t low = 0, high = from.size() - 1;
  while (high - low > 1) {
    size_t middle = low + (high - low) / 2;
    if ((from[middle] <= x) == rising)
      low = middle;
    else
      high = middle;
  }
  float64 t = (x - from[low]) / (from[low + 1] - from[low]);
  return to[low] + t * (to[low + 1] - to[low]);
}

// Turns pre-scaled values (volts) into scaled ones and back. A scale of kind `none` leaves
// values as they are.
class tScale {
 public:
  float64 toScaled(float64 prescaled) const;
  float64 toPrescaled(float64 scaled) const;
  bool scales() const { return kind != tScaleKind::none; }
  bool allocationFailed() const { return forward.allocationFailed() || reverse.allocationFailed(); }

  tScaleKind kind = tScaleKind::none;
  // affine (linear and map scales): scaled = gain * prescaled + offset.
  float64 gain = 1, offset = 0;
  // polynomial: the forward and reverse coefficients, lowest power first;
  // table: the pre-scaled column and the scaled column.
  tVector<float64> forward, reverse;
};

inline float64 tScale::toScaled(float64 prescaled) const {
  switch (kind) {
    case tScaleKind::affine:
      return gain * prescaled + offset;
    case tScaleKind::polynomial:
      return evaluatePolynomial(forward.data(), forward.size(), prescaled);
    case tScaleKind::table:
      return interpolate(forward, reverse, prescaled);
    case tScaleKind::none:
      break;
  }
  return prescaled;
}

inline float64 tScale::toPrescaled(float64 scaled) const {
  switch (kind) {
    case tScaleKind::affine:
      return (scaled - offset) / gain;
    case tScaleKind::polynomial:
      return evaluatePolynomial(reverse.data(), reverse.size(), scaled);
    case tScaleKind::table:
      return interpolate(reverse, forward, scaled);
    case tScaleKind::none:
      break;
  }
  return scaled;
}

// Converts one channel's samples of a chunk between raw codes and the caller's values; the
// direction is the stream's. Raw codes span the channel's range in volts; the custom scale, if
// any, turns volts into the caller's values and back. Output values outside [minimum, maximum],
// the channel's range in its own units, are refused. An input with a waveform reads its table;
// any other channel reads or writes its column of the chunk.
class tScaler final : public nQOMSRL100::iScaler {
 public:
  void scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
             tScaledDataFormat format, tStatus2& status) override;

  uInt32 column = 0;  // the channel's place in a scan
  tRawScale raw;
  tScale custom;  // the channel's custom scale, or none
  // Turns what an input sees, in volts, into its codes: `raw` for a voltage, else the device's
  // whole range, which a sensor's codes span. Of an output, what an input that reads it back
  // sees of its codes.
  tRawScale input;
  float64 minimum = 0, maximum = 0;
  bool output = false;
  // A waveform's samples from phase 0 on, period + kChunkSamples of them, so that the chunk
  // from any phase lies in one piece: the codes and their values in the channel's range.
  uInt32 period = 0;  // 0: no waveform
  const int16* codes = nullptr;
  const float64* values = nullptr;
  // A power channel reads one pair, the codes of its voltage and current on their raw scales.
  bool power = false;
  tRawScale currentRaw;
  int16 voltageCode = 0, currentCode = 0;
};

// Moves one digital channel's samples between its lines and the caller's array: an input reads
// the lines' states at each sample's tick, or on demand their present state into every sample of
// the chunk; an output drives them to each sample in turn, so that the last one stays. Lines
// formats give one byte of 0 or 1 for each line, `lineBytes` bytes for every channel.
class tDigitalScaler final : public nQOMSRL100::iScaler {
 public:
  void scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
             tScaledDataFormat format, tStatus2& status) override;

  tTaskBody* body = nullptr;
  uInt32 device = 0;
  const tDigitalLines* lines = nullptr;
  uInt32 lineBytes = 0;
  bool output = false;
};

// The two settings that keep an output's pulses, in the terms of its kind: frequency and duty
// cycle, high and low time, or high and low ticks; a write gives them as its pairs.
struct tPulseSettings {
  float64 first = 0;
  float64 second = 0;
};

// What a counter channel measures or generates, taken from its attributes when the task is
// committed, so that a transfer reads no attribute.
struct tCounterSettings {
  int32 measurement = 0;  // CIMeasType of an input, COOutputType of an output
  int32 units = 0;
  float64 timebaseRate = 1;  // ticks a second
  int32 edge = 0, secondEdge = 0;
  uInt32 initialCount = 0;
  int32 direction = 0;
  float64 perPulse = 0;       // the distance or angle of one pulse of an encoder
  float64 initialValue = 0;   // the position an encoder, or the seconds a timestamp, starts from
  uInt32 countsPerPulse = 1;  // of an encoder's decoding
};

// Converts a counter channel's samples into the caller's format, or an output's pairs into its
// next pulses; the format must fit the channel's measurement.
class tCounterScaler final : public nQOMSRL100::iScaler {
 public:
  void scale(void* address, size_t stride, const nQOMSRL100::tChunkSource& source, uInt32 count,
             nQOMSRL100::tScaledDataFormat format, tStatus2& status) override;

  tTaskBody* body = nullptr;
  const tCaseInsensitiveBasicString* name = nullptr;  // the channel's, for its reports
  tPhysicalChannel physical;
  tCounterSettings settings;
  tScale custom;             // the channel's custom scale, which its float64 values pass through
  tPulses pulses;            // an output's pulses
  float64 countAtStart = 0;  // of an input: the pulses its counter had seen at the run's start
  uInt32 seenInput = 0;      // of an input: the counter input whose pulses its terminal sees
  tPulseSettings written;    // the last pair of a write, not yet taken on
  bool hasWritten = false;
};

}  // namespace nQOMSAI100
