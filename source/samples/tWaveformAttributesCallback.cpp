/*
 * Turns each reported start time or interval into a 64-bit count of 100 ns and stores it at the
 * channel's index. Both setters first pass through one check of index and status, so after an
 * error the remaining entries keep their old values.
 */
#include "tWaveformAttributesCallback.h"

#include "tSSTimeAbsolute.h"

namespace nQOZKA100 {
namespace {

// 0001-01-01 00:00 lies 695,055 days before 1904-01-01 00:00.
constexpr int64 secondsFromYear1To1904 = 695055LL * 86400;

// Whole seconds, fraction 0.
tSSTimeAbsolute secondsOf(int64 value) {
  auto bits = static_cast<uInt64>(value);
  return {{0, 0, static_cast<uInt32>(bits), static_cast<uInt32>(bits >> 32)}};
}

bool isNegative(const tSSTimeAbsolute& time) {
  return (time.word[3] >> 31) != 0;
}

}  // namespace

int64 toWaveformTime(const tSSTimeAbsolute& time) {
  int32 status = 0;
  tSSTimeAbsolute count = time;
  timeFromScaledCount(kTimeSecondsToCount, kTimeUnit100Nanoseconds, count, status);
  const tSSTimeAbsolute largest = {{0, 0, 0xFFFFFFFFu, 0x7FFFFFFFu}};
  const tSSTimeAbsolute smallest = {{0, 0, 0, 0x80000000u}};
  timeRoundToWholeUnits(largest, smallest, count, status);
  // The sign comes from the untouched input, because the steps above work on count in place.
  if (status < 0) return isNegative(time) ? INT64_MIN : INT64_MAX;
  return static_cast<int64>((static_cast<uInt64>(count.word[3]) << 32) | count.word[2]);
}

bool tWaveformAttributesCallback::accepts(uInt32 channel, tStatus2& status) const {
  // An error already in status is kept, not replaced by this one.
  if (channel >= timing_.size) {
    if (!status.isError()) raise(status, kArrayTooSmall);
    return false;
  }
  return !status.isError();
}

void tWaveformAttributesCallback::setChannelT0(uInt32 channel, const tSSTimeAbsolute& t0,
                                               tStatus2& status) {
  if (!accepts(channel, status)) return;
  tSSTimeAbsolute fromYear1 = t0;
  // A t0 of zero becomes 60,052,752,000 s, stored as 600,527,520,000,000,000.
  timeAdd(fromYear1, secondsOf(secondsFromYear1To1904));
  // The offset is positive, so only a non-negative t0 can wrap; converted unchecked, the wrapped
  // sum would saturate at INT64_MIN.
  bool overflowed = !isNegative(t0) && isNegative(fromYear1);
  timing_.t0Array[channel] = overflowed ? INT64_MAX : toWaveformTime(fromYear1);
}

void tWaveformAttributesCallback::setChannelDt(uInt32 channel, const tSSTimeAbsolute& dt,
                                               tStatus2& status) {
  // A length needs no epoch shift: 1 s is stored as 10,000,000.
  if (accepts(channel, status)) timing_.dtArray[channel] = toWaveformTime(dt);
}

}  // namespace nQOZKA100
