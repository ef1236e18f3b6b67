// The shared calibration operations of the plug-in modules and of the ruggedised devices, which
// the per-model entry points call with their model's calibration function; the Lumo models'
// operations; the setups with bodies of their own; and the calibration temperatures. Everywhere
// the caller gives a range as minimum, maximum, while the trace and the framework take the
// maximum first.
#include "calibration.h"

namespace nQOZKA100 {
namespace {

constexpr const char kHSeriesAdjust[] = "UlvixHSeriesAdjustPhysicalChannels";
constexpr const char kHSeriesOffsetAdjust[] = "UlvixHSeriesOffsetAdjustPhysicalChannels";
constexpr int32 kCalFunctionModE03 = 16175;

// The operations of plain points, an adjustment and a setup code differ in names alone.
template <class T>
int32 pointsOnly(const char* traceName, const char* operation, int32 calFunction, uInt32 calHandle,
                 T points[], uInt32 bufferSize) {
  tCallFrame call(traceName, tracedHandle(calHandle), tracedCalFunction(calFunction),
                  tracedBufferSize(bufferSize));
  return finishPoints(call, calHandle, operation, {calFunction}, points, bufferSize);
}

template <class T>
int32 channelsAndValue(const char* traceName, const char* operation, int32 calFunction,
                       uInt32 calHandle, const char* channelsName, const char channels[], T value,
                       int32 code) {
  tCallFrame call(traceName, tracedHandle(calHandle), tracedCalFunction(calFunction),
                  tracedText(channelsName, channels), traced("value", value, code));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation, {calFunction, texts.filtered(channels), value});
}

}  // namespace

int32 hseriesPointsF64(int32 calFunction, uInt32 calHandle, float64 points[], uInt32 bufferSize) {
  return pointsOnly("UlvixHSeriesGetAdjustmentPointsF64", "MAPIHSeriesGetAdjustmentPointsF64",
                    calFunction, calHandle, points, bufferSize);
}

int32 hseriesPointsI32(int32 calFunction, uInt32 calHandle, int32 points[], uInt32 bufferSize) {
  return pointsOnly("UlvixHSeriesGetAdjustmentPointsI32", "MAPIHSeriesGetAdjustmentPointsI32",
                    calFunction, calHandle, points, bufferSize);
}

int32 tersaPointsF64(int32 calFunction, uInt32 calHandle, float64 points[], uInt32 bufferSize) {
  return pointsOnly("TersaGetAdjustmentPointsF64", "MAPITersaGetAdjustmentPointsF64", calFunction,
                    calHandle, points, bufferSize);
}

int32 hseriesPointsWithCoupling(int32 calFunction, uInt32 calHandle, int32 coupling,
                                float64 points[], uInt32 bufferSize) {
  tCallFrame call("UlvixHSeriesGetAdjustmentPointsF64WithCoupling", tracedHandle(calHandle),
                  tracedCalFunction(calFunction), tracedCoupling("coupling", coupling),
                  tracedBufferSize(bufferSize));
  return finishPoints(call, calHandle, "MAPIHSeriesGetAdjustmentPointsF64WithCoupling",
                      {calFunction, coupling}, points, bufferSize);
}

int32 hseriesPointsWithRange(int32 calFunction, uInt32 calHandle, float64 rangeMin,
                             float64 rangeMax, float64 points[], uInt32 bufferSize) {
  tCallFrame call("UlvixHSeriesGetAdjustmentPointsF64WithRange", tracedHandle(calHandle),
                  tracedCalFunction(calFunction), tracedNumber("rangeMax", rangeMax),
                  tracedNumber("rangeMin", rangeMin), tracedBufferSize(bufferSize));
  return finishPoints(call, calHandle, "MAPIHSeriesGetAdjustmentPointsF64WithRange",
                      {calFunction, rangeMax, rangeMin}, points, bufferSize);
}

