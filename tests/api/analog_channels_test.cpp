// The analog channel kinds other than voltage, and the power reads, through the shared library.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// A channel attribute of the task's only channel, read through its getter.
struct tReadBack {
  const char* attribute;
  std::function<int32(TaskHandle, std::vector<float64>&)> get;
  std::vector<float64> expected;
};

template <class T>
tReadBack readBack(const char* attribute, int32(ULVIX_CALL* get)(TaskHandle, const char[], T*),
                   float64 expected) {
  return {attribute,
          [get](TaskHandle task, std::vector<float64>& values) {
            T value{};
            int32 code = get(task, "", &value);
            values = {static_cast<float64>(value)};
            return code;
          },
          {expected}};
}

tReadBack readBackArray(const char* attribute,
                        int32(ULVIX_CALL* get)(TaskHandle, const char[], float64[], uInt32),
                        std::vector<float64> expected) {
  return {attribute,
          [get](TaskHandle task, std::vector<float64>& values) {
            values.assign(16, 0);
            int32 code = get(task, "", values.data(), 16);
            values.resize(get(task, "", nullptr, 0));
            return code;
          },
          expected};
}

#define READ_BACK(name, value) readBack(#name, UlvixGet##name, value)
#define READ_ARRAY(name, ...) readBackArray(#name, UlvixGet##name, {__VA_ARGS__})

struct tKindCase {
  const char* kind;
  std::function<int32(TaskHandle)> create;
  std::vector<tReadBack> readBacks;
};

