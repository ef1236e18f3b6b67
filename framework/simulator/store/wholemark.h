// The mark that a saved file begins with: one comment line that gives the length and the CRC-32
// of the text after it, "# whole: 1234 bytes, CRC-32 89abcdef". A file cut short or changed in
// any value fails its check, and so is never read as other settings; a file whose line endings a
// user's tools changed, or that they gave a byte-order mark or blank lines at its end, is the
// same file. A file written before the mark existed lacks it, and is read as it is.
#pragma once

#include <cstddef>

#include "qo/strings.h"
#include "qo/types.h"

namespace nQOMSAI100 {

// Room for the mark of any file, with its line break and a NUL.
constexpr size_t kWholeMarkBytes = 64;

// Writes the mark of the `count` bytes, with its line break, into `mark`; returns its length.
size_t wholeMarkOf(const char* bytes, size_t count, char (&mark)[kWholeMarkBytes]);

enum class tWholeCheck { whole, unmarked, changed, noMemory };

// Makes the file's bytes the text as the store reads it, in place: without a UTF-8 byte-order
// mark, with "\r\n" as "\n", and with one line break after its last line that is not blank.
// Saves write their files so. Then tells whether the text is whole (its mark agrees), changed
// since it was saved (its first line is a mark, or a comment that names one, that disagrees), or
// unmarked (a file of an earlier version, or one whose first line was deleted); noMemory without
// memory for the text as read.
tWholeCheck checkWhole(nQOULVS100::tVector<uInt8>& bytes);

}  // namespace nQOMSAI100
