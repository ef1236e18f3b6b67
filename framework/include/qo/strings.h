// Strings and vectors that never throw. When memory for a change cannot be had, the container
// keeps what it held and sets its allocation-failure mark; the caller looks at the mark and turns
// it into kOutOfMemory. Texts are NUL-terminated inside their buffer.
#pragma once

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "qo/allocator.h"

namespace nQOULVS100 {

// Case-insensitive comparison of two UTF-16 ranges by full case folding: -1, 0 or 1.
QO_API int compareWideRangesNoCase(const char16_t* first1, const char16_t* last1,
                                   const char16_t* first2, const char16_t* last2);

template <class Unit>
class tBasicString {
 public:
  static constexpr size_t maxSize = sizeof(Unit) == 1 ? 0xFFFFFFFEu : 0x7FFFFFFEu;
  struct tFirstBuffer {};
  // Asks for the first buffer at once; a failure shows as the mark.
  static constexpr tFirstBuffer firstBuffer{};

  tBasicString() noexcept = default;
  explicit tBasicString(tFirstBuffer) noexcept { reserve(15); }
  tBasicString(const Unit* text, size_t count) noexcept { assign(text, count); }
  tBasicString(const tBasicString& other) noexcept { assign(other.data(), other.size()); }
  tBasicString(tBasicString&& other) noexcept { swap(other); }
  tBasicString& operator=(const tBasicString& other) noexcept {
    if (this != &other) assign(other.data(), other.size());
    return *this;
  }
  tBasicString& operator=(tBasicString&& other) noexcept {
    swap(other);
    return *this;
  }
  ~tBasicString() { nQOPAL100::_memDelete(begin_); }

  const Unit* data() const noexcept { return begin_ ? begin_ : emptyText(); }
  Unit* data() noexcept { return begin_ ? begin_ : const_cast<Unit*>(emptyText()); }
  const Unit* begin() const noexcept { return data(); }
  const Unit* end() const noexcept { return data() + size_; }
  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  bool allocationFailed() const noexcept { return failed_; }
  Unit operator[](size_t at) const noexcept { return data()[at]; }

  // Each change returns false, and sets the mark, when it could not get its memory.
  bool reserve(size_t capacity) noexcept {
    if (capacity <= capacity_ && begin_) return true;
    if (capacity > maxSize) return fail();
    auto* grown = static_cast<Unit*>(nQOPAL100::_memNewUsingCRT((capacity + 1) * sizeof(Unit)));
    if (!grown) return fail();
    if (size_) std::memcpy(grown, begin_, size_ * sizeof(Unit));
    grown[size_] = 0;
    nQOPAL100::_memDelete(begin_);
    begin_ = grown;
    capacity_ = capacity;
    return true;
  }
  bool resize(size_t count, Unit fill = 0) noexcept {
    if (count > size_ && !reserve(count)) return false;
    for (size_t at = size_; at < count; ++at) begin_[at] = fill;
    size_ = count;
    if (begin_) begin_[size_] = 0;
    return true;
  }
  // The text may lie inside this string's own buffer.
  bool assign(const Unit* text, size_t count) noexcept {
    if (count <= capacity_ && begin_) {
      if (count) std::memmove(begin_, text, count * sizeof(Unit));
      setSize(count);
      return true;
    }
    return rebuild(count, nullptr, 0, text, count);
  }
  bool append(const Unit* text, size_t count) noexcept {
    if (count > maxSize - size_) return fail();
    if (size_ + count > capacity_ || !begin_)
      return rebuild(grownCapacity(size_ + count), begin_, size_, text, count);
    if (count) std::memmove(begin_ + size_, text, count * sizeof(Unit));
    setSize(size_ + count);
    return true;
  }
  bool append(const tBasicString& other) noexcept { return append(other.data(), other.size()); }
  bool append(Unit unit) noexcept { return append(&unit, 1); }
  // Sets the mark on a text that misses a part which could not get its memory.
  void markAllocationFailed() noexcept { failed_ = true; }
  // Empties the text and keeps the buffer.
  void clear() noexcept {
    size_ = 0;
    if (begin_) begin_[0] = 0;
  }
  void swap(tBasicString& other) noexcept {
    swapBuffers(other);
    std::swap(failed_, other.failed_);
  }

