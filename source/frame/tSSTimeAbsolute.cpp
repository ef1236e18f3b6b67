#include "tSSTimeAbsolute.h"

#include <climits>
#include <ctime>
#include <mutex>

namespace nQOZKA100 {
namespace {

// The 128 bits as two unsigned halves: the whole seconds are `high`, the fraction `low`. The
// 32-bit Windows compiler has no 128-bit integer, so everything is built from 64-bit words.
struct tU128 {
  uInt64 high;
  uInt64 low;
};

constexpr uInt64 kTopBit = 0x8000000000000000ull;
constexpr uInt64 kAllOnes = ~0ull;
constexpr int64 kSecondsPerDay = 86400;

tU128 bitsOf(const tSSTimeAbsolute& t) {
  return {uInt64{t.word[3]} << 32 | t.word[2], uInt64{t.word[1]} << 32 | t.word[0]};
}

tSSTimeAbsolute timeOf(tU128 v) {
  return {{static_cast<uInt32>(v.low), static_cast<uInt32>(v.low >> 32),
           static_cast<uInt32>(v.high), static_cast<uInt32>(v.high >> 32)}};
}

tSSTimeAbsolute wholeSeconds(int64 seconds) {
  return timeOf({static_cast<uInt64>(seconds), 0});
}

bool isNegative(const tSSTimeAbsolute& t) {
  return (t.word[3] >> 31) != 0;
}

bool isZero(const tSSTimeAbsolute& t) {
  return (t.word[0] | t.word[1] | t.word[2] | t.word[3]) == 0;
}

tU128 sum(tU128 a, tU128 b) {
  const uInt64 low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

tU128 negation(tU128 v) {
  return sum({~v.high, ~v.low}, {0, 1});
}

tSSTimeAbsolute magnitude(const tSSTimeAbsolute& t) {
  return isNegative(t) ? timeOf(negation(bitsOf(t))) : t;
}

bool unsignedAtLeast(tU128 a, tU128 b) {
  return a.high != b.high ? a.high > b.high : a.low >= b.low;
}

// Logical shift left by 0 <= n < 128.
tU128 shiftLeft(tU128 v, int32 n) {
  if (n >= 64) {
    v = {v.low, 0};
    n -= 64;
  }
  if (n > 0) v = {v.high << n | v.low >> (64 - n), v.low << n};
  return v;
}

// Shift right by 0 <= n < 128, bringing in the bits of `fill` (all zeros or all ones).
tU128 shiftRight(tU128 v, int32 n, uInt64 fill) {
  if (n >= 64) {
    v = {fill, v.high};
    n -= 64;
  }
  if (n > 0) v = {v.high >> n | fill << (64 - n), v.low >> n | v.high << (64 - n)};
  return v;
}

// Stores a code unless the status already holds an error.
void setStatus(int32& status, int32 code) {
  if (status >= 0) status = code;
}

struct tUnitScale {
  uInt32 code;
  uInt64 scale;  // units per second when finer, seconds per unit otherwise
  bool finer;
};

constexpr tUnitScale kUnits[] = {
    {kTimeUnitAttosecond, 1000000000000000000ull, true},
    {kTimeUnitFemtosecond, 1000000000000000ull, true},
    {kTimeUnitPicosecond, 1000000000000ull, true},
    {kTimeUnitNanosecond, 1000000000ull, true},
    {kTimeUnit100Nanoseconds, 10000000ull, true},
    {kTimeUnitMicrosecond, 1000000ull, true},
    {kTimeUnitMillisecond, 1000ull, true},
    {kTimeUnitSecond, 1, false},
    {kTimeUnitMinute, 60, false},
    {kTimeUnitHour, 3600, false},
    {kTimeUnitDay, kSecondsPerDay, false},
};

struct tEpoch {
  int32 year;
  int64 daysAfter1904;
};

constexpr tEpoch kEpochs[] = {{1, -695055}, {1601, -110667}, {1970, 24107}};

template <class T, class K, size_t N>
const T* findByKey(const T (&table)[N], K T::*key, K value) {
  for (const T& entry : table) {
    if (entry.*key == value) return &entry;
  }
  return nullptr;
}

// time_t has 32 bits in the 32-bit Windows runtime and 64 elsewhere. Every moment converted
// here, from 0 to 2^31 - 1 seconds after 1970, fits in either, and a later one makes mktime fail
// or return a count that is refused anyway.

// The runtime's local-time record is shared by all threads on some hosts, and mktime reads the
// zone state that localtime may set up; one lock serialises both.
std::mutex& calendarLock() {
  static std::mutex lock;
  return lock;
}

bool localFields(int32 seconds, std::tm& fields) {
  const std::time_t count = seconds;
  const std::lock_guard<std::mutex> guard(calendarLock());
  const std::tm* local = std::localtime(&count);
  if (local == nullptr) return false;
  fields = *local;
  return true;
}

int64 secondsOfLocalFields(std::tm& fields) {
  const std::lock_guard<std::mutex> guard(calendarLock());
  return std::mktime(&fields);
}

void store(int32* output, int32 value) {
  if (output != nullptr) *output = value;
}

}  // namespace

tSSTimeAbsolute timeFromUInt32(uInt32 n) {
  return {{0, 0, n, 0}};
}

tSSTimeAbsolute timeFromInt32(int32 n) {
  return wholeSeconds(n);
}

bool timeLess(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  if (a.word[3] != b.word[3]) return static_cast<int32>(a.word[3]) < static_cast<int32>(b.word[3]);
  for (int32 at = 2; at >= 0; --at) {
    if (a.word[at] != b.word[at]) return a.word[at] < b.word[at];
  }
  return false;
}

bool timeGreater(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  return timeLess(b, a);
}

bool timeEqual(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  return a.word[0] == b.word[0] && a.word[1] == b.word[1] && a.word[2] == b.word[2] &&
         a.word[3] == b.word[3];
}

bool timeNotEqual(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  return !timeEqual(a, b);
}

void timeAdd(tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  a = timeOf(sum(bitsOf(a), bitsOf(b)));
}

void timeSubtractInPlace(tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  a = timeOf(sum(bitsOf(a), negation(bitsOf(b))));
}

void timeNegate(tSSTimeAbsolute& a) {
  a = timeOf(negation(bitsOf(a)));
}

bool timeMultiply(tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  const bool negative = isNegative(a) != isNegative(b);
  const tSSTimeAbsolute x = magnitude(a);
  const tSSTimeAbsolute y = magnitude(b);
  // The exact 256-bit product of the magnitudes, from 32-bit partial products.
  uInt32 product[8] = {};
  for (int32 i = 0; i < 4; ++i) {
    uInt64 carry = 0;
    for (int32 j = 0; j < 4; ++j) {
      const uInt64 partial = uInt64{x.word[i]} * y.word[j] + product[i + j] + carry;
      product[i + j] = static_cast<uInt32>(partial);
      carry = partial >> 32;
    }
    product[i + 4] = static_cast<uInt32>(carry);
  }
  // Bits 64 to 191 are the fixed-point result; bit 63 rounds it half up.
  tU128 result = bitsOf({{product[2], product[3], product[4], product[5]}});
  bool lost = (product[6] | product[7]) != 0;
  if ((product[1] >> 31) != 0) {
    result = sum(result, {0, 1});
    lost = lost || (result.high == 0 && result.low == 0);
  }
  a = timeOf(negative ? negation(result) : result);
  // A magnitude below 2^127 (or of exactly 2^127 when negative) keeps the sign it should have.
  return !lost && (isZero(a) || isNegative(a) == negative);
}

tSSTimeAbsolute timeDivide(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b) {
  if (isZero(a) || isZero(b)) return {};
  const bool negative = isNegative(a) != isNegative(b);
  const tU128 dividend = bitsOf(magnitude(a));
  tU128 divisor = bitsOf(magnitude(b));
  // Normalise the divisor to its top bit, counting the shift k. Then the quotient
  // a x 2^(64 + k) / divisor, which equals (a / b) x 2^64, has at most k + 65 bits.
  int32 k = 0;
  for (const int32 step : {64, 32, 16, 8, 4, 2, 1}) {
    if ((divisor.high >> (64 - step)) == 0) {
      divisor = shiftLeft(divisor, step);
      k += step;
    }
  }
  // Restoring division. The first partial remainder, a / 2, lies below the divisor; after it
  // come bit 0 of a and then zeros. A bit carried out of the remainder's top means it exceeds
  // the divisor, and the wrapped difference is still exact.
  tU128 remainder = shiftRight(dividend, 1, 0);
  uInt64 nextBit = dividend.low & 1;
  tU128 quotient = {0, 0};
  for (int32 step = 0; step < k + 65; ++step) {
    const bool carried = (remainder.high & kTopBit) != 0;
    remainder = sum(shiftLeft(remainder, 1), {0, nextBit});
    nextBit = 0;
    const bool take = carried || unsignedAtLeast(remainder, divisor);
    if (take) remainder = sum(remainder, negation(divisor));
    quotient = sum(shiftLeft(quotient, 1), {0, take ? 1u : 0u});
  }
  return timeOf(negative ? negation(quotient) : quotient);
}

void timeScaleByPowerOfTwo(tSSTimeAbsolute& a, int32 n) {
  timeScaleByPowerOfTwoSigned(a, n, true);
}

void timeScaleByPowerOfTwoSigned(tSSTimeAbsolute& a, int32 n, bool copySign) {
  const uInt64 fill = copySign && isNegative(a) ? kAllOnes : 0;
  if (n >= 128) {
    a = timeOf({fill, fill});
  } else if (n >= 0) {
    a = timeOf(shiftRight(bitsOf(a), n, fill));
  } else if (n > -128) {
    a = timeOf(shiftLeft(bitsOf(a), -n));
  } else {
    a = {};
  }
}

void timeFromScaledCount(int32 direction, uInt32 unit, tSSTimeAbsolute& time, int32& status) {
  const tUnitScale* found = findByKey(kUnits, &tUnitScale::code, unit);
  if (found == nullptr) {
    setStatus(status, kTimeUnknownUnitOrEpoch);
    return;
  }
  const tSSTimeAbsolute scale = timeOf({found->scale, 0});
  // A finer unit counts more than one per second: its counts divide into seconds and seconds
  // multiply into its counts; a coarser unit the other way round.
  const bool multiply = found->finer == (direction != kTimeCountToSeconds);
  if (!multiply) {
    time = timeDivide(time, scale);
  } else if (!timeMultiply(time, scale)) {
    setStatus(status, kTimeOverflow);
  }
}

void timeRoundToWholeUnits(const tSSTimeAbsolute& maximum, const tSSTimeAbsolute& minimum,
                           tSSTimeAbsolute& time, int32& status) {
  const bool wasNegative = isNegative(time);
  tU128 v = bitsOf(time);
  // Truncate toward zero, keeping what was cut off: a negative value with a fraction moves up
  // to the next whole number.
  const uInt64 cut = wasNegative ? 0 - v.low : v.low;
  if (wasNegative && v.low != 0) ++v.high;
  v.low = 0;
  if (cut > kTopBit || (cut == kTopBit && (v.high & 1) != 0)) v.high += wasNegative ? kAllOnes : 1;
  time = timeOf(v);
  // Only rounding up past the largest whole number overflows. A negative value that rounds to 0
  // changes its sign bit but not its meaning.
  const bool overflowed = !wasNegative && isNegative(time);
  if (overflowed || timeGreater(time, maximum) || timeLess(time, minimum)) {
    setStatus(status, kTimeOverflow);
  }
}

int32 timeToInt32Seconds(tSSTimeAbsolute time, int32& status) {
  timeRoundToWholeUnits(timeFromInt32(INT32_MAX), timeFromInt32(INT32_MIN), time, status);
  return static_cast<int32>(time.word[2]);
}

tSSTimeAbsolute timeFromUnixSeconds(int32 n) {
  tSSTimeAbsolute time = timeFromInt32(n);
  // A 32-bit count cannot overflow the shift, so its status is of no interest.
  int32 ignored = 0;
  timeShiftEpoch(kTimeFromEpoch, 1970, time, ignored);
  return time;
}

void timeShiftEpoch(int32 direction, int32 epochYear, tSSTimeAbsolute& time, int32& status) {
  const tEpoch* found = findByKey(kEpochs, &tEpoch::year, epochYear);
  if (found == nullptr) {
    setStatus(status, kTimeUnknownUnitOrEpoch);
    return;
  }
  int64 offset = found->daysAfter1904 * kSecondsPerDay;
  if (direction != kTimeFromEpoch) offset = -offset;
  const bool wasNegative = isNegative(time);
  timeAdd(time, wholeSeconds(offset));
  // A sum overflows exactly when its terms share a sign and the result has the other one.
  if (isNegative(time) != wasNegative && (offset < 0) == wasNegative) {
    setStatus(status, kTimeOverflow);
  }
}

bool timeToLocalCalendar(int32* year, int32* month, int32* day, int32* hour, int32* minute,
                         const tSSTimeAbsolute& time) {
  int32 status = 0;
  tSSTimeAbsolute unixTime = time;
  timeShiftEpoch(kTimeToEpoch, 1970, unixTime, status);
  const int32 seconds = timeToInt32Seconds(unixTime, status);
  // Moments before 1970 are refused on every host because the Windows runtime refuses them.
  std::tm fields{};
  const bool converted = status >= 0 && seconds >= 0 && localFields(seconds, fields);
  store(year, converted ? fields.tm_year + 1900 : 0);
  store(month, converted ? fields.tm_mon + 1 : 0);
  store(day, converted ? fields.tm_mday : 0);
  store(hour, converted ? fields.tm_hour : 0);
  store(minute, converted ? fields.tm_min : 0);
  return converted;
}

bool localCalendarToTime(tSSTimeAbsolute* time, int32 year, int32 month, int32 day, int32 hour,
                         int32 minute) {
  // Fields whose offsets do not fit the record cannot name a moment in range anyway.
  if (year < INT32_MIN + 1900 || month == INT32_MIN) return false;
  std::tm fields{};
  fields.tm_min = minute;
  fields.tm_hour = hour;
  fields.tm_mday = day;
  fields.tm_mon = month - 1;
  fields.tm_year = year - 1900;
  fields.tm_isdst = 0;
  int64 seconds = secondsOfLocalFields(fields);
  // A negative count is the runtime's error or a moment before 1970.
  if (seconds < 0) return false;
  // The fields were read as standard time; in summer the wall clock runs an hour ahead of it.
  if (fields.tm_isdst > 0) seconds -= 3600;
  if (seconds > INT32_MAX) return false;
  *time = timeFromUnixSeconds(static_cast<int32>(seconds));
  return true;
}

}  // namespace nQOZKA100