int32 hseriesPointsWithChannels(int32 calFunction, uInt32 calHandle, const char channels[],
                                float64 points[], uInt32 bufferSize) {
  tCallFrame call("UlvixHSeriesGetAdjustmentPointsF64WithPhysicalChannels", tracedHandle(calHandle),
                  tracedCalFunction(calFunction), tracedText("channels", channels),
                  tracedBufferSize(bufferSize));
  tCalTexts texts(call.status());
  return finishPoints(call, calHandle, "MAPIHSeriesGetAdjustmentPointsF64WithPhysicalChannels",
                      {calFunction, texts.filtered(channels)}, points, bufferSize);
}

int32 hseriesAdjust(int32 calFunction, uInt32 calHandle, const char channels[], float64 value) {
  return channelsAndValue(kHSeriesAdjust, "MAPIHSeriesAdjustPhysicalChannels", calFunction,
                          calHandle, "channels", channels, value, kTraceFloat64);
}

int32 hseriesWriteSetupCode(int32 calFunction, uInt32 calHandle, const char channels[],
                            int32 value) {
  return channelsAndValue("UlvixHSeriesWriteSetupCodeToPhysicalChannels",
                          "MAPIHSeriesWriteSetupCodeToPhysicalChannels", calFunction, calHandle,
                          "channels", channels, value, kTraceInt32);
}

int32 hseriesWriteSetupCodeF64(int32 calFunction, uInt32 calHandle, const char channels[],
                               float64 value) {
  return channelsAndValue("UlvixHSeriesWriteSetupCodeToPhysicalChannelsF64",
                          "MAPIHSeriesCalSetupF64", calFunction, calHandle, "channels", channels,
                          value, kTraceFloat64);
}

int32 tersaAdjust(int32 calFunction, uInt32 calHandle, const char channelNames[], float64 value) {
  return channelsAndValue("TersaAdjustPhysicalChannels", "MAPITersaAdjustPhysicalChannels",
                          calFunction, calHandle, "channelNames", channelNames, value,
                          kTraceFloat64);
}

// The framework takes the coupling before the value.
int32 hseriesAdjustWithCoupling(int32 calFunction, uInt32 calHandle, const char channels[],
                                float64 value, int32 coupling) {
  tCallFrame call("UlvixHSeriesAdjustPhysicalChannelsF64WithCoupling", tracedHandle(calHandle),
                  tracedCalFunction(calFunction), tracedText("channels", channels),
                  tracedNumber("value", value), tracedCoupling("coupling", coupling));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPIHSeriesAdjustPhysicalChannelsF64WithCoupling",
                    {calFunction, texts.filtered(channels), coupling, value});
}

int32 hseriesAdjustWithTerminalConfig(int32 calFunction, uInt32 calHandle, const char channels[],
                                      int32 usageType, float64 value) {
  tCallFrame call(kHSeriesAdjust, tracedHandle(calHandle), tracedCalFunction(calFunction),
                  tracedText("channels", channels), tracedUsageType("usageType", usageType),
                  tracedNumber("value", value));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPIHSeriesAdjustPhysicalChannelsWithTerminalConfig",
                    {calFunction, texts.filtered(channels), usageType, value});
}

int32 hseriesAdjustWithRange(int32 calFunction, uInt32 calHandle, const char channels[],
                             float64 rangeMin, float64 rangeMax, float64 value) {
  tCallFrame call("UlvixHSeriesAdjustPhysicalChannelsWithRange", tracedHandle(calHandle),
                  tracedCalFunction(calFunction), tracedText("channels", channels),
                  tracedNumber("rangeMax", rangeMax), tracedNumber("rangeMin", rangeMin),
                  tracedNumber("value", value));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPIHSeriesAdjustPhysicalChannelsWithRange",
                    {calFunction, texts.filtered(channels), rangeMax, rangeMin, value});
}

int32 hseriesOffsetAdjust(int32 calFunction, uInt32 calHandle, const char channels[]) {
  tCallFrame call(kHSeriesOffsetAdjust, tracedHandle(calHandle), tracedCalFunction(calFunction),
                  tracedText("channels", channels));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPIHSeriesOffsetAdjustPhysicalChannels",
                    {calFunction, texts.filtered(channels)});
}

