// The Lumo and dynamic-signal models whose functions have shapes of their own, and the Lumo
// calibration accessory. Usage types are traced by name, output types with the attribute that
// names their values.
#include "calibration.h"

namespace nQOZKA100 {
namespace {

tTraced tracedOutputType(const int32& outputType) {
  return tracedEnum("\"outputType\"", Ulvix_Attr_AOOutputType, outputType);
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixSetupModB9xCal(uInt32 calHandle, const char channel[],
                                     float64 excitationVoltage) {
  return channelStep(__func__, "MAPILumoModB9xCalSetup", calHandle, "channel", channel,
                     "excitationVoltage", excitationVoltage);
}

int32 ULVIX_CALL UlvixAdjustModB9xCal(uInt32 calHandle, float64 referenceVoltage,
                                      float64 referenceExcitation, int32 shuntLocation) {
  tCallFrame call(__func__, tracedHandle(calHandle),
                  tracedNumber("referenceVoltage", referenceVoltage),
                  tracedNumber("referenceExcitation", referenceExcitation),
                  traced("shuntLocation", shuntLocation, kTraceInt32));
  return finishStep(call, calHandle, "MAPILumoModB9xCalAdjust",
                    {referenceVoltage, referenceExcitation, shuntLocation});
}

int32 ULVIX_CALL UlvixSetupModB13Cal(uInt32 calHandle, const char channel[], int32 usageType,
                                     float64 rangeMax, float64 rangeMin,
                                     float64 excitationVoltage) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channel", channel),
                  tracedUsageType("usageType", usageType), tracedNumber("rangeMax", rangeMax),
                  tracedNumber("rangeMin", rangeMin),
                  tracedNumber("excitationVoltage", excitationVoltage));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPILumoModB13CalSetup",
                    {texts.filtered(channel), usageType, rangeMax, rangeMin, excitationVoltage});
}

int32 ULVIX_CALL UlvixSetupModB12Cal(uInt32 calHandle, const char channel[], int32 outputType,
                                     float64 outputValue) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channel", channel),
                  tracedOutputType(outputType), tracedNumber("outputValue", outputValue));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "MAPILumoModB12CalSetup",
                    {texts.filtered(channel), outputType, outputValue});
}

int32 ULVIX_CALL UlvixAdjustModB12Cal(uInt32 calHandle, const char channel[], float64 refVal) {
  return channelStep(__func__, "MAPILumoModB12CalAdjust", calHandle, "channel", channel, "refVal",
                     refVal);
}

int32 ULVIX_CALL UlvixGetModB12CalAdjustPoints(uInt32 calHandle, int32 outputType,
                                               float64 adjustmentPoints[], uInt32 bufferSize) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedOutputType(outputType),
                  tracedBufferSize(bufferSize));
  return finishPoints(call, calHandle, "MAPILumoModB12GetAdjustmentPointsF64", {outputType},
                      adjustmentPoints, bufferSize);
}

int32 ULVIX_CALL UlvixAdjustModB14Cal(uInt32 calHandle, const char channel[],
                                      float64 referenceVoltage) {
  return channelStep(__func__, "MAPILumoModB14CalAdjust", calHandle, "channel", channel,
                     "referenceVoltage", referenceVoltage);
}

// Both argument tests run and the first error stays; then the framework is not called.
int32 ULVIX_CALL UlvixAdjustModB15Cal(uInt32 calHandle, const char channel[],
                                      const float64 refValues[], int32 numRefValues) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channel", channel),
                  tTraced("refValues", &refValues, pointerSize, pointerSize, kTraceFloat64Array),
                  traced("numRefValues", numRefValues, kTraceInt32));
  if (!refValues && numRefValues != 0) {
    tGenericStatusDescription description;
    description.addLong(kReportArgumentPosition, 3);
    raiseWithDescription(call.status(), kArrayNull, description);
  }
  if (numRefValues < 0) {
    tGenericStatusDescription description;
    description.addLong(kReportValueRefused, numRefValues);
    raiseWithDescription(call.status(), kReferenceCountNegative, description);
  }
  tCalTexts texts(call.status());
  const tCaseInsensitiveBasicString& channelText = texts.filtered(channel);
  nQOULVS100::tVector<float64> values;
  if (!call.failed() && refValues && !values.assign(refValues, static_cast<size_t>(numRefValues)))
    raise(call.status(), kOutOfMemory);
  if (call.failed()) return call.finish();
  return finishStep(call, calHandle, "MAPILumoModB15CalAdjust", {channelText, values});
}

