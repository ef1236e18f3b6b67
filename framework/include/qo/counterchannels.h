// The framework's operations that make counter channels, one for each kind of measurement or
// pulse. Each takes the task, the counters ("Sim1/ctr0:1") and the names to assign first, the
// task's channel list and the status last, and between them the creator's own arguments in the
// order of the public function. Enumerations arrive as the public int32 values, unchanged.
#pragma once

#include "qo/tasks.h"

namespace nQOMSAI100 {

QO_API void MAPICreateCIFreqChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                 const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                 float64 maxVal, int32 units, int32 startingEdge, int32 measMethod,
                                 float64 measTime, uInt32 divisor,
                                 const tCaseInsensitiveBasicString& customScale,
                                 tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIPeriodChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                   const tCaseInsensitiveBasicString& nameToAssign, float64 minVal,
                                   float64 maxVal, int32 units, int32 startingEdge,
                                   int32 measMethod, float64 measTime, uInt32 divisor,
                                   const tCaseInsensitiveBasicString& customScale,
                                   tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCICountEdgesChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign, int32 edge,
                                       uInt32 initialCount, int32 countDirection,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIDutyCycleChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                      const tCaseInsensitiveBasicString& nameToAssign,
                                      float64 minFreq, float64 maxFreq, int32 startingEdge,
                                      const tCaseInsensitiveBasicString& customScale,
                                      tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIPulseWidthChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       float64 minVal, float64 maxVal, int32 units,
                                       int32 startingEdge,
                                       const tCaseInsensitiveBasicString& customScale,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCISemiPeriodChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       float64 minVal, float64 maxVal, int32 units,
                                       const tCaseInsensitiveBasicString& customScale,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCITwoEdgeSepChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       float64 minVal, float64 maxVal, int32 units, int32 firstEdge,
                                       int32 secondEdge,
                                       const tCaseInsensitiveBasicString& customScale,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCILinEncoderChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       int32 decodingType, uInt32 zIndexEnable, float64 zIndexValue,
                                       int32 zIndexPhase, int32 units, float64 distPerPulse,
                                       float64 initialPos,
                                       const tCaseInsensitiveBasicString& customScale,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIAngEncoderChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       int32 decodingType, uInt32 zIndexEnable, float64 zIndexValue,
                                       int32 zIndexPhase, int32 units, uInt32 pulsesPerRev,
                                       float64 initialAngle,
                                       const tCaseInsensitiveBasicString& customScale,
                                       tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCILinVelocityChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        float64 minVal, float64 maxVal, int32 decodingType,
                                        int32 units, float64 distPerPulse,
                                        const tCaseInsensitiveBasicString& customScale,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIAngVelocityChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                        const tCaseInsensitiveBasicString& nameToAssign,
                                        float64 minVal, float64 maxVal, int32 decodingType,
                                        int32 units, uInt32 pulsesPerRev,
                                        const tCaseInsensitiveBasicString& customScale,
                                        tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIGPSTimestampChan(tTask* task, const tCaseInsensitiveBasicString& counter,
                                         const tCaseInsensitiveBasicString& nameToAssign,
                                         int32 units, int32 syncMethod,
                                         const tCaseInsensitiveBasicString& customScale,
                                         tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIPulseChanFreq(tTask* task, const tCaseInsensitiveBasicString& counter,
                                      const tCaseInsensitiveBasicString& nameToAssign,
                                      float64 minVal, float64 maxVal, int32 units,
                                      tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIPulseChanTime(tTask* task, const tCaseInsensitiveBasicString& counter,
                                      const tCaseInsensitiveBasicString& nameToAssign,
                                      float64 minVal, float64 maxVal, int32 units,
                                      tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCIPulseChanTicks(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       const tCaseInsensitiveBasicString& sourceTerminal,
                                       float64 minVal, float64 maxVal, tNameVector& channels,
                                       tStatus2& status);
QO_API void MAPICreateCOPulseChanFreq(tTask* task, const tCaseInsensitiveBasicString& counter,
                                      const tCaseInsensitiveBasicString& nameToAssign, int32 units,
                                      int32 idleState, float64 initialDelay, float64 freq,
                                      float64 dutyCycle, tNameVector& channels, tStatus2& status);
QO_API void MAPICreateCOPulseChanTime(tTask* task, const tCaseInsensitiveBasicString& counter,
                                      const tCaseInsensitiveBasicString& nameToAssign, int32 units,
                                      int32 idleState, float64 initialDelay, float64 lowTime,
                                      float64 highTime, tNameVector& channels, tStatus2& status);
// The tick counts arrive as the caller's bits, unsigned.
QO_API void MAPICreateCOPulseChanTicks(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       const tCaseInsensitiveBasicString& sourceTerminal,
                                       int32 idleState, uInt32 initialDelay, uInt32 lowTicks,
                                       uInt32 highTicks, tNameVector& channels, tStatus2& status);

}  // namespace nQOMSAI100
