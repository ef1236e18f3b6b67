// A task's file logging: its settings, which the logging operations change without the task
// lock while a read may hold it, and which the read attributes show and change under it. Both
// sides meet in the body's tLoggingSettings, under the body lock. No file is ever written.
#include "logging.h"

#include "qo/codes.h"
#include "qo/logging.h"
#include "qo/seam.h"
#include "simulated.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

// Checks the pair and returns nothing: a refusal shows only in the status, so each caller tests
// that before it stores a value.
void checkLoggingValues(int32 mode, int32 operation, tStatus2& status) {
  checkAccepted(Ulvix_Attr_LoggingMode, tScope::read, mode, status);
  checkAccepted(Ulvix_Attr_LoggingXLDFOperation, tScope::read, operation, status);
}

// A text of the settings for an attribute, or the attribute's text for the settings.
void copyText(const tCaseInsensitiveBasicString& from, tCaseInsensitiveBasicString& to,
              tStatus2& status) {
  // A failed assign becomes an error in the status and nothing else; the caller has to look there
  // before it uses `to`.
  if (!to.assign(from.data(), from.size())) status.setCode(kOutOfMemory);
}

// Points into the settings themselves, so the result may be used only while the settings are
// guarded. Null means that the id is not one of the two texts.
tCaseInsensitiveBasicString* textOf(tLoggingSettings& logging, int32 id) {
  if (id == Ulvix_Attr_LoggingFilePath) return &logging.filePath;
  return id == Ulvix_Attr_LoggingXLDFGroupName ? &logging.groupName : nullptr;
}

int32* numberOf(tLoggingSettings& logging, int32 id) {
  if (id == Ulvix_Attr_LoggingMode) return &logging.mode;
  return id == Ulvix_Attr_LoggingXLDFOperation ? &logging.operation : nullptr;
}

// Compares with a freshly made tLoggingSettings, so the default numbers are stated only in that
// type. A text counts as default when it is empty.
bool atDefaults(const tLoggingSettings& logging) {
  const tLoggingSettings defaults;
  return logging.filePath.empty() && logging.groupName.empty() && logging.mode == defaults.mode &&
         logging.operation == defaults.operation;
}

}  // namespace

void retrieveLogging(tTaskBody& body, iAttribute& attribute, tStatus2& status) {
  auto* text = static_cast<tAttributeString*>(attribute.dynamicCast(tAttributeString::classID));
  auto* number = static_cast<tAttributeI32*>(attribute.dynamicCast(tAttributeI32::classID));
  std::lock_guard guard(body.lock);
  // An attribute that is no logging text leaves `kept` null and is not touched. Desired and
  // coerced value are both overwritten, so a Get also shows what MAPIConfigureLogging or
  // MAPIStartNewFile set.
  if (tCaseInsensitiveBasicString* kept = text ? textOf(body.logging, text->id) : nullptr) {
    copyText(*kept, text->desiredValue, status);
    copyText(*kept, text->coercedValue, status);
  }
  if (int32* kept = number ? numberOf(body.logging, number->id) : nullptr)
    number->desiredValue = number->coercedValue = *kept;
}

void commitLogging(tTaskBody& body, iAttribute& attribute, tStatus2& status) {
  auto* text = static_cast<tAttributeString*>(attribute.dynamicCast(tAttributeString::classID));
  auto* number = static_cast<tAttributeI32*>(attribute.dynamicCast(tAttributeI32::classID));
  std::lock_guard guard(body.lock);
  if (tCaseInsensitiveBasicString* kept = text ? textOf(body.logging, text->id) : nullptr)
    copyText(text->coercedValue, *kept, status);
  int32* kept = number ? numberOf(body.logging, number->id) : nullptr;
  if (!kept) return;
  // Mode and operation are checked as a pair, though one attribute changes only one of them: a new
  // operation is checked beside the mode already kept, and a new mode beside the kept operation.
  bool mode = number->id == Ulvix_Attr_LoggingMode;
  checkLoggingValues(mode ? number->coercedValue : body.logging.mode,
                     mode ? body.logging.operation : number->coercedValue, status);
  // After a refusal the number kept before stays in force.
  if (!status.isError()) *kept = number->coercedValue;
}

void checkLoggingSimulated(tTaskBody& body, tStatus2& status) {
  judgeValue<tAttributeI32>(body, tSettingPlace::logging, Ulvix_Attr_LoggingMode, body.logging.mode,
                            status);
}

void writeLogging(tTaskBody& body, tFormWriter& out) {
  std::lock_guard guard(body.lock);
  const tLoggingSettings& logging = body.logging;
  // Settings at their defaults leave no section at all; once one of them differs, all four entries
  // are written.
  if (atDefaults(logging)) return;
  out.section("logging");
  out.textEntry("filePath", logging.filePath);
  out.integerEntry("mode", logging.mode);
  out.textEntry("groupName", logging.groupName);
  out.integerEntry("operation", logging.operation);
}

// A new task's settings, which no other thread can reach yet.
void readLogging(tFormReader& in, tTaskBody& body) {
  tLoggingSettings& logging = body.logging;
  while (in.next() == tFormReader::tLine::entry) {
    int64_t number = 0;
    if (in.isKey("filePath")) {
      in.readText(logging.filePath);
    } else if (in.isKey("groupName")) {
      in.readText(logging.groupName);
    } else if (in.isKey("mode") && in.readInteger(INT32_MIN, INT32_MAX, number)) {
      logging.mode = static_cast<int32>(number);
    } else if (in.isKey("operation") && in.readInteger(INT32_MIN, INT32_MAX, number)) {
      logging.operation = static_cast<int32>(number);
    } else {
      in.refuse();
    }
    in.endEntry();
  }
}

void MAPIConfigureLogging(tTask* task, const tCaseInsensitiveBasicString& filePath,
                          int32 loggingMode, const tCaseInsensitiveBasicString& groupName,
                          int32 operation, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIConfigureLogging", "", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  checkLoggingValues(loggingMode, operation, status);
  // The new settings are put together in a local first, so a refused value or a failed copy leaves
  // the task's settings as they were, with no half of them changed.
  tLoggingSettings settings;
  copyText(filePath, settings.filePath, status);
  copyText(groupName, settings.groupName, status);
  if (status.isError()) return;
  settings.mode = loggingMode;
  settings.operation = operation;
  std::lock_guard guard(body->lock);
  judgeNewValue<tAttributeI32>(*body, tSettingPlace::logging, Ulvix_Attr_LoggingMode, loggingMode,
                               status);
  if (status.isError()) return;
  // The old settings move into the local, which is declared before the guard and so destroyed
  // after it: their texts are released once the lock is let go.
  std::swap(body->logging, settings);
  markSettingsChanged(*body);
}

// Replaces the path alone; mode, group name and operation stay as they are.
void MAPIStartNewFile(tTask* task, const tCaseInsensitiveBasicString& filePath, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIStartNewFile", "", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  // Declared ahead of the guard, so that after the swap the old path is released outside the lock.
  tCaseInsensitiveBasicString path;
  copyText(filePath, path, status);
  if (status.isError()) return;
  std::lock_guard guard(body->lock);
  std::swap(body->logging.filePath, path);
  markSettingsChanged(*body);
}

}  // namespace nQOMSAI100
