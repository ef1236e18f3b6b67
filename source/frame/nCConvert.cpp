// Texts and arrays between the caller and the framework.
#include <cstring>

#include "buffers.h"
#include "qo/names.h"

namespace nQOZKA100 {

// The string only remembers that an allocation failed; this turns the flag into a code on the
// status.
void checkAllocation(const tCaseInsensitiveBasicString& text, tStatus2& status) {
  if (text.allocationFailed()) status.setCode(kOutOfMemory);
}

void utf8ToWideStringPlain(const char* text, tCaseInsensitiveBasicString& wide,
                           tLocalStatus& record) {
  if (record.code < 0) return;
  // Null and empty texts both give an empty string without an error, and strlen below never meets
  // a null pointer.
  if (!text || !*text) return wide.clear();
  utf8RangeToWideString(text, std::strlen(text), wide, record);
}

void utf8ToWideString(const char* text, tCaseInsensitiveBasicString& wide, tStatus2& status) {
  // The record starts with the status's code, so an earlier error makes the plain helper return
  // and leaves `wide` as it was. The record's code reaches the status when `bound` is destroyed.
  tBoundLocalStatus bound(status);
  utf8ToWideStringPlain(text, wide, bound.record);
}

void utf8ToFilteredName(const char* text, tCaseInsensitiveBasicString& wide, tStatus2& status) {
  // A first buffer that the caller's string could not get is reported here, ahead of the
  // conversion, which does nothing once the status is in error.
  checkAllocation(wide, status);
  utf8ToWideString(text, wide, status);
  nQOMSAI100::filterWhiteSpaceW(wide, status);
}

void utf8ToFreeText(const char* text, tCaseInsensitiveBasicString& wide, tStatus2& status) {
  checkAllocation(wide, status);
  utf8ToWideString(text, wide, status);
  nQOMSAI100::trimWhiteSpaceW(wide, status);
}

void utf8ToNarrowFreeText(const char* text, tNarrowString& narrow, tStatus2& status) {
  utf8ToNarrowString(text, narrow, status);
  nQOMSAI100::trimWhiteSpacemb(narrow, status);
}

void utf8ToNarrowStringPlain(const char* text, tNarrowString& narrow, tLocalStatus& record) {
  if (record.code < 0) return;
  // The bytes are copied unchanged, so malformed UTF-8 is not noticed here.
  if (!text || !*text) return narrow.clear();
  if (!narrow.assign(text, std::strlen(text))) raiseStatusPlain(record, kOutOfMemory);
}

void utf8ToNarrowString(const char* text, tNarrowString& narrow, tStatus2& status) {
  tBoundLocalStatus bound(status);
  utf8ToNarrowStringPlain(text, narrow, bound.record);
}

void copyWideString(const tCaseInsensitiveBasicString& source,
                    tCaseInsensitiveBasicString& destination, tLocalStatus& record) {
  if (record.code < 0) return;
  if (!destination.assign(source.data(), source.size())) raiseStatusPlain(record, kOutOfMemory);
}

void copyWideStringWithStatus(const tCaseInsensitiveBasicString& source,
                              tCaseInsensitiveBasicString& destination, tStatus2& status) {
  tBoundLocalStatus bound(status);
  copyWideString(source, destination, bound.record);
}

// A non-zero result comes only from a size query and counts the terminating NUL; a copy returns 0.
// For the text "Dev1" a query returns 5 and a buffer of 5 takes it all. A buffer of 4 is left
// untouched with kTextBufferTooSmall, or under truncate receives "Dev" and kTextTruncated.
uInt32 wideToCallerBuffer(const tCaseInsensitiveBasicString& text, char* buffer, uInt32 bufferSize,
                          bool& sizeQuery, tLocalStatus& record, tTooSmall tooSmall) {
  if (record.code < 0) return 0;
  tNarrowString narrow(tNarrowString::firstBuffer);
  if (narrow.allocationFailed()) raiseStatusPlain(record, kOutOfMemory);
  wideRangeToUtf8String(text.data(), text.size(), narrow, record);
  // After a failed conversion the length is 0, so a usable buffer still ends up holding an empty
  // string.
  size_t length = record.code < 0 ? 0 : narrow.size();
  if (!buffer || bufferSize == 0) {
    // The flag is set even for an empty text, whose size is given as 0 rather than 1 for the NUL.
    sizeQuery = true;
    return length ? static_cast<uInt32>(length + 1) : 0;
  }
  // bufferSize is at least 1 here, so the subtraction cannot wrap.
  if (length > bufferSize - 1) {
    if (tooSmall == tTooSmall::refuse) {
      raiseStatusPlain(record, kTextBufferTooSmall);
      return 0;
    }
    raiseStatusPlain(record, kTextTruncated);
    length = bufferSize - 1;  // may cut a character in two: the caller asked for bytes
  }
  std::memcpy(buffer, narrow.data(), length);
  buffer[length] = '\0';
  return 0;
}

namespace {

// Runs a copy of the refusing kind on a record bound to the status. kTextBufferTooSmall then gets
// the bytes needed (99), measured by the same copy as a size query on a fresh record, and the size
// given (12).
template <class Copy>
uInt32 copyWithReport(char* buffer, uInt32 bufferSize, bool& sizeQuery, tStatus2& status,
                      Copy copy) {
  if (status.isError()) return 0;
  tBoundLocalStatus bound(status);
  uInt32 result = copy(buffer, bufferSize, sizeQuery, bound.record);
  // The code must be in the status before it is read on the next line; the destructor's own fold
  // then does nothing.
  bound.foldBack();
  if (status.code() != kTextBufferTooSmall) return result;
  bool measured = false;
  // The bound record holds the error and would make the copy return 0 at once, so measuring needs
  // a fresh one. The separate flag keeps the caller's sizeQuery as the real copy left it.
  tLocalStatus fresh = initLocalStatus();
  uInt32 needed = copy(nullptr, 0, measured, fresh);
  tGenericStatusDescription description;
  description.addLong(kReportBytesNeeded, static_cast<int32>(fresh.code < 0 ? 0 : needed));
  description.addUnsigned(kReportSizeGiven, bufferSize);
  status.setDescription(description);
  return result;
}

}  // namespace

uInt32 wideToCallerBufferWithReport(const tCaseInsensitiveBasicString& text, char* buffer,
                                    uInt32 bufferSize, bool& sizeQuery, tStatus2& status) {
  return copyWithReport(buffer, bufferSize, sizeQuery, status,
                        [&](char* to, uInt32 size, bool& flag, tLocalStatus& record) {
                          return wideToCallerBuffer(text, to, size, flag, record);
                        });
}

uInt32 copyToCallerBuffer(const tCaseInsensitiveBasicString& text, char* buffer, uInt32 bufferSize,
                          bool& sizeQuery, tLocalStatus& record) {
  return wideToCallerBuffer(text, buffer, bufferSize, sizeQuery, record, tTooSmall::truncate);
}

uInt32 copyToCallerBufferWithStatus(const tCaseInsensitiveBasicString& text, char* buffer,
                                    uInt32 bufferSize, bool& sizeQuery, tStatus2& status) {
  // With a status already in error the copy returns 0 and does not touch the buffer.
  tBoundLocalStatus bound(status);
  return copyToCallerBuffer(text, buffer, bufferSize, sizeQuery, bound.record);
}

uInt32 wideStringListToCallerBuffer(const tNameVector& names, char* buffer, uInt32 bufferSize,
                                    bool& sizeQuery, tLocalStatus& record) {
  if (record.code < 0) return 0;
  // An empty list returns here without setting sizeQuery, even when the caller asked for the size.
  if (names.empty()) {
    if (buffer && bufferSize) buffer[0] = '\0';
    return 0;
  }
  tCaseInsensitiveBasicString joined;
  // The names "ai0" and "ai1" become "ai0, ai1": 8 bytes, so a size query returns 9.
  for (size_t at = 0; at < names.size(); ++at) {
    if (at) joined.append(u", ", 2);
    joined.append(names[at]);
  }
  // Failed appends are checked once, after the loop, through the string's flag.
  if (joined.allocationFailed()) raiseStatusPlain(record, kOutOfMemory);
  uInt32 result = wideToCallerBuffer(joined, buffer, bufferSize, sizeQuery, record);
  return record.code >= 0 && sizeQuery ? result : 0;
}

uInt32 copyStringVectorToBuffer(const tNameVector& names, char* buffer, uInt32 bufferSize,
                                bool& sizeQuery, tStatus2& status) {
  return copyWithReport(buffer, bufferSize, sizeQuery, status,
                        [&](char* to, uInt32 size, bool& flag, tLocalStatus& record) {
                          return wideStringListToCallerBuffer(names, to, size, flag, record);
                        });
}

}  // namespace nQOZKA100
