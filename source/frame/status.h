// Raising codes from the library, the C status record of the conversion helpers, and the
// report items the library attaches.
#pragma once

#include "qo/status.h"
#include "statusCodes.h"

namespace nQOZKA100 {

using nQOMDBG100::iVariantReportable;
using nQOMDBG100::tIntrinsicTypeReportable;
using nQOMDBG100::tPropertyIDReportable;
using nQOMDBG100::tStatus2;
using nQOMDBG100::tStatus2Description;

// The report items that the library attaches.
using nQOMSAI100::kReportAcceptedValues;
using nQOMSAI100::kReportArgumentPosition;
using nQOMSAI100::kReportArraySizeGiven;
using nQOMSAI100::kReportBeyondAddressSpace;
using nQOMSAI100::kReportBytesNeeded;
using nQOMSAI100::kReportChannelName;
using nQOMSAI100::kReportChannelsReturned;
using nQOMSAI100::kReportDevicesAvailable;
using nQOMSAI100::kReportElementsNeeded;
using nQOMSAI100::kReportEntriesAvailable;
using nQOMSAI100::kReportIndexGiven;
using nQOMSAI100::kReportNamesGiven;
using nQOMSAI100::kReportObsoleteFunction;
using nQOMSAI100::kReportProperty;
using nQOMSAI100::kReportSampleCountGiven;
using nQOMSAI100::kReportSamplesPerChannelGiven;
using nQOMSAI100::kReportSizeGiven;
using nQOMSAI100::kReportValueGiven;
using nQOMSAI100::kReportValueRefused;
using nQOMSAI100::kReportValuesReturned;

inline constexpr const char componentName[] = "qozka_utf8";

// Where a code is raised: a default argument of tRaiseSite::here() names the caller's file and
// line. Built on the compiler's builtins rather than std::source_location, which the clang of
// the static analysis and the fuzzer cannot compile.
struct tRaiseSite {
  const char* file;
  uInt32 line;
  static constexpr tRaiseSite here(const char* file = __builtin_FILE(),
                                   uInt32 line = __builtin_LINE()) {
    return {file, line};
  }
};

// The unit that raises a code: the name of the source file, without folder and extension.
class tSourceUnit {
 public:
  explicit tSourceUnit(const char* path);
  const char* name() const { return name_; }

 private:
  char name_[64];
};

// Raises a code in the calling unit under the precedence rule. An explicit unit names one that
// is not a file of ours (such as "library" for the call-tracing start-up).
bool raise(tStatus2& status, int32 code, const tStatus2Description* description = nullptr,
           tRaiseSite where = tRaiseSite::here());
bool raiseIn(tStatus2& status, const char* unit, int32 code,
             const tStatus2Description* description = nullptr,
             tRaiseSite where = tRaiseSite::here());

// mergeStatus: takes the source when its code passes the precedence rule.
inline void mergeStatus(tStatus2& destination, const tStatus2& source) {
  destination.merge(source);
}

// The library's description: report items collect their own failures in buildStatus.
class tGenericStatusDescription : public tStatus2Description {
 public:
  void addLong(int32 id, int32 value);
  // Reported in 64 bits, so that a count computed from 32-bit arguments never wraps.
  void addUnsigned(int32 id, uInt64 value);
  void addText(int32 id, const char16_t* text, size_t size);
  void addAttributeID(int32 id, int32 attributeID);
  // The group of generic functions that the attribute is in (report item 20008).
  void addAttributeGroup(int32 attributeID);
  tStatus2 buildStatus;
};

// Raises `code` with the description, or, when building it failed, merges the failure instead.
void raiseWithDescription(tStatus2& status, int32 code, tGenericStatusDescription& description,
                          tRaiseSite where = tRaiseSite::here());

// The raise of a code with report item 43 naming the attribute.
void setStatusWithAttributeID(int32 attributeID, int32 code, tStatus2& status,
                              tRaiseSite where = tRaiseSite::here());

// Report item 19: the values that a refused argument may take.
void addValueReportItem(tGenericStatusDescription& description,
                        const nQOMDBG100::tVector<int32>& values);

// Names the channel that a failure concerns (report item 0), unless the status's description
// already names one.
void addChannelNameToDescription(tStatus2& status,
                                 const nQOULVS100::tCaseInsensitiveBasicString& name);

// The C status record: the status without objects. 164 bytes for a full record; a shorter one
// carries only its size and code.
struct tLocalStatus {
  uInt32 size;
  int32 code;
  char component[10];
  char file[101];
  uInt32 line;
  uInt32 extension[10];
};
static_assert(sizeof(tLocalStatus) == 164);

// An empty full record.
tLocalStatus initLocalStatus();
// Attaches a code under the precedence rule; true when it attached.
bool raiseStatusPlain(tLocalStatus& record, int32 code, const char* component, const char* file,
                      uInt32 line);
bool raiseStatusPlain(tLocalStatus& record, int32 code, tRaiseSite where = tRaiseSite::here());
// Raises the source's code and origin on the destination; copies its extension words when the
// raise attached and both records are full.
bool copyLocalStatus(tLocalStatus& destination, const tLocalStatus& source);

// A record bound to a status (makeLocalStatus): it starts with the status's code and origin and
// is folded back into the status when it goes, or earlier by foldBack().
class tBoundLocalStatus {
 public:
  explicit tBoundLocalStatus(tStatus2& status);
  ~tBoundLocalStatus() { foldBack(); }
  tBoundLocalStatus(const tBoundLocalStatus&) = delete;
  tBoundLocalStatus& operator=(const tBoundLocalStatus&) = delete;
  void foldBack();
  tLocalStatus record;

 private:
  tStatus2* status_;
  bool folded_ = false;
};

}  // namespace nQOZKA100
