// The signal-conditioning modules' setup and adjust functions: each is traced under its own name
// and hands the framework its arguments, then its model's calibration function, which the trace
// never shows. The per-model functions are one call each of these bodies.
#include "calibration.h"

namespace nQOZKA100 {
namespace {

// The source texts of the excitation adjustment, by the caller's value; any other value gives
// the empty text.
constexpr const char* kCalSources[] = {"Loopback0", "Loopback180", "Ground"};

}  // namespace

int32 kondiChannelStep(const char* function, const char* operation, int32 calFunction,
                       const char* valueName, uInt32 calHandle, const char channelName[],
                       float64 value) {
  tCallFrame call(function, tracedHandle(calHandle), tracedText("channelName", channelName),
                  tracedNumber(valueName, value));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation, {texts.filtered(channelName), value, calFunction});
}

int32 kondiFixedGainSetup(const char* function, const char* operation, int32 calFunction,
                          uInt32 calHandle, const char channelName[], float64 gain) {
  tCallFrame call(function, tracedHandle(calHandle), tracedText("channelName", channelName));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation, {texts.filtered(channelName), gain, calFunction});
}

int32 kondiAdjust(const char* function, const char* operation, int32 calFunction,
                  const char* referenceName, uInt32 calHandle, float64 reference,
                  float64 measOutput) {
  tCallFrame call(function, tracedHandle(calHandle), tracedNumber(referenceName, reference),
                  tracedNumber("measOutput", measOutput));
  return finishStep(call, calHandle, operation, {reference, measOutput, calFunction});
}

int32 kondiRangeSetup(const char* function, const char* operation, int32 calFunction,
                      uInt32 calHandle, const char channelName[], int32 range, uInt32 dacValue) {
  tCallFrame call(function, tracedHandle(calHandle), tracedText("channelName", channelName),
                  traced("range", range, kTraceInt32), traced("dacValue", dacValue, kTraceUInt32));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation,
                    {texts.filtered(channelName), range, dacValue, calFunction});
}

int32 kondiRangeAdjust(const char* function, const char* operation, int32 calFunction,
                       uInt32 calHandle, float64 measOutput) {
  tCallFrame call(function, tracedHandle(calHandle), tracedNumber("measOutput", measOutput));
  return finishStep(call, calHandle, operation, {measOutput, calFunction});
}

int32 kondiExcitationSetup(const char* function, const char* operation, int32 calFunction,
                           uInt32 calHandle, const char channelName[], float64 excitationVoltage,
                           float64 excitationFreq) {
  tCallFrame call(function, tracedHandle(calHandle), tracedText("channelName", channelName),
                  tracedNumber("excitationVoltage", excitationVoltage),
                  tracedNumber("excitationFreq", excitationFreq));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation,
                    {texts.filtered(channelName), excitationVoltage, excitationFreq, calFunction});
}

// The source reaches the framework as its text, converted without white space filtering.
int32 kondiSourceAdjust(const char* function, const char* operation, int32 calFunction,
                        uInt32 calHandle, float64 refVoltage, float64 measOutput,
                        int32 inputCalSource) {
  tCallFrame call(function, tracedHandle(calHandle), tracedNumber("refVoltage", refVoltage),
                  tracedNumber("measOutput", measOutput),
                  traced("inputCalSource", inputCalSource, kTraceInt32));
  bool known = inputCalSource >= 0 && inputCalSource < static_cast<int32>(std::size(kCalSources));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation,
                    {refVoltage, measOutput,
                     texts.converted(known ? kCalSources[inputCalSource] : ""), calFunction});
}

}  // namespace nQOZKA100
