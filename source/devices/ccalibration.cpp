// Self-calibration, the opening and closing of external calibrations, the device services around
// them, and the calibration steps of the series, dynamic-signal and Lumo devices. The algorithms,
// the constants and the bookkeeping of open calibrations are the framework's.
#include "calibration.h"
#include "platform/export.h"
#include "qo/names.h"
#include "tSSTimeAbsolute.h"

namespace nQOZKA100 {

// Converts into a slot of texts_ and then strips the white space in that same slot, so the result
// is a reference that holds as long as this tCalTexts does. Both steps report through the one
// status. The caller's own text is left alone, and the trace gets it with its white space.
const tCaseInsensitiveBasicString& tCalTexts::filtered(const char* text) {
  tCaseInsensitiveBasicString& wide = convert(text);
  nQOMSAI100::filterWhiteSpaceW(wide, status_);
  return wide;
}

const tCaseInsensitiveBasicString& tCalTexts::converted(const char* text) {
  return convert(text);
}

// Each call takes a new slot, so a reference returned earlier stays good while later texts are
// converted. used_ only grows and is not compared with kMaximum, so a function may ask for at most
// three texts; UlvixChangeExtCalPassword uses all three. A function that needs a fourth must raise
// kMaximum first.
tCaseInsensitiveBasicString& tCalTexts::convert(const char* text) {
  tCaseInsensitiveBasicString& wide = texts_[used_++];
  wide.reserve(15);
  // Comes before the conversion so that a failed reservation is already in the status when
  // utf8ToWideString receives it.
  checkAllocation(wide, status_);
  utf8ToWideString(text, wide, status_);
  return wide;
}

// The shared end of most steps here. The operation text tells the framework what to do, and the
// arguments travel as a pointer and a count, so their order and types are a contract that the
// compiler does not check. There is no test of call.failed() first: an error from converting a
// text is already in call.status(), which the framework is given. The list's array lives until
// this call returns, which covers the framework's use of the pointer.
int32 finishStep(tCallFrame& call, uInt32 calHandle, const char* operation,
                 std::initializer_list<tCalArgument> arguments, tCalOutcome* outcome) {
  nQOMSAI100::MAPICalibrationStep(calHandle, operation, arguments.begin(),
                                  static_cast<uInt32>(arguments.size()), outcome, call.status());
  return call.finish();
}

// The function name is a parameter because __func__ in here would put this helper, not the
// exported function, into the trace. valueName serves the trace alone; the framework sees just the
// number.
int32 numberStep(const char* function, const char* operation, uInt32 calHandle,
                 const char* valueName, float64 value) {
  tCallFrame call(function, tracedHandle(calHandle), tracedNumber(valueName, value));
  return finishStep(call, calHandle, operation, {value});
}

int32 channelStep(const char* function, const char* operation, uInt32 calHandle,
                  const char* channelName, const char channel[], const char* valueName,
                  float64 value) {
  tCallFrame call(function, tracedHandle(calHandle), tracedText(channelName, channel),
                  tracedNumber(valueName, value));
  // Declared after the frame because it holds a reference to the frame's status; being destroyed
  // in reverse order, it is gone before the frame. It also keeps the converted channel alive until
  // the step has returned.
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation, {texts.filtered(channel), value});
}

void timeToOutputs(const nQOMSEL200::tSSTimeAbsolute& time, uInt32* const (&fields)[5],
                   tStatus2& status) {
  // Starts at zero so that the outputs get defined values even if the conversion below fills in
  // nothing.
  int32 local[5] = {};
  bool converted = timeToLocalCalendar(&local[0], &local[1], &local[2], &local[3], &local[4], time);
  // The position alone ties a value to its output, so the order must match in local, in the
  // conversion's arguments and in the caller's list. With fields[1] NULL, local[1] is dropped and
  // local[2] still goes to fields[2].
  for (int at = 0; at < 5; ++at)
    if (fields[at]) *fields[at] = static_cast<uInt32>(local[at]);
  // Raised after the writes, so a caller that gets this error finds zeros in its outputs and not
  // its old values.
  if (!converted) raise(status, kValueInvalid);
}