// Every kind, with a value of its own for each argument, so that an argument passed in the wrong
// place reads back wrong.
const std::vector<tKindCase>& kindCases() {
  static const std::vector<tKindCase> cases = {
    {"AICurrentChan",
     [](TaskHandle task) {
       return UlvixCreateAICurrentChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_Amps, Ulvix_Val_ExternalShunt, 0.75, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AICurrentUnits, Ulvix_Val_Amps),
      READ_BACK(AICurrentShuntLoc, Ulvix_Val_ExternalShunt),
      READ_BACK(AICurrentShuntResistance, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Current)}},
    {"AIVoltageRMSChan",
     [](TaskHandle task) {
       return UlvixCreateAIVoltageRMSChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -5, 5, Ulvix_Val_Volts, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -5),
      READ_BACK(AIMax, 5),
      READ_BACK(AIVoltageACRMSUnits, Ulvix_Val_Volts),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_VoltageRMS)}},
    {"AICurrentRMSChan",
     [](TaskHandle task) {
       return UlvixCreateAICurrentRMSChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_Amps, Ulvix_Val_ExternalShunt, 0.75, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AICurrentACRMSUnits, Ulvix_Val_Amps),
      READ_BACK(AICurrentShuntLoc, Ulvix_Val_ExternalShunt),
      READ_BACK(AICurrentShuntResistance, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_CurrentRMS)}},
    {"AIThrmcplChan",
     [](TaskHandle task) {
       return UlvixCreateAIThrmcplChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_Thermocouple_E, Ulvix_Val_ChannelCJC, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIThrmcplType, Ulvix_Val_Thermocouple_E),
      READ_BACK(AIThrmcplCJCSrc, Ulvix_Val_ChannelCJC),
      READ_BACK(AIThrmcplCJCVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Thermocouple)}},
    {"AIRTDChan",
     [](TaskHandle task) {
       return UlvixCreateAIRTDChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_RTD_Custom, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75, 1);
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIRTDType, Ulvix_Val_RTD_Custom),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIRTDR0, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_RTD)}},
    {"AIThrmstrChanIex",
     [](TaskHandle task) {
       return UlvixCreateAIThrmstrChanIex(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75, 1, 1.25, 1.5);
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIThrmstrA, 1),
      READ_BACK(AIThrmstrB, 1.25),
      READ_BACK(AIThrmstrC, 1.5),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Thermistor)}},
    {"AIThrmstrChanVex",
     [](TaskHandle task) {
       return UlvixCreateAIThrmstrChanVex(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75, 1, 1.25, 1.5, 1.75);
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIThrmstrA, 1),
      READ_BACK(AIThrmstrB, 1.25),
      READ_BACK(AIThrmstrC, 1.5),
      READ_BACK(AIThrmstrR1, 1.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Thermistor)}},
    {"AIFreqVoltageChan",
     [](TaskHandle task) {
       return UlvixCreateAIFreqVoltageChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Hertz, 0.75, 1, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIFreqUnits, Ulvix_Val_Hertz),
      READ_BACK(AIFreqThreshVoltage, 0.75),
      READ_BACK(AIFreqHyst, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_FrequencyFromVoltage)}},
    {"AIResistanceChan",
     [](TaskHandle task) {
       return UlvixCreateAIResistanceChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Ohms, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIResistanceUnits, Ulvix_Val_Ohms),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Resistance)}},
    {"AIStrainGageChan",
     [](TaskHandle task) {
       return UlvixCreateAIStrainGageChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Strain, Ulvix_Val_StrainQuarterBridge2, Ulvix_Val_NoExcitation, 0.75, 1, 1.25, 1.5, 1.75, 2, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIStrainUnits, Ulvix_Val_Strain),
      READ_BACK(AIStrainGageCfg, Ulvix_Val_StrainQuarterBridge2),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIStrainGageGageFactor, 1),
      READ_BACK(AIBridgeInitialVoltage, 1.25),
      READ_BACK(AIBridgeNomResistance, 1.5),
      READ_BACK(AIStrainGagePoissonRatio, 1.75),
      READ_BACK(AILeadWireResistance, 2),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Strain)}},
    {"AIRosetteStrainGageChan",
     [](TaskHandle task) {
       const int32 measurements[] = {Ulvix_Val_PrincipalStrainAngle};
       return UlvixCreateAIRosetteStrainGageChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_RosetteTee, 0.75, measurements, 1, Ulvix_Val_StrainQuarterBridge2, Ulvix_Val_NoExcitation, 1, 1.25, 1.5, 1.75, 2);
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIRosetteStrainGageRosetteType, Ulvix_Val_RosetteTee),
      READ_BACK(AIRosetteStrainGageOrientation, 0.75),
      READ_BACK(AIRosetteStrainGageRosetteMeasType, Ulvix_Val_PrincipalStrainAngle),
      READ_BACK(AIStrainGageCfg, Ulvix_Val_StrainQuarterBridge2),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIStrainGageGageFactor, 1.25),
      READ_BACK(AIBridgeNomResistance, 1.5),
      READ_BACK(AIStrainGagePoissonRatio, 1.75),
      READ_BACK(AILeadWireResistance, 2),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_RosetteStrain)}},
    {"AIForceBridgeTwoPointLinChan",
     [](TaskHandle task) {
       return UlvixCreateAIForceBridgeTwoPointLinChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Newtons, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, 1.25, 1.5, Ulvix_Val_VoltsPerVolt, 1.75, 2, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIForceUnits, Ulvix_Val_Newtons),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_BACK(AIBridgeTwoPointLinFirstElectricalVal, 1.25),
      READ_BACK(AIBridgeTwoPointLinSecondElectricalVal, 1.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_BACK(AIBridgeTwoPointLinFirstPhysicalVal, 1.75),
      READ_BACK(AIBridgeTwoPointLinSecondPhysicalVal, 2),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_TwoPointLinearScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_ForceBridge)}},
    {"AIForceBridgeTableChan",
     [](TaskHandle task) {
       const float64 electricalValues[] = {1.5, 2.5, 3.5};
       const float64 physicalValues[] = {11.5, 12.5, 13.5};
       return UlvixCreateAIForceBridgeTableChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Newtons, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, electricalValues, 3, Ulvix_Val_VoltsPerVolt, physicalValues, 3, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIForceUnits, Ulvix_Val_Newtons),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_ARRAY(AIBridgeTableElectricalVals, 1.5, 2.5, 3.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_ARRAY(AIBridgeTablePhysicalVals, 11.5, 12.5, 13.5),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_TableScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_ForceBridge)}},
    {"AIForceBridgePolynomialChan",
     [](TaskHandle task) {
       const float64 forwardCoeffs[] = {1.5, 2.5, 3.5};
       const float64 reverseCoeffs[] = {11.5, 12.5, 13.5};
       return UlvixCreateAIForceBridgePolynomialChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Newtons, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, forwardCoeffs, 3, reverseCoeffs, 3, Ulvix_Val_VoltsPerVolt, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIForceUnits, Ulvix_Val_Newtons),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_ARRAY(AIBridgePolyForwardCoeff, 1.5, 2.5, 3.5),
      READ_ARRAY(AIBridgePolyReverseCoeff, 11.5, 12.5, 13.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_PolynomialScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_ForceBridge)}},
    {"AIPressureBridgeTwoPointLinChan",
     [](TaskHandle task) {
       return UlvixCreateAIPressureBridgeTwoPointLinChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Pascals, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, 1.25, 1.5, Ulvix_Val_VoltsPerVolt, 1.75, 2, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIPressureUnits, Ulvix_Val_Pascals),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_BACK(AIBridgeTwoPointLinFirstElectricalVal, 1.25),
      READ_BACK(AIBridgeTwoPointLinSecondElectricalVal, 1.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_BACK(AIBridgeTwoPointLinFirstPhysicalVal, 1.75),
      READ_BACK(AIBridgeTwoPointLinSecondPhysicalVal, 2),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_TwoPointLinearScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_PressureBridge)}},
    {"AIPressureBridgeTableChan",
     [](TaskHandle task) {
       const float64 electricalValues[] = {1.5, 2.5, 3.5};
       const float64 physicalValues[] = {11.5, 12.5, 13.5};
       return UlvixCreateAIPressureBridgeTableChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Pascals, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, electricalValues, 3, Ulvix_Val_VoltsPerVolt, physicalValues, 3, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIPressureUnits, Ulvix_Val_Pascals),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_ARRAY(AIBridgeTableElectricalVals, 1.5, 2.5, 3.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_ARRAY(AIBridgeTablePhysicalVals, 11.5, 12.5, 13.5),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_TableScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_PressureBridge)}},
    {"AIPressureBridgePolynomialChan",
     [](TaskHandle task) {
       const float64 forwardCoeffs[] = {1.5, 2.5, 3.5};
       const float64 reverseCoeffs[] = {11.5, 12.5, 13.5};
       return UlvixCreateAIPressureBridgePolynomialChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Pascals, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, forwardCoeffs, 3, reverseCoeffs, 3, Ulvix_Val_VoltsPerVolt, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIPressureUnits, Ulvix_Val_Pascals),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_ARRAY(AIBridgePolyForwardCoeff, 1.5, 2.5, 3.5),
      READ_ARRAY(AIBridgePolyReverseCoeff, 11.5, 12.5, 13.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_PolynomialScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_PressureBridge)}},
    {"AITorqueBridgeTwoPointLinChan",
     [](TaskHandle task) {
       return UlvixCreateAITorqueBridgeTwoPointLinChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_NewtonMetres, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, 1.25, 1.5, Ulvix_Val_VoltsPerVolt, 1.75, 2, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITorqueUnits, Ulvix_Val_NewtonMetres),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_BACK(AIBridgeTwoPointLinFirstElectricalVal, 1.25),
      READ_BACK(AIBridgeTwoPointLinSecondElectricalVal, 1.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_BACK(AIBridgeTwoPointLinFirstPhysicalVal, 1.75),
      READ_BACK(AIBridgeTwoPointLinSecondPhysicalVal, 2),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_TwoPointLinearScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_TorqueBridge)}},
    {"AITorqueBridgeTableChan",
     [](TaskHandle task) {
       const float64 electricalValues[] = {1.5, 2.5, 3.5};
       const float64 physicalValues[] = {11.5, 12.5, 13.5};
       return UlvixCreateAITorqueBridgeTableChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_NewtonMetres, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, electricalValues, 3, Ulvix_Val_VoltsPerVolt, physicalValues, 3, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITorqueUnits, Ulvix_Val_NewtonMetres),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_ARRAY(AIBridgeTableElectricalVals, 1.5, 2.5, 3.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_ARRAY(AIBridgeTablePhysicalVals, 11.5, 12.5, 13.5),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_TableScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_TorqueBridge)}},
    {"AITorqueBridgePolynomialChan",
     [](TaskHandle task) {
       const float64 forwardCoeffs[] = {1.5, 2.5, 3.5};
       const float64 reverseCoeffs[] = {11.5, 12.5, 13.5};
       return UlvixCreateAITorqueBridgePolynomialChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_NewtonMetres, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, forwardCoeffs, 3, reverseCoeffs, 3, Ulvix_Val_VoltsPerVolt, Ulvix_Val_FootPounds, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITorqueUnits, Ulvix_Val_NewtonMetres),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_ARRAY(AIBridgePolyForwardCoeff, 1.5, 2.5, 3.5),
      READ_ARRAY(AIBridgePolyReverseCoeff, 11.5, 12.5, 13.5),
      READ_BACK(AIBridgeElectricalUnits, Ulvix_Val_VoltsPerVolt),
      READ_BACK(AIBridgePhysicalUnits, Ulvix_Val_FootPounds),
      READ_BACK(AIBridgeScaleType, Ulvix_Val_PolynomialScaling),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_TorqueBridge)}},
    {"AIBridgeChan",
     [](TaskHandle task) {
       return UlvixCreateAIBridgeChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_MillivoltsPerVolt, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIBridgeUnits, Ulvix_Val_MillivoltsPerVolt),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeNomResistance, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Bridge)}},
    {"AIVoltageChanWithExcit",
     [](TaskHandle task) {
       return UlvixCreateAIVoltageChanWithExcit(task, "Sim1/in3", "", Ulvix_Val_Diff, -5, 5, Ulvix_Val_Volts, Ulvix_Val_NoBridge, Ulvix_Val_NoExcitation, 0.75, 1, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -5),
      READ_BACK(AIMax, 5),
      READ_BACK(AIVoltageUnits, Ulvix_Val_Volts),
      READ_BACK(AIBridgeCfg, Ulvix_Val_NoBridge),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIExcitUseForScaling, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_VoltageWithExcitation)}},
    {"AIDeviceTempChan",
     [](TaskHandle task) {
       return UlvixCreateAIDeviceTempChan(task, "Sim1/in3", "", Ulvix_Val_DegreesCelsius);
     },
     {READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_BuiltInTemperature)}},
    {"AITempBuiltInSensorChan",
     [](TaskHandle task) {
       return UlvixCreateAITempBuiltInSensorChan(task, "Sim1/in3", "", Ulvix_Val_DegreesCelsius);
     },
     {READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_BuiltInTemperature)}},
    {"AIPosLVDTChan",
     [](TaskHandle task) {
       return UlvixCreateAIPosLVDTChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Metres, 0.75, Ulvix_Val_MillivoltsPerVoltPerMil, Ulvix_Val_NoExcitation, 1, 1.25, Ulvix_Val_SixWireExcitation, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AILVDTUnits, Ulvix_Val_Metres),
      READ_BACK(AILVDTSensitivity, 0.75),
      READ_BACK(AILVDTSensitivityUnits, Ulvix_Val_MillivoltsPerVoltPerMil),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIACExcitFreq, 1.25),
      READ_BACK(AIACExcitWireMode, Ulvix_Val_SixWireExcitation),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_LVDTPosition)}},
    {"AIPosRVDTChan",
     [](TaskHandle task) {
       return UlvixCreateAIPosRVDTChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Degrees, 0.75, Ulvix_Val_MillivoltsPerVoltPerRadian, Ulvix_Val_NoExcitation, 1, 1.25, Ulvix_Val_SixWireExcitation, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIRVDTUnits, Ulvix_Val_Degrees),
      READ_BACK(AIRVDTSensitivity, 0.75),
      READ_BACK(AIRVDTSensitivityUnits, Ulvix_Val_MillivoltsPerVoltPerRadian),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIACExcitFreq, 1.25),
      READ_BACK(AIACExcitWireMode, Ulvix_Val_SixWireExcitation),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_RVDTPosition)}},
    {"AIPosEddyCurrProxProbeChan",
     [](TaskHandle task) {
       return UlvixCreateAIPosEddyCurrProxProbeChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_Metres, 0.75, Ulvix_Val_MillivoltsPerMil, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIEddyCurrentProxProbeUnits, Ulvix_Val_Metres),
      READ_BACK(AIEddyCurrentProxProbeSensitivity, 0.75),
      READ_BACK(AIEddyCurrentProxProbeSensitivityUnits, Ulvix_Val_MillivoltsPerMil),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_EddyCurrentPosition)}},
    {"AIAccelChan",
     [](TaskHandle task) {
       return UlvixCreateAIAccelChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_StandardGravities, 0.75, Ulvix_Val_VoltsPerStandardGravity, Ulvix_Val_NoExcitation, 1, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIAccelUnits, Ulvix_Val_StandardGravities),
      READ_BACK(AIAccelSensitivity, 0.75),
      READ_BACK(AIAccelSensitivityUnits, Ulvix_Val_VoltsPerStandardGravity),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Acceleration)}},
    {"AIVelocityIEPEChan",
     [](TaskHandle task) {
       return UlvixCreateAIVelocityIEPEChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_MetresPerSecond, 0.75, Ulvix_Val_MillivoltsPerInchPerSecond, Ulvix_Val_NoExcitation, 1, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIVelocityUnits, Ulvix_Val_MetresPerSecond),
      READ_BACK(AIVelocityIEPESensorSensitivity, 0.75),
      READ_BACK(AIVelocityIEPESensorSensitivityUnits, Ulvix_Val_MillivoltsPerInchPerSecond),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_IEPEVelocity)}},
    {"AIForceIEPEChan",
     [](TaskHandle task) {
       return UlvixCreateAIForceIEPEChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_Newtons, 0.75, Ulvix_Val_MillivoltsPerPound, Ulvix_Val_NoExcitation, 1, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIForceUnits, Ulvix_Val_Newtons),
      READ_BACK(AIForceIEPESensorSensitivity, 0.75),
      READ_BACK(AIForceIEPESensorSensitivityUnits, Ulvix_Val_MillivoltsPerPound),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_IEPEForce)}},
    {"AIMicrophoneChan",
     [](TaskHandle task) {
       return UlvixCreateAIMicrophoneChan(task, "Sim1/in3", "", Ulvix_Val_Diff, Ulvix_Val_Pascals, 0.75, 1, Ulvix_Val_NoExcitation, 1.25, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AISoundPressureUnits, Ulvix_Val_Pascals),
      READ_BACK(AIMicrophoneSensitivity, 0.75),
      READ_BACK(AISoundPressureMaxSoundPressureLvl, 1),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1.25),
      READ_BACK(AIMax, 20e-6 * std::pow(10.0, 1 / 20.0)),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_SoundPressure)}},
    {"AIChargeChan",
     [](TaskHandle task) {
       return UlvixCreateAIChargeChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_Coulombs, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIChargeUnits, Ulvix_Val_Coulombs),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Charge)}},
    {"AIAccelChargeChan",
     [](TaskHandle task) {
       return UlvixCreateAIAccelChargeChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_StandardGravities, 0.75, Ulvix_Val_PicoCoulombsPerMetrePerSecondSquared, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIAccelUnits, Ulvix_Val_StandardGravities),
      READ_BACK(AIAccelChargeSensitivity, 0.75),
      READ_BACK(AIAccelChargeSensitivityUnits, Ulvix_Val_PicoCoulombsPerMetrePerSecondSquared),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_ChargeAcceleration)}},
    {"AIAccel4WireDCVoltageChan",
     [](TaskHandle task) {
       return UlvixCreateAIAccel4WireDCVoltageChan(task, "Sim1/in3", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_StandardGravities, 0.75, Ulvix_Val_MillivoltsPerVoltPerStandardGravity, Ulvix_Val_NoExcitation, 1, 1, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIAccelUnits, Ulvix_Val_StandardGravities),
      READ_BACK(AIAccel4WireDCVoltageSensitivity, 0.75),
      READ_BACK(AIAccel4WireDCVoltageSensitivityUnits, Ulvix_Val_MillivoltsPerVoltPerStandardGravity),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIExcitUseForScaling, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_FourWireDCAcceleration)}},
    {"AIPowerChan",
     [](TaskHandle task) {
       return UlvixCreateAIPowerChan(task, "Sim1/supply", "", 0.75, 1, 1);
     },
     {READ_BACK(PwrVoltageSetpoint, 0.75),
      READ_BACK(PwrCurrentSetpoint, 1),
      READ_BACK(PwrOutputEnable, 1)}},
    {"TEDSAIVoltageChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Diff, -5, 5, Ulvix_Val_Volts, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -5),
      READ_BACK(AIMax, 5),
      READ_BACK(AIVoltageUnits, Ulvix_Val_Volts),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Voltage),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAICurrentChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAICurrentChan(task, "Sim1/in0", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_Amps, Ulvix_Val_ExternalShunt, 0.75, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AICurrentUnits, Ulvix_Val_Amps),
      READ_BACK(AICurrentShuntLoc, Ulvix_Val_ExternalShunt),
      READ_BACK(AICurrentShuntResistance, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Current),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIThrmcplChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIThrmcplChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_ChannelCJC, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIThrmcplCJCSrc, Ulvix_Val_ChannelCJC),
      READ_BACK(AIThrmcplCJCVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Thermocouple),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIRTDChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIRTDChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75);
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_RTD),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIThrmstrChanIex",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIThrmstrChanIex(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75);
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Thermistor),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIThrmstrChanVex",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIThrmstrChanVex(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_DegreesCelsius, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75, 1);
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITempUnits, Ulvix_Val_DegreesCelsius),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIThrmstrR1, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Thermistor),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIResistanceChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIResistanceChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_Ohms, Ulvix_Val_FourWire, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIResistanceUnits, Ulvix_Val_Ohms),
      READ_BACK(AIResistanceCfg, Ulvix_Val_FourWire),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Resistance),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIStrainGageChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIStrainGageChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_Strain, Ulvix_Val_NoExcitation, 0.75, 1, 1.25, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIStrainUnits, Ulvix_Val_Strain),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIBridgeInitialVoltage, 1),
      READ_BACK(AILeadWireResistance, 1.25),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Strain),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIForceBridgeChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIForceBridgeChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_Newtons, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIForceUnits, Ulvix_Val_Newtons),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_ForceBridge),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIPressureBridgeChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIPressureBridgeChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_Pascals, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIPressureUnits, Ulvix_Val_Pascals),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_PressureBridge),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAITorqueBridgeChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAITorqueBridgeChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_NewtonMetres, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AITorqueUnits, Ulvix_Val_NewtonMetres),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_TorqueBridge),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIBridgeChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIBridgeChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_MillivoltsPerVolt, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIBridgeUnits, Ulvix_Val_MillivoltsPerVolt),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Bridge),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIVoltageChanWithExcit",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIVoltageChanWithExcit(task, "Sim1/in0", "", Ulvix_Val_Diff, -5, 5, Ulvix_Val_Volts, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -5),
      READ_BACK(AIMax, 5),
      READ_BACK(AIVoltageUnits, Ulvix_Val_Volts),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_VoltageWithExcitation),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIPosLVDTChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIPosLVDTChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_Metres, Ulvix_Val_NoExcitation, 0.75, 1, Ulvix_Val_SixWireExcitation, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AILVDTUnits, Ulvix_Val_Metres),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIACExcitFreq, 1),
      READ_BACK(AIACExcitWireMode, Ulvix_Val_SixWireExcitation),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_LVDTPosition),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIPosRVDTChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIPosRVDTChan(task, "Sim1/in0", "", -2.5, 7.5, Ulvix_Val_Degrees, Ulvix_Val_NoExcitation, 0.75, 1, Ulvix_Val_SixWireExcitation, "");
     },
     {READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIRVDTUnits, Ulvix_Val_Degrees),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIACExcitFreq, 1),
      READ_BACK(AIACExcitWireMode, Ulvix_Val_SixWireExcitation),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_RVDTPosition),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIAccelChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIAccelChan(task, "Sim1/in0", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_StandardGravities, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIAccelUnits, Ulvix_Val_StandardGravities),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_Acceleration),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIForceIEPEChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIForceIEPEChan(task, "Sim1/in0", "", Ulvix_Val_Diff, -2.5, 7.5, Ulvix_Val_Newtons, Ulvix_Val_NoExcitation, 0.75, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AIMin, -2.5),
      READ_BACK(AIMax, 7.5),
      READ_BACK(AIForceUnits, Ulvix_Val_Newtons),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 0.75),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_IEPEForce),
      READ_BACK(AIIsTEDS, 1)}},
    {"TEDSAIMicrophoneChan",
     [](TaskHandle task) {
       return UlvixCreateTEDSAIMicrophoneChan(task, "Sim1/in0", "", Ulvix_Val_Diff, Ulvix_Val_Pascals, 0.75, Ulvix_Val_NoExcitation, 1, "");
     },
     {READ_BACK(AITermCfg, Ulvix_Val_Diff),
      READ_BACK(AISoundPressureUnits, Ulvix_Val_Pascals),
      READ_BACK(AISoundPressureMaxSoundPressureLvl, 0.75),
      READ_BACK(AIExcitSrc, Ulvix_Val_NoExcitation),
      READ_BACK(AIExcitVal, 1),
      READ_BACK(AIMeasType, Ulvix_Val_Measure_SoundPressure),
      READ_BACK(AIIsTEDS, 1)}},
    {"AOCurrentChan",
     [](TaskHandle task) {
       return UlvixCreateAOCurrentChan(task, "Sim1/out1", "", -0.01, 0.015, Ulvix_Val_Amps, "");
     },
     {READ_BACK(AOMin, -0.01),
      READ_BACK(AOMax, 0.015),
      READ_BACK(AOCurrentUnits, Ulvix_Val_Amps),
      READ_BACK(AOOutputType, Ulvix_Val_Output_Current)}},
    {"AOFuncGenChan",
     [](TaskHandle task) {
       return UlvixCreateAOFuncGenChan(task, "Sim1/out1", "", Ulvix_Val_SawtoothWave, 0.75, 1, 1.25);
     },
     {READ_BACK(AOFuncGenType, Ulvix_Val_SawtoothWave),
      READ_BACK(AOFuncGenFreq, 0.75),
      READ_BACK(AOFuncGenAmplitude, 1),
      READ_BACK(AOFuncGenOffset, 1.25),
      READ_BACK(AOOutputType, Ulvix_Val_Output_FunctionGenerator)}},

  };
  return cases;
}

