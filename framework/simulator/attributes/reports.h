// Raising the simulator's codes, with the report items that tell which value was refused
// (reports.cpp).
#pragma once

#include <span>

#include "attributestore.h"
#include "qo/time.h"

namespace nQOMSAI100 {

using nQOMSEL200::tSSTimeAbsolute;

void raiseCode(tStatus2& status, int32 code, const char* unit, uInt32 line);
void raiseForAttribute(tStatus2& status, int32 code, const char* unit, uInt32 line, int32 attribute,
                       float64 value);
void raiseForName(tStatus2& status, int32 code, const char* unit, uInt32 line,
                  const tCaseInsensitiveBasicString& name);
// A value outside what the devices accept: the range from minimum to maximum (above the minimum
// alone when `above`, and `special` besides when it is a number), or the `count` values of
// `list`; `volts`, when finite, is what a value of a custom scale maps to, the range being in
// volts then.
struct tRefusedValue {
  int32 attribute;
  float64 value;
  float64 minimum, maximum;
  float64 volts = NAN;
  const int32* list = nullptr;
  uInt32 count = 0;
  bool above = false;
  float64 special = NAN;
};
void raiseOutsideRange(tStatus2& status, const char* unit, uInt32 line,
                       const tRefusedValue& refused);
// Refuses a value that is none of `accepted` with kValueNotAccepted, giving the list.
void requireOneOf(tStatus2& status, const char* unit, uInt32 line, int32 attribute, int32 value,
                  std::span<const int32> accepted);
// A range whose minimum is not below its maximum: kRangeReversed.
void raiseReversedRange(tStatus2& status, const char* unit, uInt32 line, int32 minimumAttribute,
                        float64 minimum, float64 maximum);
// A value kept but not simulated: kNotSimulated, with what to use in its place; the value of a
// setting is reported as it holds it, a text or a time as such.
void raiseNotSimulated(tStatus2& status, const char* unit, uInt32 line, int32 attribute,
                       float64 value, const char* instead);
void raiseNotSimulated(tStatus2& status, const char* unit, uInt32 line, tAttributeBase& setting,
                       const char* instead);
// A transfer in a format that the channels do not move: kDataFormatNotSupported, with the
// transfers that move them as what to use instead.
void raiseOtherFormat(tStatus2& status, const char* unit, uInt32 line, const char* instead);
// "2026-12-29 11:45:00.000 UTC": an absolute time as a caller reads it.
nQOULVS100::tPlainWideString utcText(const tSSTimeAbsolute& time);
// A number in the fewest of 15 or 17 digits that read back as the same number.
nQOULVS100::tPlainWideString numberText(float64 value);
// The same with the name under report item `item`.
void raiseForNameItem(tStatus2& status, int32 code, const char* unit, uInt32 line, int32 item,
                      const tCaseInsensitiveBasicString& name);
// Adds the name under report item `item` to the report of an error that has one and names none
// under it yet; nameChannelInReport names the channel (item 0), nameDeviceInReport the device.
void addNameToReport(tStatus2& status, int32 item, const tCaseInsensitiveBasicString& name);
void nameChannelInReport(tStatus2& status, const tCaseInsensitiveBasicString& channel);
void nameDeviceInReport(tStatus2& status, uInt32 device);
// An event that the task cannot produce: kEventDoesNotFitTask naming it, by `event`, or when that
// is null by the signal's value and constant.
void raiseEventNotProduced(tStatus2& status, const char* unit, uInt32 line, const char* event,
                           int32 signal);
void raiseForScale(tStatus2& status, int32 code, const char* unit, uInt32 line,
                   const tCaseInsensitiveBasicString& scale, float64 value);
// A property of the named scale refused: the scale, the attribute and the `count` numbers given
// (none for a Get).
void raiseForScaleProperty(tStatus2& status, int32 code, const char* unit, uInt32 line,
                           const tCaseInsensitiveBasicString& scale, int32 attribute,
                           std::span<const float64> given);
// A started task refuses `operation` (kTaskRunning): it runs, or, `done`, its finite run has
// ended and it has not been stopped.
void raiseTaskStarted(tStatus2& status, const char* unit, uInt32 line, const char* operation,
                      bool done);
// A read of `asked` samples per channel of a finite acquisition that had `left`.
void raiseReadPastEnd(tStatus2& status, const char* unit, uInt32 line, uInt32 asked, uInt32 left);
// No device channel of `kind` has the name (kPhysicalChannelNotFound): the name, and the
// channels of that kind.
void raiseNoSuchChannel(tStatus2& status, const char* unit, uInt32 line,
                        const tCaseInsensitiveBasicString& name, tChannelKind kind);
// An output that an expired watchdog holds (kOutputHeldByWatchdog): the watchdog task's name, and
// the output's.
void raiseOutputHeld(tStatus2& status, const char* unit, uInt32 line,
                     const tCaseInsensitiveBasicString& watchdogTask,
                     const tPhysicalChannel& output);
// An argument's value refused: the argument by its name, and the value.
void raiseForArgument(tStatus2& status, int32 code, const char* unit, uInt32 line,
                      const char* argument, float64 value);
// A value that is none of the `accepted` ones, which the report lists by their constants' names.
struct tNamedValue {
  int32 value;
  const char* name;
};
void raiseNoneOf(tStatus2& status, int32 code, const char* unit, uInt32 line, int32 value,
                 std::span<const tNamedValue> accepted);
// The device that `name` names; false, with kDeviceNotFound naming it, when there is none.
bool findNamedDevice(const tCaseInsensitiveBasicString& name, uInt32& device, tStatus2& status);

// The items that reports are made of, each kept as far as memory allows: an item that cannot be
// kept leaves the code to tell what went wrong.
void describe(nQOMDBG100::tStatus2Description& description, int32 id,
              const nQOMDBG100::iVariantReportable& value);
void describeText(nQOMDBG100::tStatus2Description& description, int32 id,
                  const tCaseInsensitiveBasicString& name);
void describeWide(nQOMDBG100::tStatus2Description& description, int32 id,
                  const nQOULVS100::tPlainWideString& text);
void describeNumber(nQOMDBG100::tStatus2Description& description, int32 id, float64 value);
void appendAscii(nQOULVS100::tPlainWideString& text, const char* ascii);

}  // namespace nQOMSAI100