namespace {

// The device-keyed getters of a calibration time.
using tTimeGetter = void (*)(const tCaseInsensitiveBasicString&, nQOMSEL200::tSSTimeAbsolute*,
                             tStatus2&);

// Takes the pointer by reference so that tracedPointer sees the caller's own parameter, not a copy
// that would end when this function returns.
tTraced tracedField(const char* name, uInt32* const& field) {
  return tracedPointer(name, field, kTraceUInt32Output);
}

// The whole body of both date getters, which differ just in the getter and in the name they are
// traced under. The getter yields one absolute time, and timeToOutputs splits it into the five
// local calendar fields.
int32 lastDateAndTime(const char* function, tTimeGetter getter, const char deviceName[],
                      uInt32* year, uInt32* month, uInt32* day, uInt32* hour, uInt32* minute) {
  tCallFrame call(function, tracedText("deviceName", deviceName), tracedField("year", year),
                  tracedField("month", month), tracedField("day", day), tracedField("hour", hour),
                  tracedField("minute", minute));
  tCalTexts texts(call.status());
  nQOMSEL200::tSSTimeAbsolute time{};
  getter(texts.filtered(deviceName), &time, call.status());
  // If the text conversion or the getter failed, the outputs keep what the caller had in them.
  // This differs from a time the calendar cannot show, where the step runs and writes zeros. The
  // braces must hold exactly five pointers in the order year, month, day, hour, minute.
  if (!call.failed()) timeToOutputs(time, {year, month, day, hour, minute}, call.status());
  // Must follow timeToOutputs, since these records are meant to show the values after the call.
  return call.finish(
      tracedOutput("*year", year, kTraceUInt32), tracedOutput("*month", month, kTraceUInt32),
      tracedOutput("*day", day, kTraceUInt32), tracedOutput("*hour", hour, kTraceUInt32),
      tracedOutput("*minute", minute, kTraceUInt32));
}

// The adjustments of a channel text, a gain and an input value, told apart by the model's
// calibration function.
int32 channelGainAdjust(const char* function, int32 calFunction, uInt32 calHandle,
                        const char channelNames[], float64 gain, float64 inputVal) {
  // calFunction is left out of the trace, so the three callers can be told apart there just by the
  // function name they pass in.
  tCallFrame call(function, tracedHandle(calHandle), tracedText("channelNames", channelNames),
                  tracedNumber("gain", gain), tracedNumber("inputVal", inputVal));
  tCalTexts texts(call.status());
  // The models share this operation text, so the calibration function at the end of the list is
  // what distinguishes them. For UlvixAdjustModB03Cal the list is the channel text, the gain, the
  // input value and 12569.
  return finishStep(call, calHandle, "aiChanGainCalAdjust",
                    {texts.filtered(channelNames), gain, inputVal, calFunction});
}

// The calibration function of the ModB04, which the framework's gain adjustment of the ModB02
// and ModB03 serves as well.
constexpr int32 kCalFunctionModB02 = 12568, kCalFunctionModB03 = 12569, kCalFunctionModB04 = 12570;

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

// ---- Self-calibration and external calibration -------------------------------------------------

int32 ULVIX_CALL UlvixSelfCal(const char deviceName[]) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName));
  tCalTexts texts(call.status());
  nQOMSAI100::MAPISelfCalibrate(texts.filtered(deviceName), call.status());
  return call.finish();
}

// A NULL calHandle is refused before anything is converted: the framework writes through it.
int32 ULVIX_CALL UlvixInitExtCal(const char deviceName[], const char password[],
                                 uInt32* calHandle) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName),
                  tracedPassword("password", password),
                  tracedPointer("calHandle", calHandle, kTraceUInt32Output));
  if (!calHandle) {
    raise(call.status(), kNullOutputPointer);
    return call.finish(tracedOutput("*calHandle", calHandle, kTraceUInt32));
  }
  tCalTexts texts(call.status());
  // Converted in a statement of its own because C++ does not fix the order in which a call's
  // arguments are evaluated. With both conversions inside the call, the password could be
  // converted first, and which of two bad texts is reported first would be left to chance.
  const tCaseInsensitiveBasicString& device = texts.filtered(deviceName);
  nQOMSAI100::MAPIInitExtCal(device, texts.filtered(password), calHandle, call.status());
  return call.finish(tracedOutput("*calHandle", calHandle, kTraceUInt32));
}

// Neither the handle nor the action is tested here; both go on as given, and the framework's
// status is the result.
int32 ULVIX_CALL UlvixCloseExtCal(uInt32 calHandle, int32 action) {
  tCallFrame call(__func__, tracedHandle(calHandle), traced("action", action, kTraceInt32));
  nQOMSAI100::MAPICloseExtCal1620(calHandle, action, 0, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixRestoreLastExtCalConst(const char deviceName[]) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName));
  tCalTexts texts(call.status());
  nQOMSAI100::MAPIRestoreLastExternCalConst(texts.filtered(deviceName), call.status());
  return call.finish();
}