int32 ULVIX_CALL UlvixGetModB16AdjustPoints(uInt32 calHandle, int32 usageType, float64 gain,
                                            float64 adjustmentPoints[], uInt32 bufferSize) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedUsageType("usageType", usageType),
                  tracedNumber("gain", gain), tracedBufferSize(bufferSize));
  return finishPoints(call, calHandle, "getVeskModB16CalAdjustmentPoints", {usageType, gain},
                      adjustmentPoints, bufferSize);
}

int32 ULVIX_CALL UlvixSetupModB16Cal(uInt32 calHandle, const char channelNames[], int32 usageType,
                                     float64 gain, float64 outputVoltage) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channelNames", channelNames),
                  tracedUsageType("usageType", usageType), tracedNumber("gain", gain),
                  tracedNumber("outputVoltage", outputVoltage));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "setupVeskModB16Cal",
                    {texts.filtered(channelNames), usageType, gain, outputVoltage});
}

int32 ULVIX_CALL UlvixAdjustModB16Cal(uInt32 calHandle, const char channelNames[],
                                      float64 referenceVoltage) {
  return channelStep(__func__, "adjustVeskModB16Cal", calHandle, "channelNames", channelNames,
                     "referenceVoltage", referenceVoltage);
}

int32 ULVIX_CALL UlvixSetupModB17Cal(uInt32 calHandle, const char channelNames[], int32 usageType) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channelNames", channelNames),
                  tracedUsageType("usageType", usageType));
  tCalTexts texts(call.status());
  return finishStep(call, calHandle, "setupVeskModB17Cal",
                    {texts.filtered(channelNames), usageType});
}

// ---- The calibration accessory ---------------------------------------------------------------

int32 ULVIX_CALL UlvixConnectLumoCalAccChans(uInt32 calHandle, const char channelNames[],
                                             const char connection[]) {
  tCallFrame call(__func__, tracedHandle(calHandle), tracedText("channelNames", channelNames),
                  tracedText("connection", connection));
  tCalTexts texts(call.status());
  const tCaseInsensitiveBasicString& channels = texts.filtered(channelNames);
  nQOMSAI100::MAPILumoConnectCalAccChannels(calHandle, channels, texts.filtered(connection),
                                            call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDisconnectLumoCalAccChans(uInt32 calHandle) {
  tCallFrame call(__func__, tracedHandle(calHandle));
  return finishStep(call, calHandle, "MAPILumoDisconnectCalAccChannels", {});
}

int32 ULVIX_CALL UlvixGetPossibleLumoCalAccConnections(const char deviceName[],
                                                       const char channelNames[],
                                                       char connections[],
                                                       uInt32 connectionsBufferSize) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName),
                  tracedText("channelNames", channelNames),
                  tracedPointer("connections", connections, kTraceTextBuffer),
                  traced("connectionsBufferSize", connectionsBufferSize, kTraceUInt32));
  tCalTexts texts(call.status());
  const tCaseInsensitiveBasicString& device = texts.filtered(deviceName);
  tNameVector list;
  nQOMSAI100::MAPILumoGetPossibleCalAccConnections(device, texts.filtered(channelNames), list,
                                                   call.status());
  bool sizeQuery = false;
  uInt32 size = call.failed() ? 0
                              : copyStringVectorToBuffer(list, connections, connectionsBufferSize,
                                                         sizeQuery, call.status());
  if (sizeQuery && !call.failed()) return static_cast<int32>(size);
  char* written = call.failed() ? nullptr : connections;
  return call.finish(tracedTextOutput("connections", written, connectionsBufferSize));
}

int32 ULVIX_CALL UlvixSetLumoCalAccBridgeOutput(uInt32 calHandle, float64 voltsPerVolt) {
  return numberStep(__func__, "MAPILumoSetCalAccBridgeOutput", calHandle, "voltsPerVolt",
                    voltsPerVolt);
}
