// The framework's operations that make analog channels of every kind other than voltage: sensor
// inputs, inputs described by TEDS data, the power supply, current and function-generator outputs.
// Like those of qo/mapi.h, each does nothing when the status holds an error, takes the public
// int32 values unchanged, appends the new channels' names to `channels`, and leaves the task as it
// was when it refuses.
#pragma once

#include "qo/mapi.h"

namespace nQOMSAI100 {

using nQOULVS100::tVector;

QO_API void MAPICreateAICurrentChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign,
                                    int32 terminalConfig, float64 minVal, float64 maxVal,
                                    int32 units, int32 shuntResistorLoc,
                                    float64 extShuntResistorVal,
                                    const tCaseInsensitiveBasicString& customScaleName,
                                    tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIVoltageRMSChan(tTask* task,
                                       const tCaseInsensitiveBasicString& physicalChannel,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       int32 terminalConfig, float64 minVal, float64 maxVal,
                                       int32 units,
                                       const tCaseInsensitiveBasicString& customScaleName,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAICurrentRMSChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig, float64 minVal,
    float64 maxVal, int32 units, int32 shuntResistorLoc, float64 extShuntResistorVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIThrmcplChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                    float64 maxVal, int32 units, int32 thermocoupleType,
                                    int32 cjcSource, float64 cjcVal,
                                    const tCaseInsensitiveBasicString& cjcChannel,
                                    tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIRTDChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                float64 maxVal, int32 units, int32 rtdType, int32 resistanceConfig,
                                int32 currentExcitSource, float64 currentExcitVal, float64 r0,
                                tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIThrmstrChanIex(tTask* task,
                                       const tCaseInsensitiveBasicString& physicalChannel,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       float64 minVal, float64 maxVal, int32 units,
                                       int32 resistanceConfig, int32 currentExcitSource,
                                       float64 currentExcitVal, float64 a, float64 b, float64 c,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIThrmstrChanVex(tTask* task,
                                       const tCaseInsensitiveBasicString& physicalChannel,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       float64 minVal, float64 maxVal, int32 units,
                                       int32 resistanceConfig, int32 voltageExcitSource,
                                       float64 voltageExcitVal, float64 a, float64 b, float64 c,
                                       float64 r1, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIFreqVoltageChan(tTask* task,
                                        const tCaseInsensitiveBasicString& physicalChannel,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        float64 minVal, float64 maxVal, int32 units,
                                        float64 thresholdLevel, float64 hysteresis,
                                        const tCaseInsensitiveBasicString& customScaleName,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIResistanceChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 resistanceConfig, int32 currentExcitSource, float64 currentExcitVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIStrainGageChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 strainConfig, float64 leadWireResistance, float64 initialBridgeVoltage, int32 excitSource,
    float64 voltageExcitVal, float64 gageFactor, float64 nominalGageResistance,
    float64 poissonRatio, const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels,
    tStatus2& status);
QO_API void MAPICreateAIRosetteStrainGageChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal,
    int32 rosetteType, float64 gageOrientation, const tVector<int32>& data, int32 strainConfig,
    float64 leadWireResistance, int32 excitSource, float64 voltageExcitVal, float64 gageFactor,
    float64 nominalGageResistance, float64 poissonRatio, void* stringResources,
    tNameVector& channels, tNameVector& strainChannels, tStatus2& status);
QO_API void MAPICreateAIForceBridgeTwoPointLinChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, float64 firstElectricalValue, float64 secondElectricalValue,
    int32 electricalUnits, float64 firstPhysicalValue, float64 secondPhysicalValue,
    int32 physicalUnits, const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels,
    tStatus2& status);
QO_API void MAPICreateAIForceBridgeTableChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, const tVector<float64>& electricalValues, int32 electricalUnits,
    const tVector<float64>& physicalValues, int32 physicalUnits,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIForceBridgePolynomialChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, const tVector<float64>& forwardCoeffs,
    const tVector<float64>& reverseCoeffs, int32 electricalUnits, int32 physicalUnits,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIPressureBridgeTwoPointLinChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, float64 firstElectricalValue, float64 secondElectricalValue,
    int32 electricalUnits, float64 firstPhysicalValue, float64 secondPhysicalValue,
    int32 physicalUnits, const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels,
    tStatus2& status);
QO_API void MAPICreateAIPressureBridgeTableChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, const tVector<float64>& electricalValues, int32 electricalUnits,
    const tVector<float64>& physicalValues, int32 physicalUnits,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIPressureBridgePolynomialChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, const tVector<float64>& forwardCoeffs,
    const tVector<float64>& reverseCoeffs, int32 electricalUnits, int32 physicalUnits,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAITorqueBridgeTwoPointLinChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, float64 firstElectricalValue, float64 secondElectricalValue,
    int32 electricalUnits, float64 firstPhysicalValue, float64 secondPhysicalValue,
    int32 physicalUnits, const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels,
    tStatus2& status);
