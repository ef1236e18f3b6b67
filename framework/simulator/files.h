// What the simulator reads from outside itself: whole files (data sheets and saved objects,
// named in UTF-16) and environment variables.
#pragma once

#include "qo/strings.h"

namespace nQOMSAI100 {

enum class tFileRead { done, missing, failed, tooLarge, noMemory };

// The file's bytes, at most `maximum` of them: a larger file is tooLarge, and `bytes` then holds
// what was read. The file stays open to others, who may also replace it meanwhile.
tFileRead readWholeFile(const char16_t* path, size_t maximum, nQOULVS100::tVector<uInt8>& bytes);

// An environment variable's value as the system holds it, in UTF-16; empty when it is not set.
// False without memory for it.
bool readEnvironment(const char16_t* variable, nQOULVS100::tCaseInsensitiveBasicString& value);

}  // namespace nQOMSAI100
