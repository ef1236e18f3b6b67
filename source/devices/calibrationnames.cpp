// The texts by which the trace names calibration functions, usage types, couplings, bridge
// configurations and power calibration types. A value without a text is traced as the empty text.
#include "calibration.h"

namespace nQOZKA100 {
namespace {

// The rows come from the included list, so the bound is deduced and tracedByName picks it up as N;
// a row added there needs no change here. The array has static storage, so a record can keep a
// pointer to a row's text after the call that made it.
constexpr tTraceName calFunctions[] = {
#include "calibration_functions.inc"
};

constexpr tTraceName usageTypes[] = {
    {10134, "UsageTypeAICurrent"},
    {10136, "UsageTypeAICurrentCustomWithExcitation"},
    {10181, "UsageTypeAIFrequencyVoltage"},
    {10257, "UsageTypeAIPeriodVoltage"},
    {10278, "UsageTypeAIResistance"},
    {10300, "UsageTypeAIStrainStrainGage"},
    {10301, "UsageTypeAITemperatureRTD"},
    {10302, "UsageTypeAITemperatureThermistor"},
    {10303, "UsageTypeAITemperatureThermocouple"},
    {10311, "UsageTypeAITemperatureBuiltInSensor"},
    {10322, "UsageTypeAIVoltage"},
    {10323, "UsageTypeAIVoltageCustomWithExcitation"},
    {10350, "UsageTypeAIVoltageACRMS"},
    {10351, "UsageTypeAICurrentACRMS"},
    {10352, "UsageTypeAIPositionLinearLVDT"},
    {10353, "UsageTypeAIPositionAngularRVDT"},
    {10354, "UsageTypeAISoundPressureMicrophone"},
    {10355, "UsageTypeAIAccelerationAccelerometerVoltageInput"},
    {10356, "UsageTypeAIAccelerationAccelerometerCurrentInput"},
    {10357, "UsageTypeAIDiodeTest"},
    {12531, "UsageTypeAITeds"},
    {14835, "UsageTypeAIPositionEddyCurrentProxProbe"},
    {15895, "UsageTypeAIForceIEPESensor"},
    {15899, "UsageTypeAIForceBridge"},
    {15902, "UsageTypeAIPressureBridge"},
    {15905, "UsageTypeAITorqueBridge"},
    {15966, "UsageTypeAIVelocityIEPESensor"},
    {16104, "UsageTypeAIAccelerationCharge"},
    {16105, "UsageTypeAICharge"},
    {16106, "UsageTypeAIAcceleration4WireDCVoltage"},
};

// Only the trace uses these texts. The framework gets the coupling as a number, so a value that
// has no row here still reaches the calibration step unchanged.
constexpr tTraceName couplings[] = {
    {10045, "CouplingAC"},
    {10050, "CouplingDC"},
    {10066, "CouplingGND"},
    {10067, "CouplingHFReject"},
    {10075, "CouplingLFReject"},
    {10229, "CouplingNoiseReject"},
    {10477, "CouplingACPlusHFReject"},
};

constexpr tTraceName bridgeConfigurations[] = {
    {10182, "FullBridge"},
    {10187, "HalfBridge"},
    {16163, "QuarterBridge120OhmCompletionResistor"},
    {16164, "QuarterBridge350OhmCompletionResistor"},
};

constexpr tTraceName powerCalibrationTypes[] = {
    {15100, "RemoteVoltage"},
    {15101, "LocalVoltage"},
    {15102, "Current"},
};

// Walks the whole table without stopping at a match, so if a value stood in two rows the later
// row's text would win. Taking the table by reference keeps its length N and lets the one body
// serve tables of different sizes. With couplings, 10050 gives "CouplingDC" with length 10, while
// 10051 matches no row and gives length 0.
template <size_t N>
tTraced tracedByName(const char* name, int32 value, const tTraceName (&names)[N]) {
  // Starting from a literal and not from a null pointer keeps strlen below valid when no row
  // matches, and the literal outlives the record as the table texts do.
  const char* text = "";
  for (const tTraceName& known : names)
    if (known.value == value) text = known.name;
  // The length leaves out the terminating zero: "FullBridge" is recorded with 10, not 11.
  return tTraced(name, text, 1, static_cast<uInt32>(std::strlen(text)), kTraceText);
}

}  // namespace

// The record's name is fixed here, while the other four lookups take it from their caller, whose
// parameter may be called something else.
tTraced tracedCalFunction(int32 calFunction) {
  return tracedByName("calFunction", calFunction, calFunctions);
}
tTraced tracedUsageType(const char* name, int32 usageType) {
  return tracedByName(name, usageType, usageTypes);
}
tTraced tracedCoupling(const char* name, int32 coupling) {
  return tracedByName(name, coupling, couplings);
}
tTraced tracedBridgeConfiguration(const char* name, int32 bridgeConfiguration) {
  return tracedByName(name, bridgeConfiguration, bridgeConfigurations);
}
tTraced tracedPowerCalibrationType(const char* name, int32 powerCalibrationType) {
  return tracedByName(name, powerCalibrationType, powerCalibrationTypes);
}

}  // namespace nQOZKA100
