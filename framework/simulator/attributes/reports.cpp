// Raising the simulator's codes with the report items that tell what was refused: the value and
// what the devices accept, the name that nothing has and what there is, the operation that a state
// refuses.
#include "reports.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "digital.h"
#include "texts.h"

namespace nQOMSAI100 {

// The item goes in under a status of its own, so that a failure to keep it never reaches the
// status that the caller is about to raise.
void describe(nQOMDBG100::tStatus2Description& description, int32 id,
              const nQOMDBG100::iVariantReportable& value) {
  tStatus2 ignored;  // an item that cannot be kept leaves the code to tell what went wrong
  description.addReportItem(id, value, ignored);
}

// The text is built from the name's data and size, so no terminating null is needed. Making the
// reportable and adding it each have their own throwaway status.
void describeText(nQOMDBG100::tStatus2Description& description, int32 id,
                  const tCaseInsensitiveBasicString& name) {
  nQOULVS100::tPlainWideString text(name.data(), name.size());
  tStatus2 ignored;
  describe(description, id,
           nQOMDBG100::tIntrinsicTypeReportable<nQOULVS100::tPlainWideString>(text, ignored));
}

void describeNumber(nQOMDBG100::tStatus2Description& description, int32 id, float64 value) {
  tStatus2 ignored;
  describe(description, id,
           nQOMDBG100::tIntrinsicTypeReportable<nQOULVS100::tPlainWideString>(numberText(value),
                                                                              ignored));
}

// Widens one char to one char16_t, which is right for 7-bit ASCII alone: a byte above 127 would
// not be decoded, and would turn into another character. The pointer must not be null, since the
// loop reads it until the terminating zero.
void appendAscii(nQOULVS100::tPlainWideString& text, const char* ascii) {
  for (; *ascii; ++ascii) text.append(static_cast<char16_t>(*ascii));
}

void describeWide(nQOMDBG100::tStatus2Description& description, int32 id,
                  const nQOULVS100::tPlainWideString& text) {
  tStatus2 ignored;
  describe(description, id,
           nQOMDBG100::tIntrinsicTypeReportable<nQOULVS100::tPlainWideString>(text, ignored));
}

nQOULVS100::tPlainWideString numberText(float64 value) {
  char digits[32];
  int length = std::snprintf(digits, sizeof digits, "%.15g", value);
  if (std::strtod(digits, nullptr) != value)
    length = std::snprintf(digits, sizeof digits, "%.17g", value);
  nQOULVS100::tPlainWideString text;
  for (int at = 0; at < length; ++at) text.append(static_cast<char16_t>(digits[at]));
  return text;
}

// Takes the whole seconds since 1904 from words 3 (high) and 2 (low), and the milliseconds from
// word 1, the upper half of the fraction of a second. Word 0 is finer than a millisecond and is
// not read.
nQOULVS100::tPlainWideString utcText(const tSSTimeAbsolute& time) {
  using namespace std::chrono;
  // From 1904 to 1970 there are 66 years with 17 leap days: 24107 days of 86400 seconds. A time of
  // all zeros thus reads "1904-01-01 00:00:00.000 UTC".
  constexpr int64_t unixEpochAfter1904 = 2082844800;
  // Word 3 is widened before the shift, because shifting a 32-bit value by 32 is undefined. The
  // result is signed, so that a time before 1904 comes out as a negative count.
  int64_t whole = static_cast<int64_t>(static_cast<uInt64>(time.word[3]) << 32 | time.word[2]);
  sys_seconds at{seconds{whole - unixEpochAfter1904}};
  // Times before 1970 are negative here, and floor goes down to the start of their day where a
  // plain cast would go towards zero. One second before 1970 is therefore 1969-12-31 with a clock
  // of 23:59:59, never a negative clock.
  sys_days day = floor<days>(at);
  year_month_day date{day};
  hh_mm_ss clock{at - day};
  // The divisor is 2^32 / 1000: a word of 2147483648, half a second, gives 500. The cast cuts off
  // instead of rounding, so 0.9996 s shows as .999 and no carry into the seconds is needed.
  unsigned millis = static_cast<unsigned>(time.word[1] / 4294967.296);
  char digits[48];
  int length =
      std::snprintf(digits, sizeof digits, "%04d-%02u-%02u %02d:%02d:%02d.%03u UTC",
                    static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                    static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                    static_cast<int>(clock.minutes().count()),
                    static_cast<int>(clock.seconds().count()), millis > 999 ? 999 : millis);
  nQOULVS100::tPlainWideString text;
  for (int at = 0; at < length; ++at) text.append(static_cast<char16_t>(digits[at]));
  return text;
}

namespace {

// A value of the attribute, with the public constant that it stands for, if any.
void appendValue(nQOULVS100::tPlainWideString& text, int32 attribute, float64 value) {
  // The number always comes first, so that a value without a constant still reads well; one with a
  // constant reads as the number followed by the name in parentheses. Callers without an attribute
  // pass 0 for it.
  nQOULVS100::tPlainWideString number = numberText(value);
  text.append(number.data(), number.size());
  if (const char* constant = constantNameOf(attribute, value)) {
    appendAscii(text, " (");
    appendAscii(text, constant);
    text.append(u')');
  }
}

// The attribute, when there is one, and the value refused (report item 24).
void describeRefusal(nQOMDBG100::tStatus2Description& description, int32 attribute, float64 value) {
  // Attribute 0 stands for none: the report then has the value without item 43.
  if (attribute) describe(description, 43, nQOMDBG100::tPropertyIDReportable(attribute));
  nQOULVS100::tPlainWideString text;
  appendValue(text, attribute, value);
  describeWide(description, 24, text);
}

// The values that a list of them accepts (report item 19), or the bounds of a range.
void describeAccepted(nQOMDBG100::tStatus2Description& description, const tRefusedValue& refused) {
  // A null list is what marks a range, so the bounds count only then. The minimum's item number
  // itself tells whether the minimum is accepted or only what lies above it.
  if (!refused.list) {
    describeNumber(description, refused.above ? kReportAcceptedAbove : kReportMinimumAccepted,
                   refused.minimum);
    if (std::isfinite(refused.maximum))  // a range open above has no greatest value to give
      describeNumber(description, kReportMaximumAccepted, refused.maximum);
    // NaN, the default, is not finite, so a range without a special value gets no such item.
    if (std::isfinite(refused.special))
      describeNumber(description, kReportAlsoAccepted, refused.special);
    return;
  }
  nQOULVS100::tPlainWideString text;
  for (uInt32 at = 0; at < refused.count; ++at) {
    // The separator goes before each value but the first, so that the text neither starts nor ends
    // with a comma.
    if (at) appendAscii(text, ", ");
    appendValue(text, refused.attribute, refused.list[at]);
  }
  describeWide(description, 19, text);
}

}  // namespace

// Raises a code without report items. As in the other raisers, `unit` and `line` are the caller's,
// so that the status is given the place that refused and not this helper.
void raiseCode(tStatus2& status, int32 code, const char* unit, uInt32 line) {
  status.raise(code, "qoulvfu", unit, line);
}

void raiseForAttribute(tStatus2& status, int32 code, const char* unit, uInt32 line, int32 attribute,
                       float64 value) {
  // Asked before the report is built: when the status does not take the code, nothing is composed
  // and the status stays as it is. The raisers below that make a report start with the same
  // question.
  if (!nQOMDBG100::statusTakes(status.code(), code)) return;
  nQOMDBG100::tStatus2Description description;
  describeRefusal(description, attribute, value);
  status.raise(code, "qoulvfu", unit, line, &description);
}

void raiseOutsideRange(tStatus2& status, const char* unit, uInt32 line,
                       const tRefusedValue& refused) {
  if (!nQOMDBG100::statusTakes(status.code(), kValueNotAccepted)) return;
  nQOMDBG100::tStatus2Description description;
  describeRefusal(description, refused.attribute, refused.value);
  // Only a value of a custom scale has volts. They stand between the value and the accepted
  // bounds, which are in volts then and could not be compared with the scaled value.
  if (std::isfinite(refused.volts)) describeNumber(description, kReportVolts, refused.volts);
  describeAccepted(description, refused);
  status.raise(kValueNotAccepted, "qoulvfu", unit, line, &description);
}

void raiseOtherFormat(tStatus2& status, const char* unit, uInt32 line, const char* instead) {
  if (!nQOMDBG100::statusTakes(status.code(), kDataFormatNotSupported)) return;
  nQOMDBG100::tStatus2Description description;
  nQOULVS100::tPlainWideString text;
  appendAscii(text, instead);
  describeWide(description, kReportUseInstead, text);
  status.raise(kDataFormatNotSupported, "qoulvfu", unit, line, &description);
}

// An accepted value leaves the status untouched. For a refused one the bounds 0 and 0 only fill
// their places: describeAccepted reads the list when there is one, so `accepted` must not be
// empty. The list is borrowed for the length of the call.
void requireOneOf(tStatus2& status, const char* unit, uInt32 line, int32 attribute, int32 value,
                  std::span<const int32> accepted) {
  if (std::find(accepted.begin(), accepted.end(), value) != accepted.end()) return;
  raiseOutsideRange(status, unit, line,
                    {attribute, static_cast<float64>(value), 0, 0, NAN, accepted.data(),
                     static_cast<uInt32>(accepted.size())});
}

namespace {

// The common end of both raiseNotSimulated overloads. It takes the value as finished text, because
// a setting may hold a time or a string, which no float64 could carry.
void raiseNotSimulatedAs(tStatus2& status, const char* unit, uInt32 line, int32 attribute,
                         const nQOULVS100::tPlainWideString& value, const char* instead) {
  if (!nQOMDBG100::statusTakes(status.code(), kNotSimulated)) return;
  nQOMDBG100::tStatus2Description description;
  if (attribute) describe(description, 43, nQOMDBG100::tPropertyIDReportable(attribute));
  describeWide(description, 24, value);
  nQOULVS100::tPlainWideString text;
  appendAscii(text, instead);
  describeWide(description, kReportUseInstead, text);
  status.raise(kNotSimulated, "qoulvfu", unit, line, &description);
}

}  // namespace

void raiseNotSimulated(tStatus2& status, const char* unit, uInt32 line, int32 attribute,
                       float64 value, const char* instead) {
  nQOULVS100::tPlainWideString text;
  appendValue(text, attribute, value);
  raiseNotSimulatedAs(status, unit, line, attribute, text, instead);
}

// Asks the setting for its type by class ID, first a time, then a string; whatever is neither is
// read as a number by numberHeld. A new kind of setting that is not a number needs a branch before
// that last one. The value reported is the coerced one.
void raiseNotSimulated(tStatus2& status, const char* unit, uInt32 line, tAttributeBase& setting,
                       const char* instead) {
  nQOULVS100::tPlainWideString text;
  if (auto* time = static_cast<tAttributeTime*>(setting.dynamicCast(tAttributeTime::classID)))
    text = utcText(time->coercedValue);
  else if (auto* string =
               static_cast<tAttributeString*>(setting.dynamicCast(tAttributeString::classID)))
    text.assign(string->coercedValue.data(), string->coercedValue.size());
  else
    appendValue(text, setting.id, numberHeld(setting));
  raiseNotSimulatedAs(status, unit, line, setting.id, text, instead);
}

// Compares nothing itself: the caller has found the two reversed. The minimum is reported as the
// refused value of its attribute, and the maximum under an item of its own, so a range of 5 to -5
// shows both numbers.
void raiseReversedRange(tStatus2& status, const char* unit, uInt32 line, int32 minimumAttribute,
                        float64 minimum, float64 maximum) {
  if (!nQOMDBG100::statusTakes(status.code(), kRangeReversed)) return;
  nQOMDBG100::tStatus2Description description;
  describeRefusal(description, minimumAttribute, minimum);
  describeNumber(description, kReportMaximumGiven, maximum);
  status.raise(kRangeReversed, "qoulvfu", unit, line, &description);
}

// The value goes in as a bare number, with no attribute and hence no constant's name beside it.
void raiseForScale(tStatus2& status, int32 code, const char* unit, uInt32 line,
                   const tCaseInsensitiveBasicString& scale, float64 value) {
  if (!nQOMDBG100::statusTakes(status.code(), code)) return;
  nQOMDBG100::tStatus2Description description;
  describeText(description, kReportScaleName, scale);
  describeNumber(description, 24, value);
  status.raise(code, "qoulvfu", unit, line, &description);
}

// The numbers are joined into one text under one item: 1 and 2.5 give "1, 2.5".
void raiseForScaleProperty(tStatus2& status, int32 code, const char* unit, uInt32 line,
                           const tCaseInsensitiveBasicString& scale, int32 attribute,
                           std::span<const float64> given) {
  if (!nQOMDBG100::statusTakes(status.code(), code)) return;
  nQOMDBG100::tStatus2Description description;
  describeText(description, kReportScaleName, scale);
  describe(description, kReportProperty, nQOMDBG100::tPropertyIDReportable(attribute));
  nQOULVS100::tPlainWideString text;
  for (size_t at = 0; at < given.size(); ++at) {
    if (at) appendAscii(text, ", ");
    nQOULVS100::tPlainWideString number = numberText(given[at]);
    text.append(number.data(), number.size());
  }
  // Without numbers the item is left out, so that the report does not show an empty value.
  if (!given.empty()) describeWide(description, kReportValueGiven, text);
  status.raise(code, "qoulvfu", unit, line, &description);
}

void raiseTaskStarted(tStatus2& status, const char* unit, uInt32 line, const char* operation,
                      bool done) {
  if (!nQOMDBG100::statusTakes(status.code(), kTaskRunning)) return;
  nQOMDBG100::tStatus2Description description;
  nQOULVS100::tPlainWideString text;
  appendAscii(text, operation);
  describeWide(description, kReportOperation, text);
  // The same text serves both items; without the clearing, the state would be appended to the
  // operation's name.
  text.clear();
  appendAscii(text, done ? "done, not running: its finite run has ended, and it stays started "
                           "until it is stopped"
                         : "running");
  describeWide(description, kReportTaskState, text);
  status.raise(kTaskRunning, "qoulvfu", unit, line, &description);
}

// Both counts are 32-bit, which a float64 holds exactly and 15 digits print in full: the greatest
// reads "4294967295", without an exponent.
void raiseReadPastEnd(tStatus2& status, const char* unit, uInt32 line, uInt32 asked, uInt32 left) {
  if (!nQOMDBG100::statusTakes(status.code(), kReadPastEnd)) return;
  nQOMDBG100::tStatus2Description description;
  describeNumber(description, kReportSamplesPerChannelGiven, asked);
  describeNumber(description, kReportSamplesLeft, left);
  status.raise(kReadPastEnd, "qoulvfu", unit, line, &description);
}

namespace {

// A name under `nameItem`, and under `listItem` the list, or the name, that `list` makes, when it
// could be made: the name that no one of a list has, or the holder of an output and the output.
template <class List>
void raiseNotAmong(tStatus2& status, int32 code, const char* unit, uInt32 line, int32 nameItem,
                   const tCaseInsensitiveBasicString& name, int32 listItem, List list) {
  // `list` is called only after this question, so that no names are collected for a report that
  // will not be raised.
  if (!nQOMDBG100::statusTakes(status.code(), code)) return;
  nQOMDBG100::tStatus2Description description;
  describeText(description, nameItem, name);
  tCaseInsensitiveBasicString names;
  // When `list` returns false, the report keeps the name alone, and the code is raised all the
  // same.
  if (list(names)) describeText(description, listItem, names);
  status.raise(code, "qoulvfu", unit, line, &description);
}

}  // namespace

void raiseNoSuchChannel(tStatus2& status, const char* unit, uInt32 line,
                        const tCaseInsensitiveBasicString& name, tChannelKind kind) {
  raiseNotAmong(
      status, kPhysicalChannelNotFound, unit, line, kReportChannelName, name, kReportChannelsOfKind,
      [&](tCaseInsensitiveBasicString& names) { return channelNamesOfKind(kind, names); });
}

// The watchdog task takes the place of the name, and the one output that of the list. An output
// whose name cannot be made still raises the code, with the task's name.
void raiseOutputHeld(tStatus2& status, const char* unit, uInt32 line,
                     const tCaseInsensitiveBasicString& watchdogTask,
                     const tPhysicalChannel& output) {
  raiseNotAmong(status, kOutputHeldByWatchdog, unit, line, kReportWatchdogTask, watchdogTask,
                kReportChannelName,
                [&](tCaseInsensitiveBasicString& name) { return outputLineName(output, name); });
}

// Attribute 0 in describeRefusal leaves out the property item: the argument's name takes its place
// in the report.
void raiseForArgument(tStatus2& status, int32 code, const char* unit, uInt32 line,
                      const char* argument, float64 value) {
  if (!nQOMDBG100::statusTakes(status.code(), code)) return;
  nQOMDBG100::tStatus2Description description;
  nQOULVS100::tPlainWideString text;
  appendAscii(text, argument);
  describeWide(description, kReportArgument, text);
  describeRefusal(description, 0, value);
  status.raise(code, "qoulvfu", unit, line, &description);
}

// Unlike describeAccepted, this takes the constants' names from the caller, as an argument has no
// attribute to look them up by. The values {1, "A"} and {2, "B"} give "1 (A), 2 (B)".
void raiseNoneOf(tStatus2& status, int32 code, const char* unit, uInt32 line, int32 value,
                 std::span<const tNamedValue> accepted) {
  if (!nQOMDBG100::statusTakes(status.code(), code)) return;
  nQOMDBG100::tStatus2Description description;
  describeRefusal(description, 0, value);
  nQOULVS100::tPlainWideString text;
  for (size_t at = 0; at < accepted.size(); ++at) {
    if (at) appendAscii(text, ", ");
    nQOULVS100::tPlainWideString number = numberText(accepted[at].value);
    text.append(number.data(), number.size());
    appendAscii(text, " (");
    appendAscii(text, accepted[at].name);
    text.append(u')');
  }
  describeWide(description, kReportAcceptedValues, text);
  status.raise(code, "qoulvfu", unit, line, &description);
}

void raiseForName(tStatus2& status, int32 code, const char* unit, uInt32 line,
                  const tCaseInsensitiveBasicString& name) {
  raiseForNameItem(status, code, unit, line, 0, name);
}

// `device` is for use only after true. The failure is raised from here under the unit "devices",
// so callers need only return on false and must not raise it again.
bool findNamedDevice(const tCaseInsensitiveBasicString& name, uInt32& device, tStatus2& status) {
  if (findDevice(name, device)) return true;
  raiseForNameItem(status, kDeviceNotFound, "devices", __LINE__, kReportDeviceName, name);
  return false;
}

void raiseForNameItem(tStatus2& status, int32 code, const char* unit, uInt32 line, int32 item,
                      const tCaseInsensitiveBasicString& name) {
  if (!nQOMDBG100::statusTakes(status.code(), code)) return;
  nQOMDBG100::tStatus2Description description;
  describeText(description, item, name);
  status.raise(code, "qoulvfu", unit, line, &description);
}

// Called after the error is raised, by code that knows the name when the raiser did not. A name
// already under the item stays, so an outer caller cannot replace the one given closer to the
// failure. A status without an error or without a report is left alone.
void addNameToReport(tStatus2& status, int32 item, const tCaseInsensitiveBasicString& name) {
  const nQOMDBG100::tStatus2Description* held = status.description();
  if (!status.isError() || !held || held->find(item)) return;
  nQOMDBG100::tStatus2Description description;
  // The held report can only be read, so a copy gets the new item and then replaces it. The copy's
  // own status tells whether all the earlier items came along; if not, the copy is dropped and the
  // first report stays whole.
  tStatus2 copied;
  description.copyFrom(*held, copied);
  describeText(description, item, name);
  if (!copied.isError()) status.setDescription(description);
}

void nameChannelInReport(tStatus2& status, const tCaseInsensitiveBasicString& channel) {
  addNameToReport(status, kReportChannelName, channel);
}

// `device` must be one that has a name: the length is found by walking to the terminating null.
void nameDeviceInReport(tStatus2& status, uInt32 device) {
  const char16_t* name = deviceNameOf(device);
  addNameToReport(status, kReportDeviceName,
                  tCaseInsensitiveBasicString(name, std::char_traits<char16_t>::length(name)));
}

// With no event name, the signal is looked up under attribute 0 and shown as its number, followed
// by its constant if one is found.
void raiseEventNotProduced(tStatus2& status, const char* unit, uInt32 line, const char* event,
                           int32 signal) {
  if (!nQOMDBG100::statusTakes(status.code(), kEventDoesNotFitTask)) return;
  nQOMDBG100::tStatus2Description description;
  nQOULVS100::tPlainWideString text;
  if (event)
    appendAscii(text, event);
  else
    appendValue(text, 0, signal);
  describeWide(description, kReportEvent, text);
  status.raise(kEventDoesNotFitTask, "qoulvfu", unit, line, &description);
}

}  // namespace nQOMSAI100