// Both passwords lose their white space, so "a b" and "ab" set the same password, and either
// spelling is accepted later by UlvixInitExtCal, which filters in the same way. The first two
// texts are converted in separate statements to fix the order, as in that function.
int32 ULVIX_CALL UlvixChangeExtCalPassword(const char deviceName[], const char password[],
                                           const char newPassword[]) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName),
                  tracedPassword("password", password), tracedPassword("newPassword", newPassword));
  tCalTexts texts(call.status());
  const tCaseInsensitiveBasicString& device = texts.filtered(deviceName);
  const tCaseInsensitiveBasicString& old = texts.filtered(password);
  nQOMSAI100::MAPIChangeExtCalPassword(device, old, texts.filtered(newPassword), call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDeviceSupportsCal(const char deviceName[], bool32* calSupported) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName),
                  tracedPointer("calSupported", calSupported, kTraceBool32Output));
  // Refused before any conversion, so a NULL output is reported even if the device name is bad
  // too, and the framework is not asked.
  if (!calSupported) {
    raise(call.status(), kNullOutputPointer);
    return call.finish(tracedOutput("*calSupported", calSupported, kTraceBool32));
  }
  tCalTexts texts(call.status());
  // Starts at 0 because the output is written whether or not the query failed; a query that fails
  // without setting it reads as not supported. The comparison reduces the answer to 0 or 1, so a 2
  // from the framework reaches the caller as 1.
  uInt32 supported = 0;
  nQOMSAI100::MAPIGetCalSupported(texts.filtered(deviceName), supported, call.status());
  *calSupported = supported != 0;
  return call.finish(tracedOutput("*calSupported", calSupported, kTraceBool32));
}

// Each of the five outputs may be NULL: timeToOutputs skips it and no error is raised, unlike the
// single outputs of UlvixInitExtCal and UlvixDeviceSupportsCal.
int32 ULVIX_CALL UlvixGetSelfCalLastDateAndTime(const char deviceName[], uInt32* year,
                                                uInt32* month, uInt32* day, uInt32* hour,
                                                uInt32* minute) {
  return lastDateAndTime(__func__, nQOMSAI100::get1862, deviceName, year, month, day, hour, minute);
}

int32 ULVIX_CALL UlvixGetExtCalLastDateAndTime(const char deviceName[], uInt32* year, uInt32* month,
                                               uInt32* day, uInt32* hour, uInt32* minute) {
  return lastDateAndTime(__func__, nQOMSAI100::get1865, deviceName, year, month, day, hour, minute);
}

// ---- Series, dynamic-signal and module adjustments -----------------------------------------

int32 ULVIX_CALL UlvixJSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage) {
  return numberStep(__func__, "MAPIJSeriesCalAdjust", calHandle, "referenceVoltage",
                    referenceVoltage);
}
// Sends the same operation as UlvixJSeriesCalAdjust, so the two differ in nothing but the name in
// the trace. A change to that operation's arguments affects both.
int32 ULVIX_CALL UlvixSCBaseboardCalAdjust(uInt32 calHandle, float64 referenceVoltage) {
  return numberStep(__func__, "MAPIJSeriesCalAdjust", calHandle, "referenceVoltage",
                    referenceVoltage);
}
int32 ULVIX_CALL UlvixQSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage) {
  return numberStep(__func__, "MAPIQSeriesCalAdjust", calHandle, "referenceVoltage",
                    referenceVoltage);
}
// A call through one of these three names runs the Q-series body, where __func__ is fixed, so the
// trace shows UlvixQSeriesCalAdjust whichever name the program used.
PLATFORM_SECOND_NAME(UlvixAdjustModC04Cal, UlvixQSeriesCalAdjust);
PLATFORM_SECOND_NAME(UlvixAdjustModC05Cal, UlvixQSeriesCalAdjust);
PLATFORM_SECOND_NAME(UlvixAdjustModE01Cal, UlvixQSeriesCalAdjust);
int32 ULVIX_CALL UlvixVSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage) {
  return numberStep(__func__, "MAPIVSeriesCalAdjust", calHandle, "referenceVoltage",
                    referenceVoltage);
}
int32 ULVIX_CALL UlvixYSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage) {
  return numberStep(__func__, "MAPIYSeriesCalAdjust", calHandle, "referenceVoltage",
                    referenceVoltage);
}
int32 ULVIX_CALL UlvixZSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage) {
  return numberStep(__func__, "MAPIZSeriesCalAdjust", calHandle, "referenceVoltage",
                    referenceVoltage);
}
// numberStep does not care that this number is a frequency; the operation text decides how the
// framework takes it.
int32 ULVIX_CALL UlvixAdjustTqcTimebaseCal(uInt32 calHandle, float64 referenceFrequency) {
  return numberStep(__func__, "MAPITqcCalTimebaseAdjust", calHandle, "referenceFrequency",
                    referenceFrequency);
}
int32 ULVIX_CALL UlvixAdjustVeskTimebaseCal(uInt32 calHandle, float64 referenceFrequency) {
  return numberStep(__func__, "adjustVeskTimebaseCal", calHandle, "referenceFrequency",
                    referenceFrequency);
}

