/*
 * Puts codes and their origin on two kinds of status: the tStatus2 object, which can carry a
 * description with report items, and the plain tLocalStatus record. A description is filled first
 * and gathers its own failures in buildStatus, which raiseWithDescription checks before raising.
 * On records, nQOMDBG100::statusTakes decides whether a new code replaces the held one.
 * tBoundLocalStatus joins the two by seeding a record from a status and raising the record's code
 * back on it.
 */
#include "status.h"

#include <cstring>

namespace nQOZKA100 {

// Keeps what follows the last slash of either kind, up to the first dot: "source/frame/status.cpp"
// gives "status". A name longer than 63 characters is cut to fit.
tSourceUnit::tSourceUnit(const char* path) {
  const char* start = path;
  for (const char* at = path; *at; ++at)
    if (*at == '/' || *at == '\\') start = at + 1;
  const char* dot = std::strchr(start, '.');
  size_t length = dot ? static_cast<size_t>(dot - start) : std::strlen(start);
  if (length >= sizeof name_) length = sizeof name_ - 1;
  std::memcpy(name_, start, length);
  name_[length] = '\0';
}

bool raise(tStatus2& status, int32 code, const tStatus2Description* description, tRaiseSite where) {
  return raiseIn(status, tSourceUnit(where.file).name(), code, description, where);
}

bool raiseIn(tStatus2& status, const char* unit, int32 code, const tStatus2Description* description,
             tRaiseSite where) {
  return status.raise(code, componentName, unit, where.line, description);
}

void tGenericStatusDescription::addLong(int32 id, int32 value) {
  addReportItem(id, tIntrinsicTypeReportable<int32>(value, buildStatus), buildStatus);
}

void tGenericStatusDescription::addUnsigned(int32 id, uInt64 value) {
  addReportItem(id, tIntrinsicTypeReportable<uInt64>(value, buildStatus), buildStatus);
}

void tGenericStatusDescription::addText(int32 id, const char16_t* text, size_t size) {
  nQOMDBG100::tPlainWideString value(text, size);
  if (value.allocationFailed()) buildStatus.setCode(kOutOfMemory);
  addReportItem(id, tIntrinsicTypeReportable<nQOMDBG100::tPlainWideString>(value, buildStatus),
                buildStatus);
}

void tGenericStatusDescription::addAttributeID(int32 id, int32 attributeID) {
  addReportItem(id, tPropertyIDReportable(attributeID), buildStatus);
}

void tGenericStatusDescription::addAttributeGroup(int32 attributeID) {
  addReportItem(nQOMSAI100::kReportAttributeGroup,
                tPropertyIDReportable(attributeID, tPropertyIDReportable::tAspect::group),
                buildStatus);
}

void raiseWithDescription(tStatus2& status, int32 code, tGenericStatusDescription& description,
                          tRaiseSite where) {
  if (description.buildStatus.isError()) {
    mergeStatus(status, description.buildStatus);
  } else {
    raise(status, code, &description, where);
  }
}

void setStatusWithAttributeID(int32 attributeID, int32 code, tStatus2& status, tRaiseSite where) {
  tGenericStatusDescription description;
  description.addAttributeID(kReportProperty, attributeID);
  raiseWithDescription(status, code, description, where);
}

void addValueReportItem(tGenericStatusDescription& description,
                        const nQOMDBG100::tVector<int32>& values) {
  description.addReportItem(kReportAcceptedValues,
                            tIntrinsicTypeReportable<int32>(values, description.buildStatus),
                            description.buildStatus);
}

void addChannelNameToDescription(tStatus2& status,
                                 const nQOULVS100::tCaseInsensitiveBasicString& name) {
  const tStatus2Description* held = status.description();
  // Report item 1 also counts as naming the channel, so a description holding either item is left
  // alone.
  if (held && (held->find(kReportChannelName) || held->find(1))) return;
  tGenericStatusDescription description;
  // The held items are copied first, so the new description carries them along with the name. If
  // building it fails, the status keeps the description it had.
  if (held) description.copyFrom(*held, description.buildStatus);
  description.addText(kReportChannelName, name.data(), name.size());
  if (!description.buildStatus.isError()) status.setDescription(description);
}

tLocalStatus initLocalStatus() {
  tLocalStatus record{};
  // The size tells later code that the fields beyond `code` exist.
  record.size = sizeof(tLocalStatus);
  return record;
}

namespace {

// At most size - 1 bytes of the text, the rest of the field NULs.
void copyField(char* field, size_t size, const char* text) {
  // strnlen stops at the field's limit, and a null text counts as empty. The length is at most
  // size - 1, so the fill below always leaves a closing NUL.
  size_t length = text ? strnlen(text, size - 1) : 0;
  if (length) std::memcpy(field, text, length);
  std::memset(field + length, 0, size - length);
}

// A path of 101 characters or more keeps its first 49 and last 49, joined by "..".
void copyFile(char (&field)[101], const char* file) {
  // A path of 100 characters is stored whole. From 101 on, 49 + 2 + 49 gives 100 characters, and
  // the last byte keeps the NUL from the memset.
  size_t length = file ? std::strlen(file) : 0;
  if (length < sizeof field) return copyField(field, sizeof field, file);
  std::memset(field, 0, sizeof field);
  std::memcpy(field, file, 49);
  std::memcpy(field + 49, "..", 2);
  std::memcpy(field + 51, file + length - 49, 49);
}

}  // namespace

bool raiseStatusPlain(tLocalStatus& record, int32 code, const char* component, const char* file,
                      uInt32 line) {
  if (!nQOMDBG100::statusTakes(record.code, code)) return false;
  record.code = code;
  // A shorter record ends after its code, so writing the other fields would run past its memory.
  if (record.size < sizeof(tLocalStatus)) return true;
  copyField(record.component, sizeof record.component, component);
  copyFile(record.file, file);
  record.line = line;
  // A zero word ends the extension list, so clearing the first one drops the words of the replaced
  // code.
  record.extension[0] = 0;
  return true;
}

bool raiseStatusPlain(tLocalStatus& record, int32 code, tRaiseSite where) {
  return raiseStatusPlain(record, code, componentName, tSourceUnit(where.file).name(), where.line);
}

bool copyLocalStatus(tLocalStatus& destination, const tLocalStatus& source) {
  bool full = source.size >= sizeof(tLocalStatus);
  if (!raiseStatusPlain(destination, source.code, full ? source.component : "",
                        full ? source.file : "", full ? source.line : 0))
    return false;
  if (full && destination.size >= sizeof(tLocalStatus)) {
    // The copy includes the first zero word and then stops; words after it in the destination are
    // not cleared.
    for (size_t at = 0; at < 10; ++at) {
      destination.extension[at] = source.extension[at];
      if (source.extension[at] == 0) break;
    }
  }
  return true;
}

// Only the address of the status is kept, so the status must outlive this object.
tBoundLocalStatus::tBoundLocalStatus(tStatus2& status)
    : record(initLocalStatus()), status_(&status) {
  raiseStatusPlain(record, status.code(), status.component(), status.file(), status.line());
}

void tBoundLocalStatus::foldBack() {
  // Folding happens once: after an explicit call the destructor does nothing, and later changes to
  // the record no longer reach the status.
  if (folded_) return;
  folded_ = true;
  bool full = record.size >= sizeof(tLocalStatus);
  status_->raise(record.code, full ? record.component : "", full ? record.file : "",
                 full ? record.line : 0);
}

}  // namespace nQOZKA100
