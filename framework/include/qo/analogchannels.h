// The framework's operations that make analog channels of every kind other than voltage: sensor
// inputs, inputs described by TEDS data, the power supply, current and function-generator outputs.
// Like those of qo/mapi.h, each does nothing when the status holds an error, takes the public
// int32 values unchanged, appends the new channels' names to `channels`, and leaves the task as it
// was when it refuses.
#pragma once

#include "channel_operations.h"
#include "qo/mapi.h"

namespace nQOMSAI100 {

using nQOULVS100::tVector;

// The operations of the kinds in the catalogue of channel kinds are declared, from it, in
// channel_operations.h; the rosette kind, which reports a second list, is declared here.
QO_API void MAPICreateAIRosetteStrainGageChan(
    tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
    const tCaseInsensitiveBasicString& nameToAssign, float64 minVal, float64 maxVal,
    int32 rosetteType, float64 gageOrientation, const tVector<int32>& data, int32 strainConfig,
    float64 leadWireResistance, int32 excitSource, float64 voltageExcitVal, float64 gageFactor,
    float64 nominalGageResistance, float64 poissonRatio, void* stringResources,
    tNameVector& channels, tNameVector& strainChannels, tStatus2& status);

}  // namespace nQOMSAI100
