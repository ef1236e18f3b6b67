// The entry points of features the driver no longer offers. Applications bound to them by
// ordinal still load, so they keep export ordinals 1 to 10 (source/CMakeLists.txt). Each one
// accepts its arguments, reads none of them and fails with kFunctionObsolete, naming itself in
// report item 130. None takes a task lock, not even the task-keyed ones, and the last error is
// stored without a task name.
#include <cstdio>

#include "callframe.h"
#include "text.h"

namespace nQOZKA100 {
namespace {

// "nQOZKA100::" and the export's name: the name in the trace and in the report.
class tQualifiedName {
 public:
  explicit tQualifiedName(const char* exportName) {
    std::snprintf(text_, sizeof text_, "nQOZKA100::%s", exportName);
  }
  const char* text() const { return text_; }

 private:
  char text_[96];
};

// A failure while the report is built stays in the description's own status.
void reportObsoleteFunction(tGenericStatusDescription& description, const char* name) {
  tCaseInsensitiveBasicString wide;
  utf8ToWideString(name, wide, description.buildStatus);
  description.addText(kReportObsoleteFunction, wide.data(), wide.size());
}

// The whole of an obsolete entry point; `where` is the export's own line.
int32 failObsolete(const char* exportName, tRaiseSite where = tRaiseSite::here()) {
  tQualifiedName name(exportName);
  tCallFrame call(name.text());
  tGenericStatusDescription description;
  reportObsoleteFunction(description, name.text());
  raise(call.status(), kFunctionObsolete, &description, where);
  return call.finish();
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixAdjustModC41GainCal(uInt32, const char[], float64) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixAdjustModC41OffsetCal(uInt32, const char[]) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixAdjustModC42GainCal(uInt32, const char[], float64) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixAdjustModC42OffsetCal(uInt32, const char[]) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixGetTimingSyncPulseForce(TaskHandle, bool32*) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixSetTimingSyncPulseForce(TaskHandle, bool32) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixResetTimingSyncPulseForce(TaskHandle) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixGetWriteNextWriteIsLast(TaskHandle, bool32*) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixSetWriteNextWriteIsLast(TaskHandle, bool32) {
  return failObsolete(__func__);
}

int32 ULVIX_CALL UlvixResetWriteNextWriteIsLast(TaskHandle) {
  return failObsolete(__func__);
}

// No code marks a late read or write; the thread's last error is left as it was.
int32 ULVIX_CALL UlvixIsReadOrWriteLate(int32 errorCode) {
  tCallFrame call(__func__, traced("errorCode", errorCode, kTraceInt32));
  return call.finish();
}
