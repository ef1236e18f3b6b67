#include "tNullStringResource.h"

#include "text.h"

namespace nQOZKA100 {

const char tNullStringResource::className[] = "nQOZKA100::tNullStringResource";

namespace {

nQOORB100::tObject* createNullResource(tStatus2& status) {
  if (status.isError()) return nullptr;
  return nQOPAL100::allocate<tNullStringResource>(false);
}

void destroyNullResource(nQOORB100::tObject* object, tStatus2& status) {
  if (!object || status.isError()) return;
  nQOPAL100::release(static_cast<tNullStringResource*>(object));
}

// Registered at load, for as long as the library is loaded.
class tNullResourceRegistration {
 public:
  tNullResourceRegistration()
      : class_(nQOORB100::tClass::registerClass(
            {tNullStringResource::className, createNullResource, destroyNullResource})) {}
  ~tNullResourceRegistration() { nQOORB100::tClass::unregisterClass(class_); }
  nQOORB100::tClass* get() const { return class_; }

 private:
  nQOORB100::tClass* class_;
} registration;

void checkAppended(const tCaseInsensitiveBasicString& out, tStatus2& status) {
  if (out.allocationFailed() && !status.isError()) raise(status, -50352);
}

}  // namespace

nQOORB100::tClass* nullStringResourceClass() {
  return registration.get();
}

void* tNullStringResource::dynamicCast(const char* name) {
  if (nQOORB100::sameClass(name, className)) return this;
  if (nQOORB100::sameClass(name, nQOMERC100::iStringResource::className))
    return static_cast<nQOMERC100::iStringResource*>(this);
  return nullptr;
}

// Pieces whose first number is 0 or 1 are not looked up: nothing is appended.
bool tNullStringResource::appendNumbers(const int32* numbers, size_t count, tStatus2& status,
                                        tCaseInsensitiveBasicString& out) {
  if (status.isError() || numbers[0] == 0 || numbers[0] == 1) return false;
  for (size_t at = 0; at < count; ++at) {
    if (at) out.append(u':');
    tCaseInsensitiveBasicString digits;
    tLocalStatus record = initLocalStatus();
    int32ToWideDecimal(&numbers[at], digits, record);
    out.append(digits);
  }
  checkAppended(out, status);
  return true;
}

bool tNullStringResource::lookup3(int32 a, int32 b, int32 c, tStatus2& status,
                                  tCaseInsensitiveBasicString& out) {
  const int32 numbers[] = {a, b, c};
  return appendNumbers(numbers, 3, status, out);
}

bool tNullStringResource::lookup2(int32 a, int32 b, tStatus2& status,
                                  tCaseInsensitiveBasicString& out) {
  const int32 numbers[] = {a, b};
  return appendNumbers(numbers, 2, status, out);
}

void tNullStringResource::translate(const tCaseInsensitiveBasicString& text, tStatus2& status,
                                    tCaseInsensitiveBasicString& out) {
  if (status.isError()) return;
  out.append(text);
  checkAppended(out, status);
}

}  // namespace nQOZKA100
