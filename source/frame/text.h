// UTF-8 to and from the framework's UTF-16 strings, and decimal texts. Each conversion has a
// record form, which does nothing once its record holds an error, and a status form.
#pragma once

#include "qo/strings.h"
#include "status.h"

namespace nQOZKA100 {

using nQOULVS100::tCaseInsensitiveBasicString;
using nQOULVS100::tNameVector;
using nQOULVS100::tNarrowString;
using nQOULVS100::tVector;

// NULL and "" give an empty string. Malformed UTF-8 becomes U+FFFD and is no error.
void utf8ToWideStringPlain(const char* text, tCaseInsensitiveBasicString& wide,
                           tLocalStatus& record);
void utf8ToWideString(const char* text, tCaseInsensitiveBasicString& wide, tStatus2& status);
void utf8RangeToWideString(const char* bytes, size_t count, tCaseInsensitiveBasicString& wide,
                           tLocalStatus& record);
// Unpaired surrogates become U+FFFD.
void wideRangeToUtf8String(const char16_t* units, size_t count, tNarrowString& narrow,
                           tLocalStatus& record);
// Each byte becomes one code unit; for ASCII texts only.
void utf8BytesToWideString(const char* bytes, size_t count, tCaseInsensitiveBasicString& wide,
                           tLocalStatus& record);
void systemCodePageToWideString(const char* text, size_t count, tCaseInsensitiveBasicString& wide,
                                tLocalStatus& record);
// The bytes as they are; NULL and "" give an empty string.
void utf8ToNarrowStringPlain(const char* text, tNarrowString& narrow, tLocalStatus& record);
void utf8ToNarrowString(const char* text, tNarrowString& narrow, tStatus2& status);
void copyWideString(const tCaseInsensitiveBasicString& source,
                    tCaseInsensitiveBasicString& destination, tLocalStatus& record);
void copyWideStringWithStatus(const tCaseInsensitiveBasicString& source,
                              tCaseInsensitiveBasicString& destination, tStatus2& status);
void int32ToDecimalText(int32 value, tNarrowString& narrow, tLocalStatus& record);
void int32ToWideDecimal(const int32* value, tCaseInsensitiveBasicString& wide,
                        tLocalStatus& record);

// kOutOfMemory when a string of the call could not get its memory (written directly, no origin).
void checkAllocation(const tCaseInsensitiveBasicString& text, tStatus2& status);

// The white-space rules of an argument text, with the allocation check of its string. A name
// (a device, a physical channel) loses all its white space. Free text (a file path, a group
// name) loses it at its ends only: a blank inside a path is part of the file's name.
void utf8ToFilteredName(const char* text, tCaseInsensitiveBasicString& wide, tStatus2& status);
void utf8ToFreeText(const char* text, tCaseInsensitiveBasicString& wide, tStatus2& status);
// Free text kept as its UTF-8 bytes.
void utf8ToNarrowFreeText(const char* text, tNarrowString& narrow, tStatus2& status);

}  // namespace nQOZKA100