int32 hseriesOffsetAdjustWithRange(int32 calFunction, uInt32 calHandle, const char channels[],
                                   float64 rangeMin, float64 rangeMax) {
  tCallFrame call(kHSeriesOffsetAdjust, tracedHandle(calHandle), tracedCalFunction(calFunction),
                  tracedText("channels", channels), tracedNumber("rangeMax", rangeMax),
                  tracedNumber("rangeMin", rangeMin));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPIHSeriesOffsetAdjustPhysicalChannelsWithRange",
                    {calFunction, texts.filtered(channels), rangeMax, rangeMin});
}

int32 tersaRangeSetup(int32 calFunction, uInt32 calHandle, float64 rangeMin, float64 rangeMax) {
  tCallFrame call("TersaCalRangeSetup", tracedHandle(calHandle), tracedCalFunction(calFunction),
                  tracedNumber("rangeMax", rangeMax), tracedNumber("rangeMin", rangeMin));
  return finishStep(call, calHandle, "MAPITersaCalRangeSetup", {calFunction, rangeMax, rangeMin});
}

int32 tersaBridgeSetup(int32 calFunction, uInt32 calHandle, const char channelNames[],
                       int32 bridgeConfiguration, float64 excitationValue) {
  tCallFrame call("TersaCalBridgeSetup", tracedHandle(calHandle), tracedCalFunction(calFunction),
                  tracedText("channelNames", channelNames),
                  tracedBridgeConfiguration("bridgeConfiguration", bridgeConfiguration),
                  tracedNumber("excitationValue", excitationValue));
  tCalTexts texts(call.status());
  return finishStep(
      call, calHandle, "MAPITersaCalBridgeSetup",
      {calFunction, texts.filtered(channelNames), bridgeConfiguration, excitationValue});
}

// The framework writes the three results; none of them may be NULL.
int32 tersaAdjustWithErrorReporting(int32 calFunction, uInt32 calHandle, float64 value,
                                    float64* actualReading, float64* asFoundGainError,
                                    float64* asFoundOffsetError) {
  tCallFrame call(
      "TersaAdjustWithErrorReporting", tracedHandle(calHandle), tracedCalFunction(calFunction),
      tracedNumber("value", value),
      tTraced("actualReading", &actualReading, pointerSize, pointerSize, kTraceFloat64),
      tTraced("asFoundGainError", &asFoundGainError, pointerSize, pointerSize, kTraceFloat64),
      tTraced("asFoundOffsetError", &asFoundOffsetError, pointerSize, pointerSize, kTraceFloat64));
  if (!actualReading || !asFoundGainError || !asFoundOffsetError) {
    raise(call.status(), kNullOutputPointer);
    return call.finish();
  }
  tCalOutcome outcome;
  tCalArgument arguments[] = {calFunction, value};
  nQOMSAI100::MAPICalibrationStep(calHandle, "MAPITersaAdjustWithErrorReporting", arguments, 2,
                                  &outcome, call.status());
  if (!call.failed()) {
    *actualReading = outcome.reading;
    *asFoundGainError = outcome.gainError;
    *asFoundOffsetError = outcome.offsetError;
  }
  return call.finish();
}

int32 lumoAdjust(const char* function, const char* operation, uInt32 calHandle,
                 float64 referenceVoltage) {
  tCallFrame call(function, tracedHandle(calHandle),
                  tracedNumber("referenceVoltage", referenceVoltage));
  return finishStep(call, calHandle, operation, {referenceVoltage});
}

int32 lumoRangeSetup(const char* function, const char* operation, uInt32 calHandle,
                     const char channel[], float64 rangeMin, float64 rangeMax) {
  tCallFrame call(function, tracedHandle(calHandle), tracedText("channel", channel),
                  tracedNumber("rangeMax", rangeMax), tracedNumber("rangeMin", rangeMin));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, operation, {texts.filtered(channel), rangeMax, rangeMin});
}

int32 lumoPointsF64(const char* function, const char* operation, uInt32 calHandle, float64 points[],
                    uInt32 bufferSize) {
  tCallFrame call(function, tracedHandle(calHandle), tracedBufferSize(bufferSize));
  return finishPoints(call, calHandle, operation, {}, points, bufferSize);
}

