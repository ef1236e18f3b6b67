// The three pairs of the counter transfers, and which caller array or value each field belongs
// to: the first array (frequency, high time, high ticks) and the second (duty cycle, low time,
// low ticks). A frequency pair keeps its fields in the other order.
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

// Sets both fields of n tick pairs to 0.
inline void zeroCounterTickPairs(tTickPairs::tPair* pairs, size_t n) {
  std::fill(pairs, pairs + n, tTickPairs::tPair{0, 0});
}

// A call's array of `count` pairs from the allocator, freed when the call ends. A byte count
// beyond what the platform can address fails as a failed allocation does; no pair asks for no
// memory and succeeds.
template <class Pair>
class tPairArray {
 public:
  explicit tPairArray(uInt64 count) {
    if (count == 0) return;
    constexpr uInt64 most = std::min<uInt64>(0xFFFFFFFFu, SIZE_MAX) / sizeof(Pair);
    if (count <= most)
      pairs_ = static_cast<Pair*>(nQOPAL100::_memNewUsingCRT(count * sizeof(Pair)));
    failed_ = !pairs_;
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
