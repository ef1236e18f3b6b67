#include "tSSTimeAbsolute.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <utility>

namespace nQOZKA100 {
namespace {

constexpr uInt64 kHalf = 1ull << 63;
constexpr uInt64 kQuarter = 1ull << 62;
constexpr uInt64 kAllOnes = ~0ull;
constexpr int64 kUnixEpoch = 2082844800;  // seconds from 1904 to 1970

// whole + fraction / 2^64 seconds.
tSSTimeAbsolute timeOf(int64 whole, uInt64 fraction = 0) {
  const uInt64 high = static_cast<uInt64>(whole);
  return {{static_cast<uInt32>(fraction), static_cast<uInt32>(fraction >> 32),
           static_cast<uInt32>(high), static_cast<uInt32>(high >> 32)}};
}

// The whole seconds and the fraction, in a form GoogleTest compares and prints.
std::pair<int64, uInt64> parts(const tSSTimeAbsolute& t) {
  const uInt64 high = uInt64{t.word[3]} << 32 | t.word[2];
  return {static_cast<int64>(high), uInt64{t.word[1]} << 32 | t.word[0]};
}

// The sum of two counts of seconds modulo 2^64, as the 128-bit sum wraps them.
int64 wrappedSum(int64 a, int64 b) {
  return static_cast<int64>(static_cast<uInt64>(a) + static_cast<uInt64>(b));
}

TEST(AbsoluteTime, IntegersBecomeWholeSeconds) {
  const tSSTimeAbsolute minusOne = timeFromInt32(-1);
  EXPECT_EQ(minusOne.word[0], 0u);
  EXPECT_EQ(minusOne.word[1], 0u);
  EXPECT_EQ(minusOne.word[2], 0xFFFFFFFFu);
  EXPECT_EQ(minusOne.word[3], 0xFFFFFFFFu);
  EXPECT_EQ(parts(timeFromInt32(INT32_MIN)), parts(timeOf(INT32_MIN)));
  // An unsigned count is never sign-extended.
  EXPECT_EQ(parts(timeFromUInt32(0xFFFFFFFFu)), parts(timeOf(0xFFFFFFFFll)));
}

TEST(AbsoluteTime, ComparesAsSigned128BitNumbers) {
  struct {
    tSSTimeAbsolute a, b;
    int order;  // of a against b
  } const cases[] = {
      {timeOf(-1), timeOf(0), -1},         {timeOf(INT64_MIN), timeOf(INT64_MAX), -1},
      {timeOf(-1, kHalf), timeOf(-1), 1},   // -0.5 > -1
      {timeOf(0, kHalf), timeOf(0, 1), 1},  // the fraction's words are unsigned
      {timeOf(1ll << 31), timeOf(1), 1},    // so is word 2
      {timeOf(0, 1), timeOf(0), 1},         // word 0 alone differs
      {timeOf(1ll << 32), timeOf(0), 1},    // word 3 alone differs
      {timeOf(3, 7), timeOf(3, 7), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << parts(c.a).first << " against " << parts(c.b).first);
    EXPECT_EQ(timeLess(c.a, c.b), c.order < 0);
    EXPECT_EQ(timeGreater(c.a, c.b), c.order > 0);
    EXPECT_EQ(timeEqual(c.a, c.b), c.order == 0);
    EXPECT_EQ(timeNotEqual(c.a, c.b), c.order != 0);
  }
}

TEST(AbsoluteTime, SumsCarryAndWrap) {
  tSSTimeAbsolute t = timeOf(0, 3 * kQuarter);
  timeAdd(t, timeOf(0, kHalf));
  EXPECT_EQ(parts(t), parts(timeOf(1, kQuarter)));

  t = timeOf(INT64_MAX, kAllOnes);
  timeAdd(t, timeOf(0, 1));
  EXPECT_EQ(parts(t), parts(timeOf(INT64_MIN)));

  t = timeOf(1);
  timeSubtractInPlace(t, timeOf(0, 1));
  EXPECT_EQ(parts(t), parts(timeOf(0, kAllOnes)));

  t = timeOf(0);
  timeSubtractInPlace(t, timeOf(0, 1));
  EXPECT_EQ(parts(t), parts(timeOf(-1, kAllOnes)));
}

TEST(AbsoluteTime, NegationIsTwosComplement) {
  tSSTimeAbsolute t = timeOf(0, 1);
  timeNegate(t);
  EXPECT_EQ(parts(t), parts(timeOf(-1, kAllOnes)));
  t = timeOf(-3, kHalf);
  timeNegate(t);
  EXPECT_EQ(parts(t), parts(timeOf(2, kHalf)));
  t = timeOf(INT64_MIN);
  timeNegate(t);
  EXPECT_EQ(parts(t), parts(timeOf(INT64_MIN)));
}

TEST(AbsoluteTime, MultipliesInFixedPointAndReportsRealOverflow) {
  struct {
    tSSTimeAbsolute a, b, product;
    bool fits;
  } const cases[] = {
      {timeOf(1, kHalf), timeOf(2), timeOf(3), true},
      {timeOf(-2, kHalf), timeOf(2), timeOf(-3), true},
      {timeOf(-2, kHalf), timeOf(-2), timeOf(3), true},
      {timeOf(1, kHalf), timeOf(-2), timeOf(-3), true},
      // The product's magnitude rounds half up: 2^-64 x 0.5 keeps one unit, x 0.25 none.
      {timeOf(0, 1), timeOf(0, kHalf), timeOf(0, 1), true},
      {timeOf(0, 1), timeOf(0, kQuarter), timeOf(0), true},
      {timeOf(-1, kAllOnes), timeOf(0, kHalf), timeOf(-1, kAllOnes), true},
      {timeOf(1ll << 40, 12345), timeOf(1ll << 20), timeOf(1ll << 60, 12345ull << 20), true},
      // 2^63 s does not fit, -2^63 s does.
      {timeOf(1ll << 62), timeOf(2), timeOf(INT64_MIN), false},
      {timeOf(-(1ll << 62)), timeOf(2), timeOf(INT64_MIN), true},
      // 2^64 s wraps to 0 without a change of sign.
      {timeOf(1ll << 32), timeOf(1ll << 32), timeOf(0), false},
      {timeOf(-(1ll << 32)), timeOf(1ll << 33), timeOf(0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << parts(c.a).first << " x " << parts(c.b).first);
    tSSTimeAbsolute t = c.a;
    EXPECT_EQ(timeMultiply(t, c.b), c.fits);
    EXPECT_EQ(parts(t), parts(c.product));
  }
}

TEST(AbsoluteTime, DividesWithTruncatedMagnitude) {
  const tSSTimeAbsolute precise = timeOf(123456789, 0x123456789ABCDEF0ull);
  struct {
    tSSTimeAbsolute a, b, quotient;
  } const cases[] = {
      {timeOf(1), timeOf(3), timeOf(0, 0x5555555555555555ull)},
      {timeOf(2), timeOf(3), timeOf(0, 0xAAAAAAAAAAAAAAAAull)},  // not rounded up
      {timeOf(-2), timeOf(3), timeOf(-1, 0x5555555555555556ull)},
      {timeOf(2), timeOf(-3), timeOf(-1, 0x5555555555555556ull)},
      {timeOf(-2), timeOf(-3), timeOf(0, 0xAAAAAAAAAAAAAAAAull)},
      {timeOf(7, kHalf), timeOf(2, kHalf), timeOf(3)},
      {timeOf(1ll << 40), timeOf(1ll << 20), timeOf(1ll << 20)},
      {precise, timeOf(1), precise},
      {timeOf(0, 5), timeOf(0, 1), timeOf(5)},
      {timeOf(INT64_MIN), timeOf(1), timeOf(INT64_MIN)},
      {timeOf(0), timeOf(5), timeOf(0)},
      {timeOf(5), timeOf(0), timeOf(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << parts(c.a).first << " / " << parts(c.b).first);
    EXPECT_EQ(parts(timeDivide(c.a, c.b)), parts(c.quotient));
  }
}

TEST(AbsoluteTime, ScalesByPowersOfTwo) {
  struct {
    tSSTimeAbsolute value;
    int32 n;
    bool copySign;
    tSSTimeAbsolute result;
  } const cases[] = {
      {timeOf(3, 9), 0, true, timeOf(3, 9)},
      {timeOf(-3), 1, true, timeOf(-2, kHalf)},
      {timeOf(-3), 1, false, timeOf(0x7FFFFFFFFFFFFFFEll, kHalf)},
      {timeOf(5), 64, true, timeOf(0, 5)},
      {timeOf(5), 66, true, timeOf(0, 1)},
      {timeOf(INT64_MIN), 127, true, timeOf(-1, kAllOnes)},
      {timeOf(INT64_MIN), 127, false, timeOf(0, 1)},
      {timeOf(-1, 7), 128, true, timeOf(-1, kAllOnes)},
      {timeOf(-1, 7), 500, false, timeOf(0)},
      {timeOf(INT64_MAX), 128, true, timeOf(0)},
      {timeOf(1, kHalf), -1, true, timeOf(3)},
      {timeOf(0, 5), -64, true, timeOf(5)},
      {timeOf(0, 1), -127, true, timeOf(INT64_MIN)},
      {timeOf(0, 1), -128, true, timeOf(0)},
      {timeOf(-1, kAllOnes), INT32_MIN, true, timeOf(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n = " << c.n << ", copySign = " << c.copySign);
    tSSTimeAbsolute t = c.value;
    timeScaleByPowerOfTwoSigned(t, c.n, c.copySign);
    EXPECT_EQ(parts(t), parts(c.result));
    if (c.copySign) {
      t = c.value;
      timeScaleByPowerOfTwo(t, c.n);
      EXPECT_EQ(parts(t), parts(c.result));
    }
  }
}

TEST(AbsoluteTime, ConvertsBetweenUnitsAndSeconds) {
  struct {
    int32 direction;
    uInt32 unit;
    tSSTimeAbsolute time, result;
    int32 status;
  } const cases[] = {
      {kTimeSecondsToCount, kTimeUnitAttosecond, timeOf(9), timeOf(9000000000000000000ll), 0},
      {kTimeSecondsToCount, kTimeUnitFemtosecond, timeOf(1), timeOf(1000000000000000ll), 0},
      {kTimeSecondsToCount, kTimeUnitPicosecond, timeOf(1), timeOf(1000000000000ll), 0},
      {kTimeSecondsToCount, kTimeUnitNanosecond, timeOf(1), timeOf(1000000000), 0},
      {kTimeSecondsToCount, kTimeUnit100Nanoseconds, timeOf(1), timeOf(10000000), 0},
      {kTimeSecondsToCount, kTimeUnit100Nanoseconds, timeOf(0, kQuarter), timeOf(2500000), 0},
      {kTimeSecondsToCount, kTimeUnitMicrosecond, timeOf(-1), timeOf(-1000000), 0},
      {kTimeSecondsToCount, kTimeUnitMillisecond, timeOf(1), timeOf(1000), 0},
      {kTimeSecondsToCount, kTimeUnitMinute, timeOf(90), timeOf(1, kHalf), 0},
      {kTimeSecondsToCount, kTimeUnitHour, timeOf(7200), timeOf(2), 0},
      {kTimeSecondsToCount, kTimeUnitDay, timeOf(43200), timeOf(0, kHalf), 0},
      {kTimeSecondsToCount, kTimeUnitSecond, timeOf(7, 0x1234), timeOf(7, 0x1234), 0},
      {kTimeCountToSeconds, kTimeUnitSecond, timeOf(7, 0x1234), timeOf(7, 0x1234), 0},
      {kTimeCountToSeconds, kTimeUnitNanosecond, timeOf(1000000000), timeOf(1), 0},
      {kTimeCountToSeconds, kTimeUnitMillisecond, timeOf(1), timeOf(0, 18446744073709551ull), 0},
      {kTimeCountToSeconds, kTimeUnitMinute, timeOf(1, kHalf), timeOf(90), 0},
      {kTimeCountToSeconds, kTimeUnitHour, timeOf(-1, kHalf), timeOf(-1800), 0},
      {kTimeCountToSeconds, kTimeUnitDay, timeOf(2), timeOf(172800), 0},
      // 10^19 as counts changes the sign; 2 x 10^19 and 2^50 days wrap without a change.
      {kTimeSecondsToCount, kTimeUnitAttosecond, timeOf(10),
       timeOf(static_cast<int64>(10000000000000000000ull)), kTimeOverflow},
      {kTimeSecondsToCount, kTimeUnitAttosecond, timeOf(20), timeOf(1553255926290448384ll),
       kTimeOverflow},
      {kTimeSecondsToCount, kTimeUnitAttosecond, timeOf(-20), timeOf(-1553255926290448384ll),
       kTimeOverflow},
      {kTimeCountToSeconds, kTimeUnitDay, timeOf(1ll << 50), timeOf(35ll << 57), kTimeOverflow},
      // The codes between two listed ones are not units.
      {kTimeSecondsToCount, kTimeUnitNanosecond + 1, timeOf(3), timeOf(3), kTimeUnknownUnitOrEpoch},
      {kTimeCountToSeconds, 0, timeOf(3), timeOf(3), kTimeUnknownUnitOrEpoch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", unit " << std::hex
                                    << c.unit << std::dec << ", " << parts(c.time).first << " s");
    tSSTimeAbsolute t = c.time;
    int32 status = 0;
    timeFromScaledCount(c.direction, c.unit, t, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(parts(t), parts(c.result));
  }
}

TEST(AbsoluteTime, ConversionsKeepTheFirstError) {
  struct {
    int32 before;
    uInt32 unit;
    int32 after;
  } const cases[] = {
      {-7, kTimeUnitAttosecond, -7},  // an earlier error stays
      {-7, 0, -7},
      {3, kTimeUnitAttosecond, kTimeOverflow},  // a warning gives way
      {3, kTimeUnitNanosecond, 3},              // a success leaves the status alone
  };
  for (const auto& c : cases) {
    tSSTimeAbsolute t = timeOf(20);
    int32 status = c.before;
    timeFromScaledCount(kTimeSecondsToCount, c.unit, t, status);
    EXPECT_EQ(status, c.after) << "status " << c.before << ", unit " << c.unit;
  }
}

TEST(AbsoluteTime, RoundsHalfToEvenWithinBounds) {
  struct {
    tSSTimeAbsolute time;
    int64 rounded;
    int32 status;
    int64 maximum = INT64_MAX;
    int64 minimum = INT64_MIN;
  } const cases[] = {
      {timeOf(2, kHalf), 2, 0},
      {timeOf(3, kHalf), 4, 0},
      {timeOf(2, kHalf + 1), 3, 0},
      {timeOf(0, kHalf), 0, 0},
      {timeOf(-3, kHalf), -2, 0},     // -2.5
      {timeOf(-4, kHalf), -4, 0},     // -3.5
      {timeOf(-3, kQuarter), -3, 0},  // -2.75
      {timeOf(-3), -3, 0},
      // Values in [-0.5, 0) round to 0, which is no overflow.
      {timeOf(-1, 3 * kQuarter), 0, 0},
      {timeOf(-1, kHalf), 0, 0},
      {timeOf(-1, kQuarter), -1, 0},
      {timeOf(-1, kHalf), 0, 0, 10, 0},
      {timeOf(INT64_MIN, 1), INT64_MIN, 0},
      {timeOf(INT64_MAX - 1, kHalf), INT64_MAX - 1, 0},
      {timeOf(INT64_MAX, kHalf), INT64_MIN, kTimeOverflow},
      // Bounds are inclusive and checked after rounding; the rounded value is kept.
      {timeOf(4, kHalf), 4, 0, 4, -4},
      {timeOf(5), 5, kTimeOverflow, 4, -4},
      {timeOf(-5, kHalf), -4, 0, 4, -4},
      {timeOf(-5, kHalf - 1), -5, kTimeOverflow, 4, -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << parts(c.time).first << " + " << parts(c.time).second << " / 2^64");
    tSSTimeAbsolute t = c.time;
    int32 status = 0;
    timeRoundToWholeUnits(timeOf(c.maximum), timeOf(c.minimum), t, status);
    EXPECT_EQ(parts(t), parts(timeOf(c.rounded)));
    EXPECT_EQ(status, c.status);
  }
}

TEST(AbsoluteTime, RoundsToInt32Seconds) {
  constexpr uInt64 kPointFour = 0x6666666666666666ull;  // 0.4 s, so that whole + it is x - 0.6
  struct {
    tSSTimeAbsolute time;
    int32 seconds;
    int32 status;
  } const cases[] = {
      {timeOf(INT32_MAX, kHalf), INT32_MIN, kTimeOverflow},  // 2^31 - 0.5 rounds to even 2^31
      {timeOf(INT32_MAX, kPointFour), INT32_MAX, 0},
      {timeOf(INT32_MIN - 1ll, kHalf), INT32_MIN, 0},
      {timeOf(INT32_MIN - 1ll, kPointFour), INT32_MAX, kTimeOverflow},
      {timeOf(-1, kHalf), 0, 0},
      {timeOf((1ll << 32) + 5), 5, kTimeOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << parts(c.time).first << " + " << parts(c.time).second << " / 2^64");
    int32 status = 0;
    EXPECT_EQ(timeToInt32Seconds(c.time, status), c.seconds);
    EXPECT_EQ(status, c.status);
  }
}

TEST(AbsoluteTime, ShiftsEpochs) {
  constexpr int64 kYear1 = -695055ll * 86400;
  constexpr int64 kYear1601 = -110667ll * 86400;
  struct {
    int32 direction, year;
    tSSTimeAbsolute time, result;
    int32 status;
  } const cases[] = {
      {kTimeFromEpoch, 1970, timeOf(0), timeOf(kUnixEpoch), 0},
      {kTimeToEpoch, 1970, timeOf(kUnixEpoch, kQuarter), timeOf(0, kQuarter), 0},
      {kTimeFromEpoch, 1, timeOf(5, 7), timeOf(kYear1 + 5, 7), 0},
      {kTimeToEpoch, 1601, timeOf(0), timeOf(-kYear1601), 0},
      {kTimeFromEpoch, 1900, timeOf(3), timeOf(3), kTimeUnknownUnitOrEpoch},
      {kTimeToEpoch, 0, timeOf(3), timeOf(3), kTimeUnknownUnitOrEpoch},
      {kTimeFromEpoch, 1970, timeOf(INT64_MAX - 100),
       timeOf(wrappedSum(INT64_MAX - 100, kUnixEpoch)), kTimeOverflow},
      {kTimeToEpoch, 1970, timeOf(INT64_MIN + 100),
       timeOf(wrappedSum(INT64_MIN + 100, -kUnixEpoch)), kTimeOverflow},
      {kTimeToEpoch, 1, timeOf(INT64_MAX - 100), timeOf(wrappedSum(INT64_MAX - 100, -kYear1)),
       kTimeOverflow},
      // Terms of opposite signs cannot overflow.
      {kTimeFromEpoch, 1970, timeOf(INT64_MIN + 100), timeOf(INT64_MIN + 100 + kUnixEpoch), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", year " << c.year);
    tSSTimeAbsolute t = c.time;
    int32 status = 0;
    timeShiftEpoch(c.direction, c.year, t, status);
    EXPECT_EQ(parts(t), parts(c.result));
    EXPECT_EQ(status, c.status);
  }
}

TEST(AbsoluteTime, ReadsUnixSeconds) {
  EXPECT_EQ(parts(timeFromUnixSeconds(0)), parts(timeOf(kUnixEpoch)));
  EXPECT_EQ(parts(timeFromUnixSeconds(-1)), parts(timeOf(kUnixEpoch - 1)));
  EXPECT_EQ(parts(timeFromUnixSeconds(INT32_MIN)), parts(timeOf(kUnixEpoch + INT32_MIN)));
}

// The moment `seconds` after 1970-01-01 00:00:00 UTC.
tSSTimeAbsolute unixTime(int64 seconds, uInt64 fraction = 0) {
  return timeOf(seconds + kUnixEpoch, fraction);
}

TEST(LocalCalendar, ConvertsOnlyFrom1970To2038) {
  struct {
    tSSTimeAbsolute time;
    bool converts;
  } const cases[] = {
      {unixTime(0), true},
      {unixTime(-1, 3 * kQuarter), true},  // -0.25 s rounds to 0
      {unixTime(INT32_MAX), true},
      {unixTime(INT32_MAX, 0x6666666666666666ull), true},
      {unixTime(INT32_MAX, kHalf), false},
      {unixTime(1ll << 31), false},
      {unixTime(-1), false},
      {timeOf(INT64_MIN), false},  // the shift to 1970 overflows
      {timeOf(INT64_MAX), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<double>(parts(c.time).first) - kUnixEpoch << " s after 1970");
    int32 fields[5] = {99, 99, 99, 99, 99};
    EXPECT_EQ(
        timeToLocalCalendar(&fields[0], &fields[1], &fields[2], &fields[3], &fields[4], c.time),
        c.converts);
    // Every field is written: a date on success, zeros on failure.
    for (int32 at = 0; at < 5; ++at) {
      EXPECT_NE(fields[at], 99);
      if (at < 3 || !c.converts) {
        EXPECT_EQ(fields[at] == 0, !c.converts) << "field " << at;
      }
    }
    EXPECT_EQ(timeToLocalCalendar(nullptr, nullptr, nullptr, nullptr, nullptr, c.time), c.converts);
  }
}

struct tFields {
  int32 year, month, day, hour, minute;
};

tFields localFieldsOf(const tSSTimeAbsolute& time) {
  tFields f{};
  EXPECT_TRUE(timeToLocalCalendar(&f.year, &f.month, &f.day, &f.hour, &f.minute, time));
  return f;
}

// The fields, read as local wall-clock time; a sentinel of -1 s when they are refused.
tSSTimeAbsolute timeOfLocalFields(const tFields& f) {
  tSSTimeAbsolute time = timeOf(-1);
  if (!localCalendarToTime(&time, f.year, f.month, f.day, f.hour, f.minute)) {
    EXPECT_EQ(parts(time), parts(timeOf(-1))) << "written although refused";
  }
  return time;
}

// The calendar tests hold in any zone whose summer time, if it keeps one, is an hour ahead: the
// conversion from fields takes that hour as given.

TEST(LocalCalendar, FieldsRoundTrip) {
  // Whole minutes away from the night hours in which clocks change.
  for (const int64 seconds : {0ll, 951782400ll, 1234567860ll, 1719835200ll, 2147483640ll}) {
    SCOPED_TRACE(testing::Message() << seconds << " s after 1970");
    const tFields f = localFieldsOf(unixTime(seconds));
    EXPECT_EQ(parts(timeOfLocalFields(f)), parts(unixTime(seconds)));
  }
}

TEST(LocalCalendar, FieldsOutsideTheRangeAreRefused) {
  // The last whole minute before 2038-01-19 03:14:08 UTC, and 1970-01-01 00:00 UTC, each in the
  // local zone; one minute further out is refused.
  tFields last = localFieldsOf(unixTime(2147483640));
  ++last.minute;
  EXPECT_EQ(parts(timeOfLocalFields(last)), parts(timeOf(-1)));
  tFields first = localFieldsOf(unixTime(0));
  --first.minute;
  EXPECT_EQ(parts(timeOfLocalFields(first)), parts(timeOf(-1)));
}

// Whether the local zone keeps summer time at noon on that day of 2024.
bool summerTimeOn(int32 month, int32 day) {
  std::tm fields{};
  fields.tm_year = 2024 - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = 12;
  fields.tm_isdst = -1;
  return std::mktime(&fields) != -1 && fields.tm_isdst > 0;
}

TEST(LocalCalendar, SummerFieldsAreWallClockTime) {
  const bool januarySummer = summerTimeOn(1, 15);
  const bool julySummer = summerTimeOn(7, 15);
  if (januarySummer == julySummer) GTEST_SKIP() << "the local zone keeps no summer time";
  // Read as standard time, noon on July 15 lies 182 days after noon on January 15; read as wall-
  // clock time the summer date comes an hour earlier.
  tSSTimeAbsolute difference = timeOfLocalFields({2024, 7, 15, 12, 0});
  timeSubtractInPlace(difference, timeOfLocalFields({2024, 1, 15, 12, 0}));
  EXPECT_EQ(parts(difference), parts(timeOf(182 * 86400 + (julySummer ? -3600 : 3600))));
}

}  // namespace
}  // namespace nQOZKA100
