// Case folding for the framework's own use, such as keys that must not differ by case alone.
#pragma once

#include "qo/strings.h"

namespace nQOULVS100 {

// The text with every unit replaced by its full case folding, the form in which two names that
// compare equal without regard to case are equal unit for unit. False without memory.
bool foldCase(const tCaseInsensitiveBasicString& text, tCaseInsensitiveBasicString& folded);
// A hash of the text's case folding, taken without memory: texts that compare equal without
// regard to case hash alike.
size_t hashFolded(const tCaseInsensitiveBasicString& text);

}  // namespace nQOULVS100
