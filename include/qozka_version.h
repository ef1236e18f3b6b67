// The library's version, for the components of the platform that check it (C++ only).
#pragma once

#include "ulvix.h"

namespace nQOZKA100 {

// A packed version: bits 31-24 major, 23-20 minor, 19-16 update, 15-12 phase (0xC: a final
// release), 11-0 build. Versions compare as unsigned numbers.
struct tSSVersion {
  uInt32 packed;
};

// The status is a plain code: negative error, positive warning. These two never change it.
ULVIX_EXPORT tSSVersion ULVIX_CALL getCurrentVersion(int32& status);
ULVIX_EXPORT tSSVersion ULVIX_CALL getOldestCompatibleVersion(int32& status);

// Checks that the range [oldest, newest] of versions the caller works with meets the library's:
// -50000 for a reversed range, -50253 when the caller needs something older than the library
// supports, -50252 when it needs something newer than the library is. A status that holds an
// error is left alone; an error replaces a warning. A failure is also written to the standard
// error stream, naming the component when componentName is not NULL.
ULVIX_EXPORT void ULVIX_CALL compareVersion(const tSSVersion& newest, const tSSVersion& oldest,
                                            int32& status, const char* componentName);

}  // namespace nQOZKA100
