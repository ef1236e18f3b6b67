// The samples whose elements are pairs, and which caller array or value each field belongs to:
// a counter's first array (frequency, high time, high ticks) and second (duty cycle, low time,
// low ticks), and a power channel's voltage and current. A frequency pair keeps its fields in
// the other order.
#pragma once

#include <algorithm>
#include <cstdint>

#include "qo/allocator.h"
#include "qo/streams.h"

namespace nQOZKA100 {

struct tFrequencyPairs {
  using tPair = nQOMSRL100::tCounterDutyCycleAndFrequencyF64;
  using tElement = float64;
  static constexpr auto format = nQOMSRL100::kFormatCounterFreq;
  static tElement first(const tPair& pair) { return pair.frequency; }
  static tElement second(const tPair& pair) { return pair.dutyCycle; }
  static tPair join(tElement first, tElement second) { return {second, first}; }
};

struct tTimePairs {
  using tPair = nQOMSRL100::tCounterHighAndLowTimesF64;
  using tElement = float64;
  static constexpr auto format = nQOMSRL100::kFormatCounterTime;
  static tElement first(const tPair& pair) { return pair.highTime; }
  static tElement second(const tPair& pair) { return pair.lowTime; }
  static tPair join(tElement first, tElement second) { return {first, second}; }
};

struct tTickPairs {
  using tPair = nQOMSRL100::tCounterHighAndLowTicks<uInt32>;
  using tElement = uInt32;
  static constexpr auto format = nQOMSRL100::kFormatCounterTicks;
  static tElement first(const tPair& pair) { return pair.highTicks; }
  static tElement second(const tPair& pair) { return pair.lowTicks; }
  static tPair join(tElement first, tElement second) { return {first, second}; }
};

template <class Pair, nQOMSRL100::tScaledDataFormat Format>
struct tPowerPairs {
  using tPair = Pair;
  using tElement = decltype(Pair::voltage);
  static constexpr auto format = Format;
  static tElement first(const tPair& pair) { return pair.voltage; }
  static tElement second(const tPair& pair) { return pair.current; }
};

using tPowerF64Pairs =
    tPowerPairs<nQOMSRL100::tPowerVoltageAndCurrentF64, nQOMSRL100::kFormatPowerF64>;
using tPowerI16Pairs =
    tPowerPairs<nQOMSRL100::tPowerVoltageAndCurrentI16, nQOMSRL100::kFormatPowerI16>;

// A call's array of `count` pairs from the allocator, all zero, freed when the call ends. A byte
// count beyond what the platform can address fails as a failed allocation does; no pair asks
// for no memory and succeeds.
template <class Pair>
class tPairArray {
 public:
  explicit tPairArray(uInt64 count) {
    if (count == 0) return;
    constexpr uInt64 most = std::min<uInt64>(0xFFFFFFFFu, SIZE_MAX) / sizeof(Pair);
    if (count <= most)
      pairs_ = static_cast<Pair*>(nQOPAL100::_memNewUsingCRT(count * sizeof(Pair)));
    failed_ = !pairs_;
    if (pairs_) std::fill(pairs_, pairs_ + count, Pair{});
  }
  ~tPairArray() {
    if (pairs_) nQOPAL100::_memDelete(pairs_);
  }
  tPairArray(const tPairArray&) = delete;
  tPairArray& operator=(const tPairArray&) = delete;
  bool failed() const { return failed_; }
  Pair* data() const { return pairs_; }

 private:
  Pair* pairs_ = nullptr;
  bool failed_ = false;
};

}  // namespace nQOZKA100