class AnalogChannels : public testing_support::Tasks {};

TEST_F(AnalogChannels, EveryKindIsMadeAndReadsItsArgumentsBack) {
  ASSERT_EQ(kindCases().size(), 55u);
  for (const auto& kind : kindCases()) {
    SCOPED_TRACE(kind.kind);
    TaskHandle task = newTask();
    ASSERT_EQ(kind.create(task), 0) << lastErrorText();
    for (const auto& readBack : kind.readBacks) {
      std::vector<float64> values;
      ASSERT_EQ(readBack.get(task, values), 0) << readBack.attribute << ": " << lastErrorText();
      ASSERT_EQ(values.size(), readBack.expected.size()) << readBack.attribute;
      for (size_t at = 0; at < values.size(); ++at)
        EXPECT_DOUBLE_EQ(values[at], readBack.expected[at]) << readBack.attribute;
    }
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), 0) << lastErrorText();
  }
}

TEST_F(AnalogChannels, ARefusedCreationLeavesTheTaskAsItWas) {
  const int32 twoMeasurements[] = {Ulvix_Val_PrincipalStrain1, Ulvix_Val_PrincipalStrain2};
  const struct {
    const char* what;
    std::function<int32(TaskHandle)> create;
    int32 code;
  } refusals[] = {
      {"units of another kind",
       [](TaskHandle task) {
         return UlvixCreateAICurrentChan(task, "Sim1/in1", "", -1, -0.01, 0.01, Ulvix_Val_Volts,
                                         Ulvix_Val_InternalShunt, 249, "");
       },
       -300005},
      {"a reversed range",
       [](TaskHandle task) {
         return UlvixCreateAIThrmcplChan(task, "Sim1/in1", "", 100, 0, Ulvix_Val_DegreesCelsius,
                                         Ulvix_Val_Thermocouple_K, Ulvix_Val_BuiltInCJC, 25, "");
       },
       -300202},
      {"an unknown thermocouple",
       [](TaskHandle task) {
         return UlvixCreateAIThrmcplChan(task, "Sim1/in1", "", 0, 100, Ulvix_Val_DegreesCelsius, 7,
                                         Ulvix_Val_BuiltInCJC, 25, "");
       },
       -300005},
      {"TEDS on an input without them",
       [](TaskHandle task) {
         return UlvixCreateTEDSAIVoltageChan(task, "Sim1/in0:1", "", -1, -5, 5, Ulvix_Val_Volts,
                                             "");
       },
       -300028},
      {"a rosette of two measurements",
       [&](TaskHandle task) {
         return UlvixCreateAIRosetteStrainGageChan(
             task, "Sim1/in1", "", -0.001, 0.001, Ulvix_Val_RosetteTee, 0, twoMeasurements, 2,
             Ulvix_Val_StrainQuarterBridge1, Ulvix_Val_InternalExcitation, 2.5, 2, 350, 0.3, 0);
       },
       -300005},
      {"a power channel among inputs",
       [](TaskHandle task) { return UlvixCreateAIPowerChan(task, "Sim1/supply", "", 5, 1, 1); },
       -300061},
      {"an output among inputs",
       [](TaskHandle task) {
         return UlvixCreateAOCurrentChan(task, "Sim1/out0", "", 0, 0.01, Ulvix_Val_Amps, "");
       },
       -300010},
      {"a table without its values, even of none",
       [](TaskHandle task) {
         const float64 physical[] = {0, 1};
         return UlvixCreateAIForceBridgeTableChan(
             task, "Sim1/in1", "", 0, 1, Ulvix_Val_Newtons, Ulvix_Val_FullBridge,
             Ulvix_Val_InternalExcitation, 2.5, 350, nullptr, 0, Ulvix_Val_MillivoltsPerVolt,
             physical, 2, Ulvix_Val_Newtons, "");
       },
       -200230},
      {"a scale that does not exist",
       [](TaskHandle task) {
         return UlvixCreateAICurrentChan(task, "Sim1/in1", "", -1, -0.01, 0.01,
                                         Ulvix_Val_FromCustomScale, Ulvix_Val_InternalShunt, 249,
                                         "none");
       },
       -300011},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    TaskHandle task = inputTask("Sim2/in0");
    EXPECT_EQ(refusal.create(task), refusal.code) << lastErrorText();
    uInt32 channels = 0;
    ASSERT_EQ(UlvixGetTaskNumChans(task, &channels), 0);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), 0) << lastErrorText();
  }
  TaskHandle supply = newTask();
  EXPECT_EQ(UlvixCreateAIPowerChan(supply, "Sim1/supply", "", 11, 1, 1), -300005);
  EXPECT_EQ(UlvixCreateAOCurrentChan(supply, "Sim1/out0", "", 0, 0.05, Ulvix_Val_Amps, ""),
            -300005);
  uInt32 channels = 99;
  ASSERT_EQ(UlvixGetTaskNumChans(supply, &channels), 0);
  EXPECT_EQ(channels, 0u);
}

