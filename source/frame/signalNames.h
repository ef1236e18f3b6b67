// The names of the public signal and trigger IDs, as the trace shows them: the signals that
// events are registered for and the triggers sent from software share one set.
#pragma once

#include "trace.h"

namespace nQOZKA100 {

inline constexpr tTraceName signalNames[] = {
    {12484, "Ulvix_Val_AIConvertClock"},       {12536, "Ulvix_Val_10MHzRefClock"},
    {12486, "Ulvix_Val_20MHzTimebaseClock"},   {12487, "Ulvix_Val_SampleClock"},
    {12488, "Ulvix_Val_ReferenceTrigger"},     {12491, "Ulvix_Val_StartTrigger"},
    {12492, "Ulvix_Val_AIHoldCmpltEvent"},     {12494, "Ulvix_Val_CounterOutputEvent"},
    {12511, "Ulvix_Val_ChangeDetectionEvent"}, {12512, "Ulvix_Val_WDTExpiredEvent"},
    {12530, "Ulvix_Val_SampleCompleteEvent"},
};

}  // namespace nQOZKA100