int32 ULVIX_CALL UlvixAdjustVeskAICal(uInt32 calHandle, float64 referenceVoltage) {
  tCallFrame call(__func__, tracedHandle(calHandle),
                  tracedNumber("referenceVoltage", referenceVoltage));
  // The leading 0u fills the place of inputsShorted, so this equals UlvixAdjustVeskAICalEx with a
  // zero flag. The suffix matters: a plain 0 would be a signed value and might not make the same
  // kind of argument.
  return finishStep(call, calHandle, "adjustVeskAICal", {0u, referenceVoltage});
}

// The flag goes to the framework before the voltage, bit for bit.
int32 ULVIX_CALL UlvixAdjustVeskAICalEx(uInt32 calHandle, float64 referenceVoltage,
                                        bool32 inputsShorted) {
  tCallFrame call(__func__, tracedHandle(calHandle),
                  tracedNumber("referenceVoltage", referenceVoltage),
                  traced("inputsShorted", inputsShorted, kTraceBool32));
  return finishStep(call, calHandle, "adjustVeskAICal", {inputsShorted, referenceVoltage});
}

int32 ULVIX_CALL UlvixAdjustVeskAICalWithGainAndCoupling(uInt32 calHandle, int32 coupling,
                                                         float64 gain, float64 referenceVoltage) {
  // The name passed for the coupling contains quotation marks of its own, and the value is traced
  // through the attribute's enumeration, not through tracedCoupling and its table.
  tCallFrame call(__func__, tracedHandle(calHandle),
                  tracedEnum("\"coupling\"", Ulvix_Attr_AICoupling, coupling),
                  tracedNumber("gain", gain), tracedNumber("referenceVoltage", referenceVoltage));
  // The same operation text as the two functions above, but with three arguments, where they send
  // two. The coupling and gain take the place of the flag, and the reference voltage stays last in
  // all three.
  return finishStep(call, calHandle, "adjustVeskAICal", {coupling, gain, referenceVoltage});
}

int32 ULVIX_CALL UlvixAdjustVeskAOCal(uInt32 calHandle, uInt32 channel, float64 requestedLowVoltage,
                                      float64 actualLowVoltage, float64 requestedHighVoltage,
                                      float64 actualHighVoltage, float64 gainSetting) {
  tCallFrame call(__func__, tracedHandle(calHandle), traced("channel", channel, kTraceUInt32),
                  tracedNumber("requestedLowVoltage", requestedLowVoltage),
                  tracedNumber("actualLowVoltage", actualLowVoltage),
                  tracedNumber("requestedHighVoltage", requestedHighVoltage),
                  tracedNumber("actualHighVoltage", actualHighVoltage),
                  tracedNumber("gainSetting", gainSetting));
  // Each requested voltage is followed by the actual one, the low pair before the high pair. These
  // are all float64, so a swapped pair would compile and be noticed only in the resulting
  // calibration. The channel is a number here, so no tCalTexts is needed.
  return finishStep(call, calHandle, "adjustVeskAOCal",
                    {channel, requestedLowVoltage, actualLowVoltage, requestedHighVoltage,
                     actualHighVoltage, gainSetting});
}

