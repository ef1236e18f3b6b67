// The framework's operations that make counter channels, one for each kind of measurement or
// pulse. Each takes the task, the counters ("Sim1/ctr0:1") and the names to assign first, the
// task's channel list and the status last, and between them the creator's own arguments in the
// order of the public function. Enumerations arrive as the public int32 values, unchanged.
#pragma once

#include "channel_operations.h"
#include "qo/tasks.h"

namespace nQOMSAI100 {

// The operations of the kinds in the catalogue of channel kinds are declared, from it, in
// channel_operations.h; those of the kinds counted in ticks, whose source terminal is checked
// first, are declared here.
QO_API void MAPICreateCIPulseChanTicks(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       const tCaseInsensitiveBasicString& sourceTerminal,
                                       float64 minVal, float64 maxVal, tNameVector& channels,
                                       tStatus2& status);
QO_API void MAPICreateCOPulseChanTicks(tTask* task, const tCaseInsensitiveBasicString& counter,
                                       const tCaseInsensitiveBasicString& nameToAssign,
                                       const tCaseInsensitiveBasicString& sourceTerminal,
                                       int32 idleState, uInt32 initialDelay, uInt32 lowTicks,
                                       uInt32 highTicks, tNameVector& channels, tStatus2& status);

}  // namespace nQOMSAI100
