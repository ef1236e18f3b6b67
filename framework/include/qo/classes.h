// The object runtime's class registry: objects made and deleted by class name.
#pragma once

#include <cstring>

#include "qo/status.h"

namespace nQOORB100 {

using nQOMDBG100::tStatus2;

// What every registered class derives from. An interface or class is asked for by its name,
// which is the same text in every module.
class tObject {
 public:
  virtual ~tObject() = default;
  // This object seen as the interface or class of that name, or nullptr.
  virtual void* dynamicCast(const char* className) = 0;
};

inline bool sameClass(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}

struct tClassImplementation {
  const char* name;
  tObject* (*create)(tStatus2& status);  // nullptr when memory runs out
  void (*destroy)(tObject* object, tStatus2& status);
};

class QO_API tClass {
 public:
  // Registers a class for the life of the module that registers it; returns the class record.
  static tClass* registerClass(const tClassImplementation& implementation);
  static void unregisterClass(tClass* record);
  // The class of that name, or nullptr with kClassNotRegistered in the status.
  static tClass* forName(const char* name, tStatus2& status);

  tObject* newInstance(tStatus2& status) const;
  void deleteInstance(tObject* object, tStatus2& status) const;
  const char* name() const { return implementation_.name; }

  explicit tClass(const tClassImplementation& implementation) : implementation_(implementation) {}

 private:
  tClassImplementation implementation_;
};

}  // namespace nQOORB100