// A NULL expectedFrequency is refused: the framework would write through it.
int32 ULVIX_CALL UlvixSetupVeskAOTimebaseCal(uInt32 calHandle, float64* expectedFrequency) {
  tCallFrame call(__func__, tracedHandle(calHandle));
  if (!expectedFrequency) {
    raise(call.status(), kNullOutputPointer);
    return call.finish();
  }
  tCalOutcome outcome;
  // Calls the framework directly because finishStep would finish the call before the frequency
  // could be copied out and traced. The step takes no arguments, hence the null pointer and the
  // count of 0.
  nQOMSAI100::MAPICalibrationStep(calHandle, "setupVeskAOTimebaseCal", nullptr, 0, &outcome,
                                  call.status());
  // Written on success only, so after an error the caller's variable keeps its old value.
  // UlvixAdjustVeskAOTimebaseCal differs: it stores its answer after a failure as well.
  if (!call.failed()) *expectedFrequency = outcome.expectedFrequency;
  return call.finish(tracedOutput("*expectedFrequency", expectedFrequency, kTraceFloat64));
}

// The framework's answer reaches *calComplete unchanged, 0 when it gave none.
int32 ULVIX_CALL UlvixAdjustVeskAOTimebaseCal(uInt32 calHandle, float64 measuredFrequency,
                                              bool32* calComplete) {
  tCallFrame call(__func__, tracedHandle(calHandle),
                  tracedNumber("measuredFrequency", measuredFrequency));
  // A single named argument, passed by address with a count of 1, does the work of the list that
  // finishStep would take.
  tCalArgument argument(measuredFrequency);
  tCalOutcome outcome;
  nQOMSAI100::MAPICalibrationStep(calHandle, "adjustVeskAOTimebaseCal", &argument, 1, &outcome,
                                  call.status());
  // A NULL calComplete is no error here. It is tested after the step, so the adjustment has been
  // carried out by then and just the answer is dropped; the status is returned either way.
  if (!calComplete) return call.finish();
  *calComplete = outcome.complete;
  return call.finish(traced("*calComplete", *calComplete, kTraceBool32));
}

int32 ULVIX_CALL UlvixAdjustModB18Cal(uInt32 calHandle, const char channelName[], float64 gain,
                                      float64 offset) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channelName", channelName),
                  tracedNumber("gain", gain), tracedNumber("offset", offset));
  tCalTexts texts(call.status());
  // The filtered text goes first and then gain and offset in the order of the parameters.
  // channelStep carries one number after the channel, so this function needs a frame of its own.
  return finishStep(call, calHandle, "adjustVeskModB18Cal",
                    {texts.filtered(channelName), gain, offset});
}

int32 ULVIX_CALL UlvixAdjustModB01Cal(uInt32 calHandle, const char channelNames[],
                                      float64 lowPassFreq, bool32 trackHoldEnabled,
                                      float64 inputVal) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channelNames", channelNames),
                  tracedNumber("lowPassFreq", lowPassFreq),
                  traced("trackHoldEnabled", trackHoldEnabled, kTraceBool32),
                  tracedNumber("inputVal", inputVal));
  tCalTexts texts(call.status());
  // Reduces the flag to 0 or 1 before it is sent: a caller's 2 arrives as 1, though the trace
  // shows the 2. UlvixAdjustVeskAICalEx instead passes its flag on as it is.
  uInt32 trackHold = trackHoldEnabled ? 1 : 0;
  // The flag stands between the two numbers, in the order of the parameters; the trace lists them
  // in that order too.
  return finishStep(call, calHandle, "moduleModB01CalAdjust",
                    {texts.filtered(channelNames), lowPassFreq, trackHold, inputVal});
}

// The constant must belong to the same model as the function. A wrong one would compile and look
// right in the trace, which records the function's name but not the constant.
int32 ULVIX_CALL UlvixAdjustModB02Cal(uInt32 calHandle, const char channelNames[], float64 gain,
                                      float64 inputVal) {
  return channelGainAdjust(__func__, kCalFunctionModB02, calHandle, channelNames, gain, inputVal);
}
int32 ULVIX_CALL UlvixAdjustModB03Cal(uInt32 calHandle, const char channelNames[], float64 gain,
                                      float64 inputVal) {
  return channelGainAdjust(__func__, kCalFunctionModB03, calHandle, channelNames, gain, inputVal);
}
// Differs from the ModB02 and ModB03 functions by its constant, 12570, alone, so a change in
// channelGainAdjust reaches all three.
int32 ULVIX_CALL UlvixAdjustModB04Cal(uInt32 calHandle, const char channelNames[], float64 gain,
                                      float64 inputVal) {
  return channelGainAdjust(__func__, kCalFunctionModB04, calHandle, channelNames, gain, inputVal);
}
