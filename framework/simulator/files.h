// Whole files that the simulator reads: data sheets and saved objects, named in UTF-16.
#pragma once

#include "qo/strings.h"

namespace nQOMSAI100 {

enum class tFileRead { done, missing, failed, tooLarge, noMemory };

// The file's bytes, at most `maximum` of them: a larger file is tooLarge, and `bytes` then holds
// what was read. The file stays open to others, who may also replace it meanwhile.
tFileRead readWholeFile(const char16_t* path, size_t maximum, nQOULVS100::tVector<uInt8>& bytes);

}  // namespace nQOMSAI100
