// Status objects and their descriptions.
#include <cstdio>
#include <cstring>

#include "qo/codes.h"
#include "qo/status.h"
#include "texts.h"

namespace nQOMDBG100 {

struct tStatus2Implementation {
  char component[16] = {};
  nQOULVS100::tNarrowString file;
  uInt32 line = 0;
  tStatus2Description description;
};

namespace {

void copyText(char* field, size_t size, const char* text) {
  std::strncpy(field, text ? text : "", size - 1);
  field[size - 1] = '\0';
}
}  // namespace

tStatus2Description::~tStatus2Description() {
  clear();
}

void tStatus2Description::clear() {
  for (auto& item : items_) nQOPAL100::release(item.value);
  items_.clear();
}

void tStatus2Description::addReportItem(int32 id, const iVariantReportable& value,
                                        tStatus2& status) {
  iVariantReportable* copy = value.clone(status);
  if (!copy) return;
  if (!items_.push_back(tReportItem{id, copy})) {
    nQOPAL100::release(copy);
    status.setCode(nQOMSAI100::kOutOfMemory);
  }
}

void tStatus2Description::copyFrom(const tStatus2Description& other, tStatus2& status) {
  if (&other == this) return;
  clear();
  for (const auto& item : other.items_) addReportItem(item.id, *item.value, status);
}

const iVariantReportable* tStatus2Description::find(int32 id) const {
  for (const auto& item : items_)
    if (item.id == id) return item.value;
  return nullptr;
}

bool tStatus2::raise(int32 code, const char* component, const char* file, uInt32 line,
                     const tStatus2Description* description) {
  if (!statusTakes(code_, code)) return false;
  release();
  code_ = code;
  implementation_ = nQOPAL100::allocate<tStatus2Implementation>();
  if (!implementation_) return true;  // the code alone still tells what went wrong
  copyText(implementation_->component, sizeof implementation_->component, component);
  implementation_->file.assign(file ? file : "", file ? std::strlen(file) : 0);
  implementation_->line = line;
  if (description) {
    tStatus2 ignored;  // a description that cannot be copied leaves the code without items
    implementation_->description.copyFrom(*description, ignored);
  }
  return true;
}

void tStatus2::setCode(int32 code) {
  if (isError()) return;
  release();
  code_ = code;
}

void tStatus2::assign(const tStatus2& source) {
  if (&source == this) return;
  clear();
  if (source.implementation_) {
    raise(source.code_, source.component(), source.file(), source.line(), source.description());
  } else {
    code_ = source.code_;
  }
}

void tStatus2::merge(const tStatus2& source) {
  if (statusTakes(code_, source.code_)) assign(source);
}

void tStatus2::setDescription(const tStatus2Description& description) {
  if (!implementation_) implementation_ = nQOPAL100::allocate<tStatus2Implementation>();
  if (!implementation_) return;
  tStatus2 ignored;
  implementation_->description.copyFrom(description, ignored);
}

void tStatus2::release() {
  nQOPAL100::release(implementation_);
  implementation_ = nullptr;
}

void tStatus2::clear() {
  release();
  code_ = 0;
}

const char* tStatus2::component() const {
  return implementation_ ? implementation_->component : "";
}
const char* tStatus2::file() const {
  return implementation_ ? implementation_->file.data() : "";
}
uInt32 tStatus2::line() const {
  return implementation_ ? implementation_->line : 0;
}
const tStatus2Description* tStatus2::description() const {
  return implementation_ ? &implementation_->description : nullptr;
}

iVariantReportable* tPropertyIDReportable::clone(tStatus2& status) const {
  auto* copy = nQOPAL100::allocate<tPropertyIDReportable>(attributeID_, aspect_);
  if (!copy) status.setCode(nQOMSAI100::kOutOfMemory);
  return copy;
}

bool tPropertyIDReportable::equals(const iVariantReportable& other) const {
  auto* same = dynamic_cast<const tPropertyIDReportable*>(&other);
  return same && same->attributeID_ == attributeID_ && same->aspect_ == aspect_;
}

// The catalogue's name of the attribute, or its group; for an ID that the catalogue lacks, the
// ID in hexadecimal, or that no group has it.
void tPropertyIDReportable::render(tPlainWideString& text) const {
  char digits[16];
  const char* name = aspect_ == tAspect::group ? nQOMSAI100::attributeGroupOf(attributeID_)
                                               : nQOMSAI100::attributeName(attributeID_);
  if (!name && aspect_ == tAspect::group) {
    name = "none: no attribute has this ID";
  } else if (!name) {
    std::snprintf(digits, sizeof digits, "0x%X", static_cast<unsigned>(attributeID_));
    name = digits;
  }
  for (; *name; ++name) text.append(static_cast<char16_t>(*name));
}

bool tPropertyIDReportable::asInteger(int64& value) const {
  value = attributeID_;
  return true;
}

}  // namespace nQOMDBG100
