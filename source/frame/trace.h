// Call tracing through the optional tracing library. Every traced export describes its
// parameters and outputs with the values below; while tracing is off nothing but the mode word
// is read.
#pragma once

#include <cstring>

#include "qo/types.h"

namespace nQOZKA100 {

// How the tracing library shows a value.
enum tTraceCode : int32 {
  kTraceUInt32Value = 1,
  kTraceUInt32Array = 2,
  kTraceInt32Array = 4,
  kTraceUInt16Array = 6,
  kTraceInt16Array = 8,
  kTraceUInt8Array = 10,
  kTraceFloat64Value = 19,
  kTraceFloat64Array = 20,
  kTraceBool32 = 21,
  kTraceBool32Output = 22,
  kTraceCreatedTask = 51,
  kTraceArraySize = 58,
  kTraceUInt32 = 71,
  kTraceInt32 = 75,
  kTraceFloat64 = 81,
  kTraceUInt32Output = 82,
  kTraceInt32Output = 86,
  kTraceTextBuffer = 89,
  kTraceFloat64OutputGenerated = 91,
  kTraceFloat64Output = 92,
  kTracePointer = 93,
  kTraceUInt64 = 95,
  kTraceUInt64Output = 96,
  kTraceInt32ArrayGenerated = 102,
  kTraceEnumeration = 103,
  kTraceAbsoluteTime = 108,
  kTraceAbsoluteTimeOutput = 109,
  kTraceText = 110,
};

// One recorded value. The address stays valid for as long as the descriptor lives, which is the
// full expression of the call that records it.
class tTraced {
 public:
  const char* name;
  const void* address;
  uInt32 elementSize;
  uInt32 totalSize;
  int32 code;
  // An input array takes a second position: its elements.
  const tTraced* elements = nullptr;

  tTraced(const char* name_, const void* address_, uInt32 element, uInt32 total, int32 code_)
      : name(name_), address(address_), elementSize(element), totalSize(total), code(code_) {}
};

// A scalar parameter, recorded as its own bytes.
template <class T>
tTraced traced(const char* name, const T& value, int32 code) {
  return tTraced(name, &value, sizeof(T), sizeof(T), code);
}

// A pointer is recorded with its own size: 4 bytes in the product.
constexpr uInt32 pointerSize = sizeof(void*);

// A text parameter as its text; a NULL text as the pointer.
inline tTraced tracedText(const char* name, const char* const& text) {
  if (!text) return tTraced(name, &text, pointerSize, pointerSize, kTracePointer);
  return tTraced(name, text, 1, static_cast<uInt32>(std::strlen(text)), kTraceText);
}

// A pointer parameter (an output, a buffer, callback data) as the pointer, with its code when it
// is not NULL.
template <class T>
tTraced tracedPointer(const char* name, T* const& pointer, int32 code) {
  return tTraced(name, &pointer, pointerSize, pointerSize, pointer ? code : kTracePointer);
}

// A text output, read from the caller's buffer up to its NUL and never beyond `bufferSize`.
inline tTraced tracedTextOutput(const char* name, char* const& buffer, uInt32 bufferSize) {
  if (!buffer) return tTraced(name, &buffer, pointerSize, pointerSize, kTracePointer);
  size_t length = 0;
  while (length < bufferSize && buffer[length]) ++length;
  return tTraced(name, buffer, 1, static_cast<uInt32>(length), kTraceText);
}

// The tracing state of one call.
class tTraceRecord {
 public:
  // Starts the record when tracing is on; returns whether it did.
  bool begin(const char* functionName);
  bool active() const { return cookie_ != 0; }
  void parameters(const tTraced* const* values, uInt32 count);
  // The outputs, then the result at the next position, then the end of the returns.
  void returns(const tTraced* const* values, uInt32 count, const char* resultName, int32 result,
               bool success);
  // The final end of returns, when the cookie is still held.
  void close();

 private:
  uInt32 cookie_ = 0;
};

// The mode word is read at every call; this is all an untraced call costs.
bool tracingMayBeOn();

}  // namespace nQOZKA100
