// Name lists: "Sim1/in0:3, Sim2/in5". Names ignore case and the blanks around them; a range
// "prefixN:M" stands for the names prefixN to prefixM, counting up or down.
#pragma once

#include "qo/status.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;
using nQOULVS100::tNameVector;

// Removes every white-space character in place.
QO_API void filterWhiteSpaceW(tCaseInsensitiveBasicString& text, tStatus2& status);
// Removes the white space at both ends only, as free text such as a file path needs.
QO_API void trimWhiteSpaceW(tCaseInsensitiveBasicString& text, tStatus2& status);
QO_API void filterWhiteSpacemb(nQOULVS100::tNarrowString& text, tStatus2& status);
// The same trim for UTF-8 held as bytes: only ASCII white space counts.
QO_API void trimWhiteSpacemb(nQOULVS100::tNarrowString& text, tStatus2& status);
// Expands a list into its names, ranges expanded; an empty text gives no names. A malformed
// range raises kMalformedNameList.
QO_API void cpStringWcToVector(const tCaseInsensitiveBasicString& list, tNameVector& names,
                               tStatus2& status);
// Joins names with ", ".
QO_API void cpListToStringW(const tNameVector& names, tCaseInsensitiveBasicString& list,
                            tStatus2& status);

}  // namespace nQOMSAI100
