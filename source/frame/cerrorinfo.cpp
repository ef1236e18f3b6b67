// Error texts and the extended error information of the calling thread.
#include "buffers.h"
#include "callframe.h"
#include "qo/errors.h"
#include "tNullStringResource.h"

namespace nQOZKA100 {
namespace {

constexpr char16_t noErrorText[] = u"No error occurred.\n";
constexpr char16_t unknownCodeText[] =
    u"Explanation could not be found for the requested status code.\n\n"
    u"Verify that the requested status code is correct.\n";

template <size_t N>
void assignText(tCaseInsensitiveBasicString& text, const char16_t (&literal)[N]) {
  text.assign(literal, N - 1);
}

// The framework's text of the code, or the fallback that says there is none.
void describeCode(int32 code, int32 language, tCaseInsensitiveBasicString& text) {
  tStatus2 lookup;  // the look-up's own failures are not the caller's
  if (nQOMSAI100::MAPIGetStatusString(code, language, text, lookup)) return;
  if (code == 0) return assignText(text, noErrorText);
  assignText(text, unknownCodeText);
}

// Copies the text with truncation; the result is the size after a size query, else the code.
int32 deliverText(tCallFrame& call, const tCaseInsensitiveBasicString& text, char* errorString,
                  uInt32 bufferSize) {
  bool sizeQuery = false;
  checkAllocation(text, call.status());
  uInt32 size =
      copyToCallerBufferWithStatus(text, errorString, bufferSize, sizeQuery, call.status());
  auto output = tracedTextOutput("errorString", errorString, bufferSize);
  if (sizeQuery && !call.failed()) return call.finishSize(size, output);
  return call.finish(output);
}

int32 errorString(tCallFrame& call, int32 language, int32 errorCode, char* errorString,
                  uInt32 bufferSize) {
  tCaseInsensitiveBasicString text;
  describeCode(errorCode, language, text);
  return deliverText(call, text, errorString, bufferSize);
}

// The thread's last error; kOutOfMemory when the thread has had none.
const tLastErrorRecord* lastErrorRecord(tStatus2& status) {
  auto* record = static_cast<const tLastErrorRecord*>(
      tTlsManager::instance().slotValue(tThreadSlot::lastError));
  if (!record) raiseIn(status, "tTlsManager", kOutOfMemory);
  return record;
}

// The description, a line feed, and the report with the items and the task's name.
void extendedText(const tLastErrorRecord& record, tCaseInsensitiveBasicString& text,
                  tStatus2& status) {
  tCaseInsensitiveBasicString report, description;
  nQOMERC100::tErrorReporter reporter("nQOCESR100::tCEnglishStringPack");
  reporter.setDebugMode(0);
  reporter.createErrorReport(record.status, record.name.empty() ? nullptr : &record.name, report);
  if (!nQOMSAI100::MAPIGetStatusString(record.status, 0, description, status))
    assignText(description, unknownCodeText);
  if (!description.empty()) {
    text.append(description);
    text.append(u'\n');
  }
  text.append(report);
  if (report.allocationFailed() || description.allocationFailed() || text.allocationFailed())
    raise(status, kOutOfMemory);
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixGetErrorString(int32 errorCode, char errorString[], uInt32 bufferSize) {
  tCallFrame call(__func__, traced("errorCode", errorCode, kTraceInt32),
                  tracedPointer("errorString", errorString, kTraceTextBuffer),
                  traced("bufferSize", bufferSize, kTraceUInt32));
  return nQOZKA100::errorString(call, 0, errorCode, errorString, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetLocalizedErrorString(int32 language, int32 errorCode,
                                                      char errorString[], uInt32 bufferSize) {
  tCallFrame call(tCallFrame::untraced);
  int32 known = language >= 0 && language <= 5 ? language : 0;
  return nQOZKA100::errorString(call, known, errorCode, errorString, bufferSize);
}

int32 ULVIX_CALL UlvixGetExtendedErrorInfo(char errorString[], uInt32 bufferSize) {
  tCallFrame call(__func__, tracedPointer("errorString", errorString, kTraceTextBuffer),
                  traced("bufferSize", bufferSize, kTraceUInt32));
  tCaseInsensitiveBasicString text;
  if (const tLastErrorRecord* record = lastErrorRecord(call.status()))
    extendedText(*record, text, call.status());
  if (call.failed()) return call.finish(tracedTextOutput("errorString", errorString, 0));
  return deliverText(call, text, errorString, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetLastErrorDescription(int32 kind, int32 language,
                                                      char errorString[], uInt32 bufferSize) {
  tCallFrame call(tCallFrame::untraced);
  tCaseInsensitiveBasicString json;
  tStringResource resource(kind, language, call.status());
  if (const tLastErrorRecord* record = lastErrorRecord(call.status()))
    nQOMERC100::statusDescriptionToJson(record->status, resource.get(), json);
  if (call.failed()) return call.finish();
  return deliverText(call, json, errorString, bufferSize);
}