TEST_F(AnalogChannels, ASensorReadsTheInputsFractionOfItsRangeInItsUnits) {
  // in3 and in7 hold levels of 1 V and -1.5 V.
  TaskHandle volts = inputTask("Sim1/in3, Sim1/in7");
  float64 levels[2] = {};
  int32 read = 0;
  ASSERT_EQ(
      UlvixReadAnalogF64(volts, 1, 10, Ulvix_Val_GroupByScanNumber, levels, 2, &read, nullptr), 0);
  const struct {
    const char* kind;
    float64 minimum, maximum;
    std::function<int32(TaskHandle, float64, float64)> create;
  } sensors[] = {
      {"thermocouple", 0, 100,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIThrmcplChan(task, "Sim1/in3, Sim1/in7", "", low, high,
                                         Ulvix_Val_DegreesCelsius, Ulvix_Val_Thermocouple_J,
                                         Ulvix_Val_ConstantCJC, 25, "");
       }},
      {"strain", -0.002, 0.001,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIStrainGageChan(task, "Sim1/in3, Sim1/in7", "", low, high,
                                            Ulvix_Val_Strain, Ulvix_Val_StrainFullBridge1,
                                            Ulvix_Val_InternalExcitation, 2.5, 2.1, 0, 350, 0.3, 0,
                                            "");
       }},
      {"charge", -500, 2500,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIChargeChan(task, "Sim1/in3, Sim1/in7", "", -1, low, high,
                                        Ulvix_Val_PicoCoulombs, "");
       }},
      {"RMS voltage, which reads volts", -5, 5,
       [](TaskHandle task, float64 low, float64 high) {
         return UlvixCreateAIVoltageRMSChan(task, "Sim1/in3, Sim1/in7", "", -1, low, high,
                                            Ulvix_Val_Volts, "");
       }},
  };
  for (const auto& sensor : sensors) {
    SCOPED_TRACE(sensor.kind);
    TaskHandle task = newTask();
    ASSERT_EQ(sensor.create(task, sensor.minimum, sensor.maximum), 0) << lastErrorText();
    float64 values[2] = {};
    ASSERT_EQ(
        UlvixReadAnalogF64(task, 1, 10, Ulvix_Val_GroupByScanNumber, values, 2, &read, nullptr), 0)
        << lastErrorText();
    bool readsVolts = std::string(sensor.kind).starts_with("RMS");
    float64 span = sensor.maximum - sensor.minimum, step = (readsVolts ? span : 20) / 65535;
    for (int k = 0; k < 2; ++k) {
      float64 expected = readsVolts ? levels[k] : sensor.minimum + (levels[k] + 10) / 20 * span;
      EXPECT_NEAR(values[k], expected, span * step) << k;
    }
    // A raw code is the scaled value's own: it maps linearly onto the channel's range.
    int16 codes[2] = {};
    int32 bytes = 0;
    ASSERT_EQ(UlvixReadRaw(task, 1, 10, codes, sizeof codes, &read, &bytes, nullptr), 0);
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(sensor.minimum + (codes[k] + 32768.0) * span / 65535, values[k], 1e-9 * span);
  }
}

