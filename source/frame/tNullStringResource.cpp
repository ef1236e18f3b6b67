/*
 * Builds a string resource for a kind and language, and supplies the one that looks nothing up.
 * The tStringResource constructor allocates that null resource directly for language -1 and
 * otherwise finds a framework class by name and has it make the object. Either way it keeps the
 * class beside the object, because the destructor deletes through it; the null class is registered
 * for that purpose. The null resource's texts go straight to the caller's string, whose allocation
 * flag becomes a status after the appends.
 */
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
  // The cast is unchecked, so the object must really be a tNullStringResource.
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
  if (out.allocationFailed() && !status.isError()) raise(status, kOutOfMemory);
}

// The framework's pack of that kind and language; English stands for an unknown language.
const char* stringPackClassName(int32 kind, int32 language) {
  if (kind == 1) return "nQOCESR100::tCEnglishStringPack";
  if (kind == 2) return "nQONESR100::tNETEnglishStringPack";
  static constexpr const char* byLanguage[] = {
      "nQOGESR100::tGXEnglishNoTagsStringPack", "nQOGESR100::tGXFrenchNoTagsStringPack",
      "nQOGESR100::tGXGermanNoTagsStringPack",  "nQOGESR100::tGXJapaneseNoTagsStringPack",
      "nQOGESR100::tGXKoreanNoTagsStringPack",  "nQOGESR100::tGXChinese_sNoTagsStringPack",
  };
  // The bounds must match the table: kind 0 with language 3 picks entry 3, while language 6 or a
  // kind such as 5 falls back to entry 0.
  bool known = kind == 0 && language >= 1 && language <= 5;
  return byLanguage[known ? language : 0];
}

}  // namespace

nQOORB100::tClass* nullStringResourceClass() {
  return registration.get();
}

tStringResource::tStringResource(int32 kind, int32 language, tStatus2& status) {
  if (status.isError()) return;
  if (language == -1) {
    auto* null = nQOPAL100::allocate<tNullStringResource>(kind == 0);
    if (!null) raise(status, kOutOfMemory);
    class_ = nullStringResourceClass();
    // Both pointers name the same object through different bases, so their addresses may differ;
    // only object_ goes to the deletion.
    object_ = null;
    resource_ = null;
    return;
  }
  class_ = nQOORB100::tClass::forName(stringPackClassName(kind, language), status);
  if (class_) object_ = class_->newInstance(status);
  if (object_)
    resource_ = static_cast<nQOMERC100::iStringResource*>(
        object_->dynamicCast(nQOMERC100::iStringResource::className));
  // An object without the interface stays in object_, so the destructor still deletes it. An
  // earlier error is kept.
  if (!resource_ && !status.isError()) status.setCode(kUnexpectedObjectKind);
}

tStringResource::~tStringResource() {
  // A fresh status, since destroyNullResource leaves the object alone when given one that holds an
  // error.
  tStatus2 dropped;
  if (class_) class_->deleteInstance(object_, dropped);
}

void* tNullStringResource::dynamicCast(const char* name) {
  if (nQOORB100::sameClass(name, className)) return this;
  // Converting to the interface before the pointer becomes void* gives the address that the
  // constructor's static_cast relies on.
  if (nQOORB100::sameClass(name, nQOMERC100::iStringResource::className))
    return static_cast<nQOMERC100::iStringResource*>(this);
  return nullptr;
}

// Pieces whose first number is 0 or 1 are not looked up: nothing is appended.
bool tNullStringResource::appendNumbers(const int32* numbers, size_t count, tStatus2& status,
                                        tCaseInsensitiveBasicString& out) {
  // Only the first number decides: 7, 0, 12 gives "7:0:12", but 0, 7, 12 gives nothing. It is read
  // before the loop, so count must be at least 1.
  if (status.isError() || numbers[0] == 0 || numbers[0] == 1) return false;
  for (size_t at = 0; at < count; ++at) {
    if (at) out.append(u':');
    tCaseInsensitiveBasicString digits;
    tLocalStatus record = initLocalStatus();
    int32ToWideDecimal(&numbers[at], digits, record);
    out.append(digits);
    // A failed conversion has its own record, so it is passed on through the flag of out, and
    // checkAppended reports it as kOutOfMemory.
    if (record.code < 0) out.markAllocationFailed();
  }
  checkAppended(out, status);
  // True even if memory ran out, so callers must also look at status.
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
