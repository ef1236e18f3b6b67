// The test seam: fail the nth allocation, make a named operation raise a code, count
// allocations, and see the last operations with their arguments. While nothing is armed it
// costs one relaxed load per allocation and per operation.
#pragma once

#include "qo/status.h"

namespace nQOSEAM100 {

using nQOMDBG100::tStatus2;

// Allocations from now on, counted from 1; 0 disarms. Only the nth fails.
QO_API void failAllocation(uInt64 nth);
// How many allocations were asked for since the process started.
QO_API uInt64 allocationCount();
// How many allocations are held now: those made and not yet freed.
QO_API uInt64 liveAllocations();
// From now on the named framework operation raises `code` instead of doing its work; code 0
// disarms it. One operation can be armed at a time.
QO_API void raiseOnOperation(const char* operation, int32 code);
// The same for the next `times` calls of the operation only; after them it is disarmed.
QO_API void raiseOnOperationTimes(const char* operation, int32 code, uInt32 times);
// Whether operations are noted in the journal; off at start.
QO_API void keepJournal(bool on);
// Disarms everything, stops the journal and forgets it.
QO_API void reset();
// The last operations, newest last, one per line: "name arg1 arg2 ...". Writes at most `size`
// bytes including the NUL and returns the bytes the whole journal needs.
QO_API size_t journal(char* buffer, size_t size);

// Reports the fault whose channel list has the ID `listID` on the channels named (a name
// list), as the task's devices would; an empty list clears it.
QO_API void reportFault(void* taskHandle, int32 listID, const char16_t* channels, tStatus2& status);

// For the framework's operations: notes the call in the journal and tells whether it is to fail.
// Returns true, with the armed code raised, when the operation must not do its work.
QO_API bool enterOperation(const char* operation, const char* arguments, tStatus2& status);

}  // namespace nQOSEAM100
