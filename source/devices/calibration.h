// The calibration frame: what every calibration function keyed by a device or a calibration
// handle shares. Such a call takes no task lock and keeps an error as the thread's last error
// without a name. Its texts are converted and their white space removed (passwords too); a
// password is traced as a pointer only. The framework keeps every open calibration; the library
// keeps nothing between calls and never tests a handle itself.
#pragma once

#include <initializer_list>

#include "buffers.h"
#include "callframe.h"
#include "qo/calibrate.h"

namespace nQOZKA100 {

using nQOMSAI100::tCalArgument;
using nQOMSAI100::tCalOutcome;

// The converted texts of one call, which live until the call ends. Conversion failures stay in
// the status, and the framework then does nothing.
class tCalTexts {
 public:
  explicit tCalTexts(tStatus2& status) : status_(status) {}
  tCalTexts(const tCalTexts&) = delete;
  tCalTexts& operator=(const tCalTexts&) = delete;
  // The text with its white space removed.
  const tCaseInsensitiveBasicString& filtered(const char* text);
  // The text as it stands.
  const tCaseInsensitiveBasicString& converted(const char* text);

 private:
  tCaseInsensitiveBasicString& convert(const char* text);

  static constexpr int kMaximum = 3;  // the most texts that one call has
  tStatus2& status_;
  tCaseInsensitiveBasicString texts_[kMaximum];
  int used_ = 0;
};

inline tTraced tracedHandle(const uInt32& calHandle) {
  return traced("calHandle", calHandle, kTraceUInt32);
}
inline tTraced tracedBufferSize(const uInt32& bufferSize) {
  return traced("bufferSize", bufferSize, kTraceUInt32);
}
inline tTraced tracedNumber(const char* name, const float64& value) {
  return traced(name, value, kTraceFloat64);
}
// A password, whatever it holds, as the pointer alone.
inline tTraced tracedPassword(const char* name, const char* const& password) {
  return tTraced(name, &password, pointerSize, pointerSize, kTracePointer);
}
// Values traced as the texts that name them; a value without a text as the empty text. The
// texts point into constant tables, so the records may outlive the call that makes them.
tTraced tracedCalFunction(int32 calFunction);
tTraced tracedUsageType(const char* name, int32 usageType);
tTraced tracedCoupling(const char* name, int32 coupling);
tTraced tracedBridgeConfiguration(const char* name, int32 bridgeConfiguration);
tTraced tracedPowerCalibrationType(const char* name, int32 powerCalibrationType);

// Writes the local calendar fields of `time` into the outputs that are not NULL: year, month,
// day, hour, minute. A time that the calendar cannot show gives zeros and kValueInvalid.
void timeToOutputs(const nQOMSEL200::tSSTimeAbsolute& time, uInt32* const (&fields)[5],
                   tStatus2& status);

// One step of the open calibration `calHandle`; records "retval" and returns the status code.
int32 finishStep(tCallFrame& call, uInt32 calHandle, const char* operation,
                 std::initializer_list<tCalArgument> arguments, tCalOutcome* outcome = nullptr);

// A step of one number after the handle, and one of a channel text and one number, traced
// under the caller's name.
int32 numberStep(const char* function, const char* operation, uInt32 calHandle,
                 const char* valueName, float64 value);
int32 channelStep(const char* function, const char* operation, uInt32 calHandle,
                  const char* channelName, const char channel[], const char* valueName,
                  float64 value);

// The points of a step, copied to the caller's array. A size query returns the number of points
// and records no output.
template <class T>
int32 finishPoints(tCallFrame& call, uInt32 calHandle, const char* operation,
                   std::initializer_list<tCalArgument> arguments, T* points, uInt32 bufferSize) {
  nQOULVS100::tVector<T> values;
  if constexpr (std::is_same_v<T, int32>)
    nQOMSAI100::MAPICalibrationPointsI32(calHandle, operation, arguments.begin(),
                                         static_cast<uInt32>(arguments.size()), values,
                                         call.status());
  else
    nQOMSAI100::MAPICalibrationPointsF64(calHandle, operation, arguments.begin(),
                                         static_cast<uInt32>(arguments.size()), values,
                                         call.status());
  if (uInt32 count = copyVectorToArray(values, points, bufferSize, call.status()))
    return static_cast<int32>(count);
  constexpr int32 code = std::is_same_v<T, int32> ? kTraceInt32Array : kTraceFloat64Array;
  return call.finish(tracedArrayOutput("adjustmentPoints", points, bufferSize, code));
}

// The shared operations of the plug-in modules and ruggedised devices, each traced under its
// own name with the model's calibration function, and those of the Lumo models, traced under
// the caller's name. The per-model entry points are one call each of these.
int32 hseriesPointsF64(int32 calFunction, uInt32 calHandle, float64 points[], uInt32 bufferSize);
int32 hseriesPointsWithCoupling(int32 calFunction, uInt32 calHandle, int32 coupling,
                                float64 points[], uInt32 bufferSize);
int32 hseriesPointsWithRange(int32 calFunction, uInt32 calHandle, float64 rangeMin,
                             float64 rangeMax, float64 points[], uInt32 bufferSize);
int32 hseriesPointsWithChannels(int32 calFunction, uInt32 calHandle, const char channels[],
                                float64 points[], uInt32 bufferSize);
int32 hseriesPointsI32(int32 calFunction, uInt32 calHandle, int32 points[], uInt32 bufferSize);
int32 hseriesAdjust(int32 calFunction, uInt32 calHandle, const char channels[], float64 value);
int32 hseriesAdjustWithCoupling(int32 calFunction, uInt32 calHandle, const char channels[],
                                float64 value, int32 coupling);
int32 hseriesAdjustWithTerminalConfig(int32 calFunction, uInt32 calHandle, const char channels[],
                                      int32 usageType, float64 value);
int32 hseriesAdjustWithRange(int32 calFunction, uInt32 calHandle, const char channels[],
                             float64 rangeMin, float64 rangeMax, float64 value);
int32 hseriesOffsetAdjust(int32 calFunction, uInt32 calHandle, const char channels[]);
int32 hseriesOffsetAdjustWithRange(int32 calFunction, uInt32 calHandle, const char channels[],
                                   float64 rangeMin, float64 rangeMax);
int32 hseriesWriteSetupCode(int32 calFunction, uInt32 calHandle, const char channels[],
                            int32 value);
int32 hseriesWriteSetupCodeF64(int32 calFunction, uInt32 calHandle, const char channels[],
                               float64 value);
int32 tersaRangeSetup(int32 calFunction, uInt32 calHandle, float64 rangeMin, float64 rangeMax);
int32 tersaBridgeSetup(int32 calFunction, uInt32 calHandle, const char channelNames[],
                       int32 bridgeConfiguration, float64 excitationValue);
int32 tersaPointsF64(int32 calFunction, uInt32 calHandle, float64 points[], uInt32 bufferSize);
int32 tersaAdjust(int32 calFunction, uInt32 calHandle, const char channelNames[], float64 value);
int32 tersaAdjustWithErrorReporting(int32 calFunction, uInt32 calHandle, float64 value,
                                    float64* actualReading, float64* asFoundGainError,
                                    float64* asFoundOffsetError);
int32 lumoAdjust(const char* function, const char* operation, uInt32 calHandle,
                 float64 referenceVoltage);
int32 lumoRangeSetup(const char* function, const char* operation, uInt32 calHandle,
                     const char channel[], float64 rangeMin, float64 rangeMax);
int32 lumoPointsF64(const char* function, const char* operation, uInt32 calHandle, float64 points[],
                    uInt32 bufferSize);

// The signal-conditioning modules: bodies traced under the caller's name, which pass the
// model's calibration function last and never trace it.
int32 kondiChannelStep(const char* function, const char* operation, int32 calFunction,
                       const char* valueName, uInt32 calHandle, const char channelName[],
                       float64 value);
int32 kondiFixedGainSetup(const char* function, const char* operation, int32 calFunction,
                          uInt32 calHandle, const char channelName[], float64 gain);
int32 kondiAdjust(const char* function, const char* operation, int32 calFunction,
                  const char* referenceName, uInt32 calHandle, float64 reference,
                  float64 measOutput);
int32 kondiRangeSetup(const char* function, const char* operation, int32 calFunction,
                      uInt32 calHandle, const char channelName[], int32 range, uInt32 dacValue);
int32 kondiRangeAdjust(const char* function, const char* operation, int32 calFunction,
                       uInt32 calHandle, float64 measOutput);
int32 kondiExcitationSetup(const char* function, const char* operation, int32 calFunction,
                           uInt32 calHandle, const char channelName[], float64 excitationVoltage,
                           float64 excitationFreq);
int32 kondiSourceAdjust(const char* function, const char* operation, int32 calFunction,
                        uInt32 calHandle, float64 refVoltage, float64 measOutput,
                        int32 inputCalSource);

}  // namespace nQOZKA100