QO_API void MAPICreateAITorqueBridgeTableChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, const tVector<float64>& electricalValues, int32 electricalUnits,
    const tVector<float64>& physicalValues, int32 physicalUnits,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAITorqueBridgePolynomialChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 bridgeConfig, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 nominalGageResistance, const tVector<float64>& forwardCoeffs,
    const tVector<float64>& reverseCoeffs, int32 electricalUnits, int32 physicalUnits,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIBridgeChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                   const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                   float64 maxVal, int32 units, int32 bridgeConfig,
                                   int32 voltageExcitSource, float64 voltageExcitVal,
                                   float64 nominalBridgeResistance,
                                   const tCaseInsensitiveBasicString& customScaleName,
                                   tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIVoltageChanWithExcit(tTask* task,
                                             const tCaseInsensitiveBasicString& physicalChannel,
                                             const tCaseInsensitiveBasicString& nameToAssign,
                                             int32 terminalConfig, float64 minVal, float64 maxVal,
                                             int32 units, int32 bridgeConfig, int32 excitSource,
                                             float64 voltageExcitVal, uInt32 useExcitForScaling,
                                             const tCaseInsensitiveBasicString& customScaleName,
                                             tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAITempBuiltInSensorChan(tTask* task,
                                              const tCaseInsensitiveBasicString& physicalChannel,
                                              const tCaseInsensitiveBasicString& nameToAssign,
                                              int32 units, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIPosLVDTChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                    float64 maxVal, int32 units, float64 sensitivity,
                                    int32 sensitivityUnits, int32 voltageExcitSource,
                                    float64 voltageExcitVal, float64 voltageExcitFreq,
                                    int32 ACExcitWireMode,
                                    const tCaseInsensitiveBasicString& customScaleName,
                                    tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIPosRVDTChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                    float64 maxVal, int32 units, float64 sensitivity,
                                    int32 sensitivityUnits, int32 voltageExcitSource,
                                    float64 voltageExcitVal, float64 voltageExcitFreq,
                                    int32 ACExcitWireMode,
                                    const tCaseInsensitiveBasicString& customScaleName,
                                    tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIPosEddyCurrProxProbeChan(tTask* task,
                                                 const tCaseInsensitiveBasicString& physicalChannel,
                                                 const tCaseInsensitiveBasicString& nameToAssign,
                                                 float64 minVal, float64 maxVal, int32 units,
                                                 float64 sensitivity, int32 sensitivityUnits,
                                                 const tCaseInsensitiveBasicString& customScaleName,
                                                 tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIAccelChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                  const tCaseInsensitiveBasicString& nameToAssign,
                                  int32 terminalConfig, float64 minVal, float64 maxVal, int32 units,
                                  float64 sensitivity, int32 sensitivityUnits,
                                  int32 currentExcitSource, float64 currentExcitVal,
                                  const tCaseInsensitiveBasicString& customScaleName,
                                  tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIVelocityIEPEChan(tTask* task,
                                         const tCaseInsensitiveBasicString& physicalChannel,
                                         const tCaseInsensitiveBasicString& nameToAssign,
                                         int32 terminalConfig, float64 minVal, float64 maxVal,
                                         int32 units, float64 sensitivity, int32 sensitivityUnits,
                                         int32 currentExcitSource, float64 currentExcitVal,
                                         const tCaseInsensitiveBasicString& customScaleName,
                                         tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIForceIEPEChan(tTask* task,
                                      const tCaseInsensitiveBasicString& physicalChannel,
                                      const tCaseInsensitiveBasicString& nameToAssign,
                                      int32 terminalConfig, float64 minVal, float64 maxVal,
                                      int32 units, float64 sensitivity, int32 sensitivityUnits,
                                      int32 currentExcitSource, float64 currentExcitVal,
                                      const tCaseInsensitiveBasicString& customScaleName,
                                      tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIMicrophoneChan(tTask* task,
                                       const tCaseInsensitiveBasicString& physicalChannel,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       int32 terminalConfig, int32 units, float64 micSensitivity,
                                       float64 maxSndPressLevel, int32 currentExcitSource,
                                       float64 currentExcitVal,
                                       const tCaseInsensitiveBasicString& customScaleName,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIChargeChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                   const tCaseInsensitiveBasicString& nameToAssign,
                                   int32 terminalConfig, float64 minVal, float64 maxVal,
                                   int32 units, const tCaseInsensitiveBasicString& customScaleName,
                                   tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIAccelChargeChan(tTask* task,
                                        const tCaseInsensitiveBasicString& physicalChannel,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        int32 terminalConfig, float64 minVal, float64 maxVal,
                                        int32 units, float64 sensitivity, int32 sensitivityUnits,
                                        const tCaseInsensitiveBasicString& customScaleName,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIAccel4WireDCVoltageChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig, float64 minVal,
    float64 maxVal, int32 units, float64 sensitivity, int32 sensitivityUnits,
    int32 voltageExcitSource, float64 voltageExcitVal, uInt32 useExcitForScaling,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAIPowerChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                  const tCaseInsensitiveBasicString& nameToAssign,
                                  float64 voltageSetpoint, float64 currentSetpoint,
                                  uInt32 outputEnable, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIVoltageChan(tTask* task,
                                        const tCaseInsensitiveBasicString& physicalChannel,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        int32 terminalConfig, float64 minVal, float64 maxVal,
                                        int32 units,
                                        const tCaseInsensitiveBasicString& customScaleName,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAICurrentChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig, float64 minVal,
    float64 maxVal, int32 units, int32 shuntResistorLoc, float64 extShuntResistorVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIThrmcplChan(tTask* task,
                                        const tCaseInsensitiveBasicString& physicalChannel,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        float64 minVal, float64 maxVal, int32 units,
                                        int32 cjcSource, float64 cjcVal,
                                        const tCaseInsensitiveBasicString& cjcChannel,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIRTDChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                    float64 maxVal, int32 units, int32 resistanceConfig,
                                    int32 currentExcitSource, float64 currentExcitVal,
                                    tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIThrmstrChanIex(tTask* task,
                                           const tCaseInsensitiveBasicString& physicalChannel,
                                           const tCaseInsensitiveBasicString& nameToAssign,
                                           float64 minVal, float64 maxVal, int32 units,
                                           int32 resistanceConfig, int32 currentExcitSource,
                                           float64 currentExcitVal, tNameVector& channels,
                                           tStatus2& status);
QO_API void MAPICreateTEDSAIThrmstrChanVex(tTask* task,
                                           const tCaseInsensitiveBasicString& physicalChannel,
                                           const tCaseInsensitiveBasicString& nameToAssign,
                                           float64 minVal, float64 maxVal, int32 units,
                                           int32 resistanceConfig, int32 voltageExcitSource,
                                           float64 voltageExcitVal, float64 r1,
                                           tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIResistanceChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal, int32 units,
    int32 resistanceConfig, int32 currentExcitSource, float64 currentExcitVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIStrainGageChan(tTask* task,
                                           const tCaseInsensitiveBasicString& physicalChannel,
                                           const tCaseInsensitiveBasicString& nameToAssign,
                                           float64 minVal, float64 maxVal, int32 units,
                                           float64 leadWireResistance, float64 initialBridgeVoltage,
                                           int32 voltageExcitSource, float64 voltageExcitVal,
                                           const tCaseInsensitiveBasicString& customScaleName,
                                           tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIForceBridgeChan(tTask* task,
                                            const tCaseInsensitiveBasicString& physicalChannel,
                                            const tCaseInsensitiveBasicString& nameToAssign,
                                            float64 minVal, float64 maxVal, int32 units,
                                            int32 voltageExcitSource, float64 voltageExcitVal,
                                            const tCaseInsensitiveBasicString& customScaleName,
                                            tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIPressureBridgeChan(tTask* task,
                                               const tCaseInsensitiveBasicString& physicalChannel,
                                               const tCaseInsensitiveBasicString& nameToAssign,
                                               float64 minVal, float64 maxVal, int32 units,
                                               int32 voltageExcitSource, float64 voltageExcitVal,
                                               const tCaseInsensitiveBasicString& customScaleName,
                                               tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAITorqueBridgeChan(tTask* task,
                                             const tCaseInsensitiveBasicString& physicalChannel,
                                             const tCaseInsensitiveBasicString& nameToAssign,
                                             float64 minVal, float64 maxVal, int32 units,
                                             int32 voltageExcitSource, float64 voltageExcitVal,
                                             const tCaseInsensitiveBasicString& customScaleName,
                                             tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIBridgeChan(tTask* task,
                                       const tCaseInsensitiveBasicString& physicalChannel,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       float64 minVal, float64 maxVal, int32 units,
                                       int32 voltageExcitSource, float64 voltageExcitVal,
                                       const tCaseInsensitiveBasicString& customScaleName,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIVoltageChanWithExcit(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig, float64 minVal,
    float64 maxVal, int32 units, int32 voltageExcitSource, float64 voltageExcitVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIPosLVDTChan(tTask* task,
                                        const tCaseInsensitiveBasicString& physicalChannel,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        float64 minVal, float64 maxVal, int32 units,
                                        int32 voltageExcitSource, float64 voltageExcitVal,
                                        float64 voltageExcitFreq, int32 ACExcitWireMode,
                                        const tCaseInsensitiveBasicString& customScaleName,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIPosRVDTChan(tTask* task,
                                        const tCaseInsensitiveBasicString& physicalChannel,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        float64 minVal, float64 maxVal, int32 units,
                                        int32 voltageExcitSource, float64 voltageExcitVal,
                                        float64 voltageExcitFreq, int32 ACExcitWireMode,
                                        const tCaseInsensitiveBasicString& customScaleName,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIAccelChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig, float64 minVal,
    float64 maxVal, int32 units, int32 currentExcitSource, float64 currentExcitVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIForceIEPEChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig, float64 minVal,
    float64 maxVal, int32 units, int32 currentExcitSource, float64 currentExcitVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateTEDSAIMicrophoneChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig, int32 units,
    float64 maxSndPressLevel, int32 currentExcitSource, float64 currentExcitVal,
    const tCaseInsensitiveBasicString& customScaleName, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAOCurrentChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                    float64 maxVal, int32 units,
                                    const tCaseInsensitiveBasicString& customScaleName,
                                    tNameVector& channels, tStatus2& status);
QO_API void MAPICreateAOFuncGenChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                                    const tCaseInsensitiveBasicString& nameToAssign, int32 type,
                                    float64 freq, float64 amplitude, float64 offset,
                                    tNameVector& channels, tStatus2& status);

}  // namespace nQOMSAI100
