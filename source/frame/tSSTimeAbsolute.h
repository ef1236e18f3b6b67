// Absolute times: a signed 128-bit fixed-point count of seconds since 1904-01-01 00:00:00 UTC,
// with the arithmetic, the conversions into whole units and epochs, and the local calendar.
//
// The basic arithmetic wraps and reports nothing. The conversions take a status by reference
// and store a code only while it is not negative, so the first error is kept and a warning or
// success is replaced.
#pragma once

#include "qo/time.h"
#include "statusCodes.h"

namespace nQOZKA100 {

using nQOMSEL200::tSSTimeAbsolute;

// The unit codes accepted by timeFromScaledCount. Codes between them are refused.
enum : uInt32 {
  kTimeUnitAttosecond = 0x36CAD7B7,
  kTimeUnitFemtosecond = 0x36CAD7BA,
  kTimeUnitPicosecond = 0x36CAD7BD,
  kTimeUnitNanosecond = 0x36CAD7C0,
  kTimeUnit100Nanoseconds = 0x36CAD7C2,
  kTimeUnitMicrosecond = 0x36CAD7C3,
  kTimeUnitMillisecond = 0x36CAD7C6,
  kTimeUnitSecond = 0x36CAD7C9,
  kTimeUnitMinute = 0x36CAD7CB,
  kTimeUnitHour = 0x36CAD7CD,
  kTimeUnitDay = 0x36CAD7CF,
};

// Directions of timeFromScaledCount and timeShiftEpoch. Any value other than the first one
// converts the second way.
enum : int32 {
  kTimeCountToSeconds = 1,  // a count of the unit becomes seconds
  kTimeSecondsToCount = 2,  // seconds become a count of the unit
  kTimeFromEpoch = 1,       // a time counted from the epoch becomes one counted from 1904
  kTimeToEpoch = 2,         // a time counted from 1904 becomes one counted from the epoch
};

// n whole seconds, fraction 0.
tSSTimeAbsolute timeFromUInt32(uInt32 n);
tSSTimeAbsolute timeFromInt32(int32 n);

// Signed 128-bit comparisons.
bool timeLess(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b);
bool timeGreater(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b);
bool timeEqual(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b);
bool timeNotEqual(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b);

// a = a + b, a = a - b and a = -a, wrapping modulo 2^128.
void timeAdd(tSSTimeAbsolute& a, const tSSTimeAbsolute& b);
void timeSubtractInPlace(tSSTimeAbsolute& a, const tSSTimeAbsolute& b);
void timeNegate(tSSTimeAbsolute& a);

// a = a x b in fixed point, the magnitude rounded half up to a multiple of 2^-64. Returns false
// when the rounded product does not fit in the signed 128 bits; a then holds its low 128 bits.
bool timeMultiply(tSSTimeAbsolute& a, const tSSTimeAbsolute& b);

// a / b in fixed point, the magnitude truncated to a multiple of 2^-64 and wrapped modulo
// 2^128. A zero divisor gives 0.
tSSTimeAbsolute timeDivide(const tSSTimeAbsolute& a, const tSSTimeAbsolute& b);

// Shifts the 128 bits: n > 0 right by n, n < 0 left by -n. Right shifts copy the sign in;
// the signed variant does so only when copySign is set and brings in zeros otherwise. Shifting
// right by 128 or more leaves only copies of what comes in; left by 128 or more gives 0.
void timeScaleByPowerOfTwo(tSSTimeAbsolute& a, int32 n);
void timeScaleByPowerOfTwoSigned(tSSTimeAbsolute& a, int32 n, bool copySign);

// Converts between a count of `unit` and seconds, keeping the fraction. An unknown unit sets
// kTimeUnknownUnitOrEpoch and leaves time unchanged; a product that does not fit sets
// kTimeOverflow (time then holds the wrapped product).
void timeFromScaledCount(int32 direction, uInt32 unit, tSSTimeAbsolute& time, int32& status);

// Rounds time half to even to a whole number of its units, then sets kTimeOverflow when the
// rounding overflowed or the result lies outside [minimum, maximum]. time keeps the rounded
// value in every case.
void timeRoundToWholeUnits(const tSSTimeAbsolute& maximum, const tSSTimeAbsolute& minimum,
                           tSSTimeAbsolute& time, int32& status);

// time rounded half to even to whole seconds; kTimeOverflow when that is outside int32. The
// result is then the low 32 bits of the rounded seconds.
int32 timeToInt32Seconds(tSSTimeAbsolute time, int32& status);

// n seconds since 1970-01-01 00:00:00 UTC.
tSSTimeAbsolute timeFromUnixSeconds(int32 n);

// Moves time between counting from 1904-01-01 and counting from the start of epochYear (1, 1601
// or 1970). An unknown year sets kTimeUnknownUnitOrEpoch and leaves time unchanged; a sum that
// overflows sets kTimeOverflow.
void timeShiftEpoch(int32 direction, int32 epochYear, tSSTimeAbsolute& time, int32& status);

// The local wall-clock fields of time (the year in full, month 1-12, day 1-31, hour 0-23,
// minute 0-59); any pointer may be null. Only moments from 1970-01-01 00:00:00 UTC to 2^31 - 1
// seconds later (after rounding to whole seconds) convert; otherwise every output is 0 and the
// result is false.
bool timeToLocalCalendar(int32* year, int32* month, int32* day, int32* hour, int32* minute,
                         const tSSTimeAbsolute& time);

// The moment at which the local wall clock shows the fields (normalised when out of range).
// False, with time not written, when that moment lies outside the range of
// timeToLocalCalendar or the calendar cannot express it. time must not be null.
bool localCalendarToTime(tSSTimeAbsolute* time, int32 year, int32 month, int32 day, int32 hour,
                         int32 minute);

}  // namespace nQOZKA100
