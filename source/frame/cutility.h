// Checks shared by the channel and trigger functions.
#pragma once

#include "text.h"

namespace nQOZKA100 {

// Converts a terminal text that must name one terminal, filtering its white space. A list or
// range of two or more names raises kMoreThanOneTerminal with report items 43 (the attribute it is
// for) and 49 (the number of names), and leaves `name` empty. A single name, or a range of one, is
// kept as written.
void checkSingleName(int32 attributeID, const char* text, tCaseInsensitiveBasicString& name,
                     tStatus2& status);

}  // namespace nQOZKA100
