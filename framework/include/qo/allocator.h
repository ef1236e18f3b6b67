// The one allocator of the framework and the library, so that the test seam can count every
// allocation and make any one of them fail. Only event threads and the calibration sessions
// allocate through the standard library, and they catch its failure. The platform layer is out
// of the seam's reach: it stands for the operating system, whose own allocations the product
// cannot make fail either.
#pragma once

#include <new>

#include "qo/types.h"

namespace nQOPAL100 {

// Returns nullptr when the memory cannot be had; never throws.
QO_API void* _memNewUsingCRT(size_t size, uInt32 flags = 0);
QO_API void _memDelete(void* memory);

// A new object of T through the allocator, or nullptr.
template <class T, class... A>
T* allocate(A&&... arguments) {
  void* memory = _memNewUsingCRT(sizeof(T));
  return memory ? new (memory) T(static_cast<A&&>(arguments)...) : nullptr;
}

// Ends and frees an object of allocate(). A polymorphic object is released through its base only
// where that base is its first and only one, so that both share one address.
template <class T>
void release(T* object) {
  if (!object) return;
  object->~T();
  _memDelete(object);
}

}  // namespace nQOPAL100
