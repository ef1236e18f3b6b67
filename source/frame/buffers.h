// Texts and arrays into and out of the caller's memory.
//
// Text: a NULL buffer or a size of 0 asks for the size, the NUL included (0 for an empty text);
// nothing is written. A buffer that is too small either gets nothing and kTextBufferTooSmall (the
// getters' kind) or the first size - 1 bytes, a NUL and warning kTextTruncated (the error texts'
// kind). Array: a NULL array or a size of 0 asks for the element count; one that is too small gets
// nothing and kArrayTooSmall. An input array that is NULL gives kArrayNull, whatever its count.
#pragma once

#include <cstring>

#include "text.h"

namespace nQOZKA100 {

enum class tTooSmall { refuse, truncate };

// Returns the bytes needed after a size query (setting `sizeQuery`), else 0.
uInt32 wideToCallerBuffer(const tCaseInsensitiveBasicString& text, char* buffer, uInt32 bufferSize,
                          bool& sizeQuery, tLocalStatus& record,
                          tTooSmall tooSmall = tTooSmall::refuse);
// The refusing kind on a status, with report items 99 (bytes needed) and 12 (size given).
uInt32 wideToCallerBufferWithReport(const tCaseInsensitiveBasicString& text, char* buffer,
                                    uInt32 bufferSize, bool& sizeQuery, tStatus2& status);
// The truncating kind.
uInt32 copyToCallerBuffer(const tCaseInsensitiveBasicString& text, char* buffer, uInt32 bufferSize,
                          bool& sizeQuery, tLocalStatus& record);
uInt32 copyToCallerBufferWithStatus(const tCaseInsensitiveBasicString& text, char* buffer,
                                    uInt32 bufferSize, bool& sizeQuery, tStatus2& status);
// The names joined by ", ", the refusing kind. An empty list writes a lone NUL and answers a
// size query with 0 without setting `sizeQuery`.
uInt32 wideStringListToCallerBuffer(const tNameVector& names, char* buffer, uInt32 bufferSize,
                                    bool& sizeQuery, tLocalStatus& record);
// The same on a status, with the bytes needed and the size given reported to kTextBufferTooSmall.
uInt32 copyStringVectorToBuffer(const tNameVector& names, char* buffer, uInt32 bufferSize,
                                bool& sizeQuery, tStatus2& status);

// Returns the element count after a size query, else 0.
template <class T>
uInt32 copyVectorToCallerArray(const tVector<T>& values, T* array, uInt32 arraySize,
                               tLocalStatus& record) {
  if (record.code < 0) return 0;
  if (!array || arraySize == 0) return static_cast<uInt32>(values.size());
  if (arraySize < values.size()) {
    raiseStatusPlain(record, kArrayTooSmall);
    return 0;
  }
  if (!values.empty()) std::memcpy(array, values.data(), values.size() * sizeof(T));
  return 0;
}

template <class T>
void copyCallerArrayToVector(const T* array, uInt32 count, tVector<T>& values,
                             tLocalStatus& record) {
  if (record.code < 0) return;
  if (!array) {
    raiseStatusPlain(record, kArrayNull);
    return;
  }
  if (!values.assign(array, count)) raiseStatusPlain(record, kOutOfMemory);
}

// The status forms: kArrayTooSmall with items 100 (elements needed) and 12 (size given); kArrayNull
// with item 101 = 1.
template <class T>
uInt32 copyVectorToArray(const tVector<T>& values, T* array, uInt32 arraySize, tStatus2& status) {
  if (status.isError()) return 0;
  tBoundLocalStatus bound(status);
  uInt32 result = copyVectorToCallerArray(values, array, arraySize, bound.record);
  bound.foldBack();
  if (status.code() == kArrayTooSmall) {
    tGenericStatusDescription description;
    description.addUnsigned(kReportElementsNeeded, static_cast<uInt32>(values.size()));
    description.addUnsigned(kReportSizeGiven, arraySize);
    status.setDescription(description);
  }
  return result;
}

template <class T>
void copyArrayToVector(const T* array, uInt32 count, tVector<T>& values, tStatus2& status) {
  if (status.isError()) return;
  tBoundLocalStatus bound(status);
  copyCallerArrayToVector(array, count, values, bound.record);
  bound.foldBack();
  if (status.code() == kArrayNull) {
    tGenericStatusDescription description;
    description.addUnsigned(kReportArgumentPosition, 1);
    status.setDescription(description);
  }
}

}  // namespace nQOZKA100