TEST_F(AnalogChannels, OnlyTheirOwnKindsKeepTheBlanksOfTheThirdText) {
  TaskHandle filtered = newTask(), kept = newTask();
  ASSERT_EQ(
      UlvixCreateAIThrmcplChan(filtered, "Sim1/in1", "", 0, 100, Ulvix_Val_Kelvins,
                               Ulvix_Val_Thermocouple_K, Ulvix_Val_ChannelCJC, 25, " Sim1/in 5 "),
      0);
  ASSERT_EQ(UlvixCreateTEDSAIThrmcplChan(kept, "Sim1/in0", "", 0, 100, Ulvix_Val_Kelvins,
                                         Ulvix_Val_ChannelCJC, 25, " Sim1/in 5 "),
            0);
  char text[32] = "";
  ASSERT_EQ(UlvixGetAIThrmcplCJCChan(filtered, "", text, sizeof text), 0);
  EXPECT_STREQ(text, "Sim1/in5");
  ASSERT_EQ(UlvixGetAIThrmcplCJCChan(kept, "", text, sizeof text), 0);
  EXPECT_STREQ(text, " Sim1/in 5 ");
  // A scale that does not exist is named as it arrived.
  EXPECT_EQ(UlvixCreateAIChargeChan(newTask(), "Sim1/in1", "", -1, 0, 1, Ulvix_Val_FromCustomScale,
                                    " my scale "),
            -300011);
  EXPECT_NE(lastErrorText().find(" my scale "), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixCreateAIAccelChan(newTask(), "Sim1/in1", "", -1, 0, 1, Ulvix_Val_FromCustomScale,
                                   100, Ulvix_Val_MillivoltsPerStandardGravity,
                                   Ulvix_Val_InternalExcitation, 0.004, " my scale "),
            -300011);
  EXPECT_NE(lastErrorText().find("myscale"), std::string::npos) << lastErrorText();
}

