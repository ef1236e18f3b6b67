// The class registry. Registration happens at module load and unload, look-ups at any time.
#include <cstring>
#include <mutex>

#include "qo/classes.h"
#include "qo/codes.h"

namespace nQOORB100 {
namespace {

struct tRegistry {
  std::mutex lock;  // guards classes
  nQOULVS100::tVector<tClass*> classes;
};
tRegistry& registry() {
  static tRegistry instance;
  return instance;
}

}  // namespace

tClass* tClass::registerClass(const tClassImplementation& implementation) {
  auto* record = nQOPAL100::allocate<tClass>(implementation);
  if (!record) return nullptr;
  std::lock_guard guard(registry().lock);
  if (!registry().classes.push_back(record)) {
    nQOPAL100::release(record);
    return nullptr;
  }
  return record;
}

void tClass::unregisterClass(tClass* record) {
  if (!record) return;
  std::lock_guard guard(registry().lock);
  auto& classes = registry().classes;
  for (size_t at = 0; at < classes.size(); ++at) {
    if (classes[at] != record) continue;
    classes[at] = classes[classes.size() - 1];
    classes.resize(classes.size() - 1);
    break;
  }
  nQOPAL100::release(record);
}

tClass* tClass::forName(const char* name, tStatus2& status) {
  if (status.isError()) return nullptr;
  std::lock_guard guard(registry().lock);
  for (tClass* record : registry().classes)
    if (name && std::strcmp(record->name(), name) == 0) return record;
  status.raise(nQOMSAI100::kClassNotRegistered, "qoulvfu", "classes", __LINE__);
  return nullptr;
}

tObject* tClass::newInstance(tStatus2& status) const {
  if (status.isError()) return nullptr;
  tObject* object = implementation_.create(status);
  if (!object && !status.isError()) status.setCode(nQOMSAI100::kOutOfMemory);
  return object;
}

void tClass::deleteInstance(tObject* object, tStatus2& status) const {
  if (object && !status.isError()) implementation_.destroy(object, status);
}

}  // namespace nQOORB100
