// Descriptions of status codes, error reports, and the string packs that translate them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "qo/errors.h"
#include "texts.h"

namespace nQOMERC100 {

using nQOULVS100::tPlainWideString;

namespace {

void appendAscii(tCaseInsensitiveBasicString& text, const char* ascii) {
  while (*ascii) text.append(static_cast<char16_t>(*ascii++));
}

void appendNumber(tCaseInsensitiveBasicString& text, int64 value) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
  appendAscii(text, digits);
}

void appendRendered(tCaseInsensitiveBasicString& text,
                    const nQOMDBG100::iVariantReportable& value) {
  tPlainWideString rendered;
  value.render(rendered);
  text.append(rendered.data(), rendered.size());
  if (rendered.allocationFailed()) text.markAllocationFailed();
}

// A line per report item, the name, and the code, each block after a blank line.
void appendItems(tCaseInsensitiveBasicString& report, const tStatus2& status) {
  const auto* description = status.description();
  if (!description) return;
  for (size_t at = 0; at < description->size(); ++at) {
    const auto& item = (*description)[at];
    appendAscii(report, nQOMSAI100::reportItemLabel(item.id));
    appendAscii(report, ": ");
    appendRendered(report, *item.value);
    report.append(u'\n');
  }
  if (description->size()) report.append(u'\n');
}

// The English pack that stands for every language: item labels by number, texts unchanged.
class tEnglishStringPack final : public nQOORB100::tObject, public iStringResource {
 public:
  void* dynamicCast(const char* className) override {
    return nQOORB100::sameClass(className, iStringResource::className)
               ? static_cast<iStringResource*>(this)
               : nullptr;
  }
  bool lookup3(int32 a, int32 b, int32 c, tStatus2& status,
               tCaseInsensitiveBasicString& out) override {
    if (status.isError()) return false;
    (void)a, (void)b;
    appendAscii(out, nQOMSAI100::reportItemLabel(c));
    return true;
  }
  bool lookup2(int32 a, int32 b, tStatus2& status, tCaseInsensitiveBasicString& out) override {
    return lookup3(a, 0, b, status, out);
  }
  void translate(const tCaseInsensitiveBasicString& text, tStatus2& status,
                 tCaseInsensitiveBasicString& out) override {
    if (!status.isError()) out.append(text);
  }
  int32 tagsFor(int32) override { return 0; }
  bool plainText() override { return true; }
};

nQOORB100::tObject* createEnglishPack(tStatus2& status) {
  if (status.isError()) return nullptr;
  return nQOPAL100::allocate<tEnglishStringPack>();
}

void destroyEnglishPack(nQOORB100::tObject* object, tStatus2&) {
  nQOPAL100::release(static_cast<tEnglishStringPack*>(object));
}

// Every pack name a caller may ask for; the framework's texts are English in all of them.
constexpr const char* packNames[] = {
    "nQOCESR100::tCEnglishStringPack",        "nQONESR100::tNETEnglishStringPack",
    "nQOGESR100::tGXEnglishNoTagsStringPack", "nQOGESR100::tGXFrenchNoTagsStringPack",
    "nQOGESR100::tGXGermanNoTagsStringPack",  "nQOGESR100::tGXJapaneseNoTagsStringPack",
    "nQOGESR100::tGXKoreanNoTagsStringPack",  "nQOGESR100::tGXChinese_sNoTagsStringPack",
};

struct tPackRegistration {
  tPackRegistration() {
    for (size_t at = 0; at < std::size(packNames); ++at)
      classes[at] =
          nQOORB100::tClass::registerClass({packNames[at], createEnglishPack, destroyEnglishPack});
  }
  ~tPackRegistration() {
    for (auto* record : classes) nQOORB100::tClass::unregisterClass(record);
  }
  nQOORB100::tClass* classes[std::size(packNames)] = {};
} packRegistration;

void appendJsonText(tCaseInsensitiveBasicString& json, const char16_t* text, size_t size) {
  json.append(u'"');
  for (size_t at = 0; at < size; ++at) {
    char16_t unit = text[at];
    if (unit == u'"' || unit == u'\\') json.append(u'\\');
    if (unit < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
      appendAscii(json, escaped);
    } else {
      json.append(unit);
    }
  }
  json.append(u'"');
}

void appendJsonAscii(tCaseInsensitiveBasicString& json, const char* text) {
  tCaseInsensitiveBasicString wide;
  appendAscii(wide, text);
  appendJsonText(json, wide.data(), wide.size());
}

void appendJsonItem(tCaseInsensitiveBasicString& json, const nQOMDBG100::tReportItem& item,
                    iStringResource* resource, tStatus2& status) {
  appendAscii(json, "{\"id\":");
  appendNumber(json, item.id);
  tCaseInsensitiveBasicString label, value, rendered;
  if (resource) resource->lookup2(2, item.id, status, label);
  appendRendered(rendered, *item.value);
  if (resource)
    resource->translate(rendered, status, value);
  else
    value = rendered;
  appendAscii(json, ",\"label\":");
  appendJsonText(json, label.data(), label.size());
  appendAscii(json, ",\"value\":");
  appendJsonText(json, value.data(), value.size());
  json.append(u'}');
  if (label.allocationFailed() || value.allocationFailed() || rendered.allocationFailed())
    json.markAllocationFailed();
}

}  // namespace

tErrorReporter::tErrorReporter(const char*) {}

void tErrorReporter::createErrorReport(const tStatus2& status,
                                       const tCaseInsensitiveBasicString* name,
                                       tCaseInsensitiveBasicString& report) const {
  report.clear();
  appendItems(report, status);
  if (name && !name->empty()) {
    appendAscii(report, "Task Name: ");
    report.append(*name);
    appendAscii(report, "\n\n");
  }
  appendAscii(report, "Status Code: ");
  appendNumber(report, status.code());
}

void statusDescriptionToJson(const tStatus2& status, iStringResource* resource,
                             tCaseInsensitiveBasicString& json) {
  tStatus2 local;
  json.clear();
  appendAscii(json, "{\"code\":");
  appendNumber(json, status.code());
  appendAscii(json, ",\"component\":");
  appendJsonAscii(json, status.component());
  appendAscii(json, ",\"file\":");
  appendJsonAscii(json, status.file());
  appendAscii(json, ",\"line\":");
  appendNumber(json, status.line());
  appendAscii(json, ",\"items\":[");
  const auto* description = status.description();
  for (size_t at = 0; description && at < description->size(); ++at) {
    if (at) json.append(u',');
    appendJsonItem(json, (*description)[at], resource, local);
  }
  appendAscii(json, "]}");
  if (local.isError()) json.markAllocationFailed();  // a resource that could not translate
}

}  // namespace nQOMERC100

namespace nQOMSAI100 {

namespace {

bool putDescription(const char* description, nQOULVS100::tCaseInsensitiveBasicString& text,
                    const nQOMDBG100::tStatus2& status) {
  if (status.isError() || !description) return false;
  text.clear();
  nQOMERC100::appendAscii(text, description);
  return true;
}

}  // namespace

bool MAPIGetStatusString(int32 code, int32, nQOULVS100::tCaseInsensitiveBasicString& text,
                         nQOMDBG100::tStatus2& status) {
  return putDescription(statusDescription(code), text, status);
}

bool MAPIGetStatusString(const nQOMDBG100::tStatus2& described, int32,
                         nQOULVS100::tCaseInsensitiveBasicString& text,
                         nQOMDBG100::tStatus2& status) {
  return putDescription(statusDescription(described), text, status);
}

}  // namespace nQOMSAI100
