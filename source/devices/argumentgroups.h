// The groups of variable arguments of the power-up functions, which end where a group's
// channel-names pointer is NULL. The variadic exports read them with va_arg; their
// parameter-information forms read them from memory as a 32-bit caller lays them out, each
// argument in one or more words of a pointer's size, in C order (a float64 takes two words in
// the product). Both feed one core through iArgumentGroups.
#pragma once

#include <cstdarg>
#include <cstring>

#include "ulvix.h"

namespace nQOZKA100 {

class iArgumentGroups {
 public:
  // The next group's channel names; NULL ends the groups, and nothing after it is read.
  virtual const char* names() = 0;
  virtual int32 nextInt32() = 0;
  virtual float64 nextFloat64() = 0;
  virtual void* nextPointer() = 0;

 protected:
  ~iArgumentGroups() = default;
};

// The arguments after the fixed ones of a variadic export; `start` is va_start'ed by it.
class tVariadicGroups final : public iArgumentGroups {
 public:
  explicit tVariadicGroups(va_list& start) { va_copy(arguments_, start); }
  ~tVariadicGroups() { va_end(arguments_); }
  tVariadicGroups(const tVariadicGroups&) = delete;
  tVariadicGroups& operator=(const tVariadicGroups&) = delete;
  const char* names() override { return va_arg(arguments_, const char*); }
  int32 nextInt32() override { return va_arg(arguments_, int32); }
  float64 nextFloat64() override { return va_arg(arguments_, float64); }
  void* nextPointer() override { return va_arg(arguments_, void*); }

 private:
  va_list arguments_;
};

// The same arguments in memory, from the first variable argument on.
class tArgumentWords final : public iArgumentGroups {
 public:
  explicit tArgumentWords(const void* first) : at_(static_cast<const unsigned char*>(first)) {}
  // A NULL pointer to the arguments holds no group.
  const char* names() override { return at_ ? next<const char*>() : nullptr; }
  int32 nextInt32() override { return next<int32>(); }
  float64 nextFloat64() override { return next<float64>(); }
  void* nextPointer() override { return next<void*>(); }

 private:
  template <class T>
  T next() {
    T value;
    std::memcpy(&value, at_, sizeof(T));
    at_ += (sizeof(T) + sizeof(void*) - 1) / sizeof(void*) * sizeof(void*);
    return value;
  }
  const unsigned char* at_;
};

}  // namespace nQOZKA100
