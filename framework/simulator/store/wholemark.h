// The mark that a saved file begins with: one comment line that gives the length and the CRC-32
// of the bytes after it, "# whole: 1234 bytes, CRC-32 89abcdef". A file cut short or changed in
// any byte fails its check, and so is never read as other settings. A file written before the
// mark existed begins with its [saved] section instead, and is read as it is.
#pragma once

#include <cstddef>

#include "qo/types.h"

namespace nQOMSAI100 {

// Room for the mark of any file, with its line break and a NUL.
constexpr size_t kWholeMarkBytes = 64;

// Writes the mark of the `count` bytes, with its line break, into `mark`; returns its length.
size_t wholeMarkOf(const char* bytes, size_t count, char (&mark)[kWholeMarkBytes]);

enum class tWholeCheck { whole, unmarked, damaged };

// Whether the file's bytes are whole (their mark agrees), unmarked (a file of an earlier version,
// which begins with its [saved] section) or damaged (anything else).
tWholeCheck checkWhole(const uInt8* bytes, size_t count);

}  // namespace nQOMSAI100