 private:
  static const Unit* emptyText() noexcept {
    static const Unit nothing[1] = {};
    return nothing;
  }
  size_t grownCapacity(size_t needed) const noexcept {
    size_t doubled = capacity_ < maxSize / 2 ? capacity_ * 2 : maxSize;
    return doubled > needed ? doubled : needed;
  }
  bool fail() noexcept {
    failed_ = true;
    return false;
  }
  void setSize(size_t count) noexcept {
    size_ = count;
    begin_[size_] = 0;
  }
  // A new buffer of `capacity` holding head and then tail; the old one goes only afterwards,
  // since either part may lie in it.
  bool rebuild(size_t capacity, const Unit* head, size_t headCount, const Unit* tail,
               size_t tailCount) noexcept {
    tBasicString grown;
    if (!grown.reserve(capacity)) return fail();
    if (headCount) std::memcpy(grown.begin_, head, headCount * sizeof(Unit));
    if (tailCount) std::memcpy(grown.begin_ + headCount, tail, tailCount * sizeof(Unit));
    grown.setSize(headCount + tailCount);
    swapBuffers(grown);
    return true;
  }
  void swapBuffers(tBasicString& other) noexcept {
    std::swap(begin_, other.begin_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

  Unit* begin_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool failed_ = false;
};

// UTF-8 (or, in one place, the system code page) held without conversion.
using tNarrowString = tBasicString<char>;
// UTF-16 compared unit by unit; the report values hold this kind.
using tPlainWideString = tBasicString<char16_t>;

// The framework's name type: UTF-16 whose comparisons ignore case.
class tCaseInsensitiveBasicString : public tBasicString<char16_t> {
 public:
  using tBasicString<char16_t>::tBasicString;
  friend int compare(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b) {
    return compareWideRangesNoCase(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const tCaseInsensitiveBasicString& a,
                         const tCaseInsensitiveBasicString& b) {
    return compare(a, b) == 0;
  }
  friend bool operator<(const tCaseInsensitiveBasicString& a,
                        const tCaseInsensitiveBasicString& b) {
    return compare(a, b) < 0;
  }
};

// A growable array with the same failure rule. Elements are copied by their copy constructor;
// an element that cannot copy its own memory carries its own mark.
template <class T>
class tVector {
 public:
  tVector() noexcept = default;
  tVector(const tVector& other) noexcept { assign(other.data(), other.size()); }
  tVector& operator=(const tVector& other) noexcept {
    if (this != &other) assign(other.data(), other.size());
    return *this;
  }
  tVector(tVector&& other) noexcept { swap(other); }
  tVector& operator=(tVector&& other) noexcept {
    swap(other);
    return *this;
  }
  ~tVector() {
    clear();
    nQOPAL100::_memDelete(begin_);
  }

  T* data() noexcept { return begin_; }
  const T* data() const noexcept { return begin_; }
  T* begin() noexcept { return begin_; }
  T* end() noexcept { return begin_ + size_; }
  const T* begin() const noexcept { return begin_; }
  const T* end() const noexcept { return begin_ + size_; }
  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  T& operator[](size_t at) noexcept { return begin_[at]; }
  const T& operator[](size_t at) const noexcept { return begin_[at]; }
  bool allocationFailed() const noexcept { return failed_; }
  // Clears the mark of a vector that is kept from call to call, once its failure is reported.
  void forgetAllocationFailure() noexcept { failed_ = false; }

  bool reserve(size_t capacity) noexcept {
    if (capacity <= capacity_) return true;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a pointer
    constexpr size_t elementSize = sizeof(T);
    if (capacity > SIZE_MAX / elementSize) return fail();
    auto* grown = static_cast<T*>(nQOPAL100::_memNewUsingCRT(capacity * elementSize));
    if (!grown) return fail();
    for (size_t at = 0; at < size_; ++at) {
      new (grown + at) T(static_cast<T&&>(begin_[at]));
      begin_[at].~T();
    }
    nQOPAL100::_memDelete(begin_);
    begin_ = grown;
    capacity_ = capacity;
    return true;
  }
  bool push_back(const T& value) noexcept {
    if (size_ == capacity_) {  // value may be an element, which the growth moves
      T copy(value);
      return push_back(static_cast<T&&>(copy));
    }
    new (begin_ + size_) T(value);
    ++size_;
    return true;
  }
  bool push_back(T&& value) noexcept {
    if (size_ == capacity_ && !reserve(capacity_ ? capacity_ * 2 : 4)) return false;
    new (begin_ + size_) T(static_cast<T&&>(value));
    ++size_;
    return true;
  }
  bool resize(size_t count) noexcept {
    if (count > size_ && !reserve(count)) return false;
    while (size_ > count) begin_[--size_].~T();
    while (size_ < count) new (begin_ + size_++) T();
    return true;
  }
  // Copies the values after the last element, growing the room at least twofold when it must.
  bool append(const T* values, size_t count) noexcept {
    size_t needed = size_ + count;
    if (needed > capacity_ && !reserve(needed > 2 * capacity_ ? needed : 2 * capacity_))
      return false;
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (count) std::memcpy(begin_ + size_, values, count * sizeof(T));
    } else {
      for (size_t at = 0; at < count; ++at) new (begin_ + size_ + at) T(values[at]);
    }
    size_ += count;
    return true;
  }
  // Keeps the old elements when the new ones cannot get their memory.
  bool assign(const T* values, size_t count) noexcept {
    tVector copy;
    if (!copy.reserve(count)) return fail();
    for (size_t at = 0; at < count; ++at) new (copy.begin_ + at) T(values[at]);
    copy.size_ = count;
    std::swap(begin_, copy.begin_);
    std::swap(size_, copy.size_);
    std::swap(capacity_, copy.capacity_);
    return true;
  }
  void clear() noexcept {
    while (size_) begin_[--size_].~T();
  }
  void swap(tVector& other) noexcept {
    std::swap(begin_, other.begin_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(failed_, other.failed_);
  }

 private:
  bool fail() noexcept {
    failed_ = true;
    return false;
  }

  T* begin_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool failed_ = false;
};

// A vector of trivially copyable elements whose first N live inside it, so that the common short
// list costs no allocation.
template <class T, size_t N>
class tSmallVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  tSmallVector() noexcept = default;
  tSmallVector(const tSmallVector&) = delete;
  tSmallVector& operator=(const tSmallVector&) = delete;

  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  T* begin() noexcept { return data(); }
  T* end() noexcept { return data() + size_; }
  T& operator[](size_t at) noexcept { return data()[at]; }
  const T& operator[](size_t at) const noexcept { return data()[at]; }
  bool allocationFailed() const noexcept { return spilled_.allocationFailed(); }

  bool push_back(const T& value) noexcept {
    if (size_ < N) {
      inline_[size_++] = value;
      return true;
    }
    if (size_ == N && !spilled_.assign(inline_, N)) return false;
    if (!spilled_.push_back(value)) return false;
    ++size_;
    return true;
  }
  void clear() noexcept {
    size_ = 0;
    spilled_.clear();
  }

 private:
  T* data() noexcept { return size_ > N ? spilled_.data() : inline_; }
  const T* data() const noexcept { return size_ > N ? spilled_.data() : inline_; }

  T inline_[N];  // [0, min(size_, N)) hold elements; never read beyond
  tVector<T> spilled_;
  size_t size_ = 0;
};

// A vector of names, and whether any part of it lost an allocation.
using tNameVector = tVector<tCaseInsensitiveBasicString>;
inline bool anyAllocationFailed(const tNameVector& names) noexcept {
  if (names.allocationFailed()) return true;
  for (const auto& name : names)
    if (name.allocationFailed()) return true;
  return false;
}

}  // namespace nQOULVS100