namespace {

int32 setCalTemp(const char* function, const char* operation, uInt32 calHandle,
                 float64 temperature) {
  tCallFrame call(function, tracedHandle(calHandle), tracedNumber("temperature", temperature));
  nQOMSAI100::MAPISetCalTemp(calHandle, operation, temperature, call.status());
  return call.finish();
}

// The ModE03's steps by power calibration type, traced with its fixed calibration function.
tTraced tracedModE03() {
  static constexpr char text[] = "CalFunctionModE03";
  return tTraced("calFunction", text, 1, sizeof text - 1, kTraceText);
}

int32 modE03Step(const char* function, const char* operation, uInt32 calHandle,
                 const char channelNames[], const char* valueName, float64 value,
                 int32 powerCalibrationType) {
  tCallFrame call(function, tracedHandle(calHandle), tracedModE03(),
                  tracedText("channelNames", channelNames), tracedNumber(valueName, value),
                  tracedPowerCalibrationType("powerCalibrationType", powerCalibrationType));
  tCalTexts texts(call.status());
  return finishStep(
      call, calHandle, operation,
      {kCalFunctionModE03, texts.filtered(channelNames), value, powerCalibrationType});
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixSetupModC17Cal(uInt32 calHandle, const char channelNames[], float64 rangeMin,
                                     float64 rangeMax, int32 usageType) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channelNames", channelNames),
                  tracedNumber("rangeMin", rangeMin), tracedNumber("rangeMax", rangeMax),
                  tracedUsageType("usageType", usageType));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPIModC17Setup",
                    {texts.filtered(channelNames), rangeMax, rangeMin, usageType});
}

int32 ULVIX_CALL UlvixSetupModC18Cal(uInt32 calHandle, const char channelNames[], float64 rangeMin,
                                     float64 rangeMax, int32 usageType, int32 bridgeConfig) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channelNames", channelNames),
                  tracedNumber("rangeMin", rangeMin), tracedNumber("rangeMax", rangeMax),
                  tracedUsageType("usageType", usageType),
                  tracedEnum("\"bridgeConfig\"", Ulvix_Attr_AIBridgeCfg, bridgeConfig));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPIModC18Setup",
                    {texts.filtered(channelNames), rangeMax, rangeMin, usageType, bridgeConfig});
}

int32 ULVIX_CALL UlvixGetModE03CalAdjustPoints(uInt32 calHandle, int32 powerCalibrationType,
                                               float64 adjustmentPoints[], uInt32 bufferSize) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedModE03(),
                  tracedPowerCalibrationType("powerCalibrationType", powerCalibrationType),
                  tracedBufferSize(bufferSize));
  return finishPoints(call, calHandle, "MAPIPravoGetAdjustmentPointsF64WithCalType",
                      {kCalFunctionModE03, powerCalibrationType}, adjustmentPoints, bufferSize);
}

int32 ULVIX_CALL UlvixSetupModE03Cal(uInt32 calHandle, const char channelNames[],
                                     float64 adjustmentPoint, int32 powerCalibrationType) {
  return modE03Step(__func__, "MAPIPravoCalSetupF64WithCalType", calHandle, channelNames,
                    "adjustmentPoint", adjustmentPoint, powerCalibrationType);
}

int32 ULVIX_CALL UlvixAdjustModE03Cal(uInt32 calHandle, const char channelNames[],
                                      float64 referenceValue, int32 powerCalibrationType) {
  return modE03Step(__func__, "MAPIPravoAdjustPhysicalChannelsWithCalType", calHandle, channelNames,
                    "referenceValue", referenceValue, powerCalibrationType);
}

int32 ULVIX_CALL UlvixHSeriesSetCalTemp(uInt32 calHandle, float64 temperature) {
  return setCalTemp(__func__, "MAPIHSeriesSetCalTemp", calHandle, temperature);
}
int32 ULVIX_CALL UlvixTersaSetCalTemp(uInt32 calHandle, float64 temperature) {
  return setCalTemp(__func__, "MAPITersaSetCalTemp", calHandle, temperature);
}
int32 ULVIX_CALL UlvixVeskSetCalTemp(uInt32 calHandle, float64 temperature) {
  return setCalTemp(__func__, "MAPIVeskSetCalTemp", calHandle, temperature);
}
