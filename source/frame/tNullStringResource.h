// The string resource that translates nothing: free texts pass through, numbered pieces come
// out as their numbers joined by ":".
#pragma once

#include "qo/errors.h"
#include "text.h"

namespace nQOZKA100 {

class tNullStringResource final : public nQOORB100::tObject, public nQOMERC100::iStringResource {
 public:
  static const char className[];
  explicit tNullStringResource(bool kindIsZero) : kindIsZero_(kindIsZero) {}

  void* dynamicCast(const char* name) override;
  bool lookup3(int32 a, int32 b, int32 c, tStatus2& status,
               tCaseInsensitiveBasicString& out) override;
  bool lookup2(int32 a, int32 b, tStatus2& status, tCaseInsensitiveBasicString& out) override;
  void translate(const tCaseInsensitiveBasicString& text, tStatus2& status,
                 tCaseInsensitiveBasicString& out) override;
  int32 tagsFor(int32) override { return 0; }
  bool plainText() override { return kindIsZero_; }

 private:
  bool appendNumbers(const int32* numbers, size_t count, tStatus2& status,
                     tCaseInsensitiveBasicString& out);
  bool kindIsZero_;
};

// The registered class of the null resource, through which its objects are deleted.
nQOORB100::tClass* nullStringResourceClass();

// A string resource and the object behind it, deleted through its class when it goes. Language
// -1 is the null resource (its plain-text answer says whether kind is 0); any other language
// the framework's pack of that kind and language. A resource that cannot be made raises its
// error and leaves get() nullptr.
class tStringResource {
 public:
  tStringResource(int32 kind, int32 language, tStatus2& status);
  // The null resource.
  explicit tStringResource(tStatus2& status) : tStringResource(1, -1, status) {}
  ~tStringResource();
  tStringResource(const tStringResource&) = delete;
  tStringResource& operator=(const tStringResource&) = delete;
  nQOMERC100::iStringResource* get() const { return resource_; }

 private:
  nQOORB100::tClass* class_ = nullptr;
  nQOORB100::tObject* object_ = nullptr;
  nQOMERC100::iStringResource* resource_ = nullptr;
};

}  // namespace nQOZKA100