TEST_F(AnalogChannels, AVoltageMeasurementIsScaledAndASensorsScaleIsKeptButDoesNotStart) {
  ASSERT_EQ(UlvixCreateLinScale("analogDoubled", 2, 0, Ulvix_Val_Volts, "twice"), 0);
  TaskHandle rms = newTask();
  ASSERT_EQ(UlvixCreateAIVoltageRMSChan(rms, "Sim1/in3", "", -1, -20, 20, Ulvix_Val_FromCustomScale,
                                        "analogDoubled"),
            0)
      << lastErrorText();
  float64 value = 0;
  ASSERT_EQ(UlvixReadAnalogScalarF64(rms, 10, &value, nullptr), 0) << lastErrorText();
  EXPECT_NEAR(value, 2.0, 40.0 / 65535);  // in3 holds 1 V
  TaskHandle sensor = newTask();
  ASSERT_EQ(UlvixCreateAICurrentChan(sensor, "Sim1/in3", "", -1, 0, 100, Ulvix_Val_FromCustomScale,
                                     Ulvix_Val_InternalShunt, 249, "analogDoubled"),
            0)
      << lastErrorText();
  EXPECT_EQ(UlvixStartTask(sensor), -300006);
}

TEST_F(AnalogChannels, AFunctionGeneratorIsKeptButDoesNotStart) {
  TaskHandle task = newTask();
  ASSERT_EQ(UlvixCreateAOFuncGenChan(task, "Sim1/out2", "", Ulvix_Val_SquareWave, 100, 2, 0.5), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  EXPECT_EQ(UlvixCreateAOFuncGenChan(newTask(), "Sim1/out2", "", 5, 100, 2, 0.5), -300005);
}

}  // namespace
