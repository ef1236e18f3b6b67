// Call tracing through the optional tracing library. Every traced export describes its
// parameters and outputs with the values below; while tracing is off nothing but the mode word
// is read.
#pragma once

#include <algorithm>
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

// One recorded value, and for an input array its elements as a second one. A descriptor may
// hold the bytes it records (an enumeration's pair), so it is never copied.
class tTraced {
 public:
  struct tPart {
    const void* address;
    uInt32 elementSize;
    uInt32 totalSize;
    int32 code;
  };

  tTraced(const char* name, const void* address, uInt32 elementSize, uInt32 totalSize, int32 code)
      : name_(name), first_{address, elementSize, totalSize, code} {}
  // An enumeration: the pair {attribute ID that names its values, value}.
  tTraced(const char* name, int32 attributeID, int32 value)
      : name_(name), pair_{attributeID, value}, first_{pair_, 4, 8, kTraceEnumeration} {}
  // An input array: the pointer, and its elements at the next position.
  tTraced(const char* name, const tPart& pointer, const tPart& elements)
      : name_(name), first_(pointer), elements_(elements), hasElements_(true) {}
  tTraced(const tTraced&) = delete;
  tTraced& operator=(const tTraced&) = delete;

  const char* name() const { return name_; }
  const tPart& first() const { return first_; }
  const tPart* elements() const { return hasElements_ ? &elements_ : nullptr; }

 private:
  const char* name_;
  int32 pair_[2] = {};
  tPart first_;
  tPart elements_{};
  bool hasElements_ = false;
};

// A pointer is recorded with its own size: 4 bytes in the product.
constexpr uInt32 pointerSize = sizeof(void*);

// A scalar parameter or output, recorded as its own bytes.
template <class T>
tTraced traced(const char* name, const T& value, int32 code) {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer is traced as itself
  constexpr uInt32 size = sizeof(T);
  return tTraced(name, &value, size, size, code);
}

// An enumeration with the attribute that names its values.
inline tTraced tracedEnum(const char* name, int32 attributeID, int32 value) {
  return tTraced(name, attributeID, value);
}

// A text parameter as its text; a NULL text as the pointer.
inline tTraced tracedText(const char* name, const char* const& text) {
  if (!text) return tTraced(name, &text, pointerSize, pointerSize, kTracePointer);
  return tTraced(name, text, 1, static_cast<uInt32>(std::strlen(text)), kTraceText);
}

// A value that may be one of a few public constants, recorded by the constant's name.
struct tTraceName {
  int32 value;
  const char* name;
};
template <class T, size_t N>
tTraced tracedNamed(const char* name, const T& value, const tTraceName (&names)[N], int32 code) {
  for (const auto& known : names)
    if (static_cast<int32>(value) == known.value && value == static_cast<T>(known.value))
      return tTraced(name, known.name, 1, static_cast<uInt32>(std::strlen(known.name)), kTraceText);
  return traced(name, value, code);
}

// A pointer parameter (an output, a buffer, callback data) as the pointer, with its code when it
// is not NULL.
template <class T>
tTraced tracedPointer(const char* name, T* const& pointer, int32 code) {
  return tTraced(name, &pointer, pointerSize, pointerSize, pointer ? code : kTracePointer);
}

// An input array: the pointer, then its elements. The size cannot wrap, and a negative count
// records no elements.
template <class T>
tTraced tracedArray(const char* name, const T* const& array, int64 count, int32 code) {
  tTraced::tPart pointer{&array, pointerSize, pointerSize, code};
  if (!array) return tTraced(name, pointer, {&array, pointerSize, pointerSize, kTracePointer});
  uInt64 bytes = count > 0 ? static_cast<uInt64>(count) * sizeof(T) : 0;
  return tTraced(
      name, pointer,
      {array, sizeof(T), static_cast<uInt32>(std::min<uInt64>(bytes, 0xFFFFFFFFu)), code});
}

// An output array: the caller's whole array, as many elements as it said it holds.
template <class T>
tTraced tracedArrayOutput(const char* name, T* const& array, uInt32 count, int32 code) {
  if (!array) return tTraced(name, &array, pointerSize, pointerSize, kTracePointer);
  uInt64 bytes = static_cast<uInt64>(count) * sizeof(T);
  return tTraced(name, array, sizeof(T), static_cast<uInt32>(std::min<uInt64>(bytes, 0xFFFFFFFFu)),
                 code);
}

// A scalar output, recorded as the value it points to; a NULL pointer as the pointer.
template <class T>
tTraced tracedOutput(const char* name, T* const& pointer, int32 code) {
  if (!pointer) return tTraced(name, &pointer, pointerSize, pointerSize, kTracePointer);
  return tTraced(name, pointer, sizeof(T), sizeof(T), code);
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
