// Status objects: one per exported call, passed by reference to every operation. A code is
// attached only under the precedence rule: the first error stays, an error replaces a warning,
// a warning never replaces a warning, and 0 never replaces anything.
#pragma once

#include <cstdio>

#include "qo/codes.h"
#include "qo/strings.h"

namespace nQOMDBG100 {

using nQOULVS100::tPlainWideString;
using nQOULVS100::tVector;

// Whether a status holding `held` takes `code`.
constexpr bool statusTakes(int32 held, int32 code) {
  return code != 0 && held >= 0 && (held == 0 || code < 0);
}

class tStatus2;

// A value attached to a description under a report item ID.
class iVariantReportable {
 public:
  virtual ~iVariantReportable() = default;
  // A copy made through the allocator, or nullptr with kOutOfMemory in the status.
  virtual iVariantReportable* clone(tStatus2& status) const = 0;
  virtual bool equals(const iVariantReportable& other) const = 0;
  // Appends the values as text, separated by ", ".
  virtual void render(tPlainWideString& text) const = 0;
  // The values as numbers, for those that have them (the first one).
  virtual bool asInteger(int64& value) const = 0;
};

// Report values of the plain kinds: int32, uInt32 and UTF-16 texts.
template <class T>
class tIntrinsicTypeReportable;

// The report value that names an attribute, as the catalogue does, or, as its group, the group
// and the generic functions that reach it.
class QO_API tPropertyIDReportable : public iVariantReportable {
 public:
  enum class tAspect : uInt8 { name, group };
  explicit tPropertyIDReportable(int32 attributeID, tAspect aspect = tAspect::name)
      : attributeID_(attributeID), aspect_(aspect) {}
  int32 attributeID() const { return attributeID_; }
  iVariantReportable* clone(tStatus2& status) const override;
  bool equals(const iVariantReportable& other) const override;
  void render(tPlainWideString& text) const override;
  bool asInteger(int64& value) const override;

 private:
  int32 attributeID_;
  tAspect aspect_;
};

struct tReportItem {
  int32 id;
  iVariantReportable* value;  // owned
};

// The numbered report items of a status. Copies are deep; a copy that runs out of memory
// reports kOutOfMemory into the status it is given.
class QO_API tStatus2Description {
 public:
  tStatus2Description() = default;
  tStatus2Description(const tStatus2Description&) = delete;
  tStatus2Description& operator=(const tStatus2Description&) = delete;
  ~tStatus2Description();

  // Appends a copy of the value under the item ID.
  void addReportItem(int32 id, const iVariantReportable& value, tStatus2& status);
  void copyFrom(const tStatus2Description& other, tStatus2& status);
  // The first item of that ID, or nullptr.
  const iVariantReportable* find(int32 id) const;
  size_t size() const { return items_.size(); }
  const tReportItem& operator[](size_t at) const { return items_[at]; }

 private:
  void clear();
  tVector<tReportItem> items_;
};

struct tStatus2Implementation;

class QO_API tStatus2 {
 public:
  tStatus2() = default;
  tStatus2(const tStatus2&) = delete;
  tStatus2& operator=(const tStatus2&) = delete;
  ~tStatus2() {
    if (implementation_) release();  // most statuses end without an origin
  }

  int32 code() const { return code_; }
  bool isError() const { return code_ < 0; }
  bool isWarning() const { return code_ > 0; }

  // Attaches the code with its origin and a copy of the description, under the precedence rule.
  // Returns whether it attached. Without memory for the origin the code attaches alone.
  bool raise(int32 code, const char* component, const char* file, uInt32 line,
             const tStatus2Description* description = nullptr);
  // Writes the code without origin or description, unless an error is held.
  void setCode(int32 code);
  // Becomes a copy of the source, code, origin and description.
  void assign(const tStatus2& source);
  // assign(), where the source's code passes the precedence rule.
  void merge(const tStatus2& source);
  // Replaces the description; the code and origin stay.
  void setDescription(const tStatus2Description& description);
  // Drops origin and description; the code stays.
  void release();
  // Back to empty.
  void clear();

  // The origin, or empty texts and line 0.
  const char* component() const;
  const char* file() const;
  uInt32 line() const;
  const tStatus2Description* description() const;

 private:
  tStatus2Implementation* implementation_ = nullptr;
  int32 code_ = 0;
};

template <class T>
class tIntrinsicTypeReportable : public iVariantReportable {
 public:
  tIntrinsicTypeReportable(const T& value, tStatus2& status) {
    if (!values_.push_back(value) || failed(values_[0])) status.setCode(nQOMSAI100::kOutOfMemory);
  }
  tIntrinsicTypeReportable(const tVector<T>& values, tStatus2& status) : values_(values) {
    if (values_.size() != values.size()) status.setCode(nQOMSAI100::kOutOfMemory);
  }
  const tVector<T>& values() const { return values_; }

  iVariantReportable* clone(tStatus2& status) const override {
    auto* copy = nQOPAL100::allocate<tIntrinsicTypeReportable>(values_, status);
    if (!copy) status.setCode(nQOMSAI100::kOutOfMemory);
    return copy;
  }
  bool equals(const iVariantReportable& other) const override {
    auto* same = dynamic_cast<const tIntrinsicTypeReportable*>(&other);
    if (!same || same->values_.size() != values_.size()) return false;
    for (size_t at = 0; at < values_.size(); ++at)
      if (!equal(values_[at], same->values_[at])) return false;
    return true;
  }
  void render(tPlainWideString& text) const override {
    for (size_t at = 0; at < values_.size(); ++at) {
      if (at) text.append(u", ", 2);
      renderOne(values_[at], text);
    }
  }
  bool asInteger(int64& value) const override {
    if constexpr (std::is_integral_v<T>) {
      if (values_.empty()) return false;
      value = values_[0];
      return true;
    }
    return false;
  }

 private:
  static bool failed(const T& value) {
    if constexpr (std::is_integral_v<T>)
      return false;
    else
      return value.allocationFailed();
  }
  static bool equal(const T& a, const T& b) {
    if constexpr (std::is_integral_v<T>)
      return a == b;
    else
      return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * 2) == 0;
  }
  static void renderOne(const T& value, tPlainWideString& text) {
    if constexpr (std::is_integral_v<T>) {
      char digits[24];
      int length = std::is_signed_v<T>
                       ? std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value))
                       : std::snprintf(digits, sizeof digits, "%llu",
                                       static_cast<unsigned long long>(value));
      for (int at = 0; at < length; ++at) text.append(static_cast<char16_t>(digits[at]));
    } else {
      text.append(value);
    }
  }
  tVector<T> values_;
};

}  // namespace nQOMDBG100

namespace nQOMSAI100 {

// The IDs of a status's report items, which both DLLs attach; the framework's table of labels
// (texts.cpp) gives each its label in the extended error information. Those from 20000 up are
// the simulator's own.
enum : int32 {
  kReportChannelName = 0,
  kReportSizeGiven = 12,
  kReportAcceptedValues = 19,
  kReportValueGiven = 24,
  kReportProperty = 43,
  kReportValuesReturned = 45,
  kReportSamplesPerChannelGiven = 48,
  kReportNamesGiven = 49,
  kReportEntriesAvailable = 51,
  kReportBytesNeeded = 99,
  kReportElementsNeeded = 100,
  kReportArgumentPosition = 101,
  kReportObsoleteFunction = 130,
  kReportSampleCountGiven = 210,
  kReportIndexGiven = 212,
  kReportValueRefused = 271,
  kReportDevicesAvailable = 314,
  kReportMinimumAccepted = 320,
  kReportMaximumAccepted = 321,
  kReportChannelsReturned = 414,
  kReportArraySizeGiven = 415,
  kReportScaleName = 20000,
  kReportSavedObject = 20001,
  kReportLine = 20002,
  kReportBufferSize = 20003,    // the samples per channel that an input buffer holds
  kReportVolts = 20004,         // what a value of a custom scale maps to
  kReportMaximumGiven = 20005,  // the maximum of a reversed range
  kReportUseInstead = 20006,    // what to use in place of a setting or transfer refused
  kReportStartTriggerTime = 20007,
  kReportAttributeGroup = 20008,      // the group of generic functions that an attribute is in
  kReportOperation = 20009,           // what a started task refused
  kReportTaskState = 20010,           // why it counts as started
  kReportSamplesAcquired = 20011,     // per channel, when an acquisition overran its buffer
  kReportSamplesRead = 20012,         // per channel, by then
  kReportSamplesLeft = 20013,         // per channel, of a finite acquisition
  kReportChannelsOfKind = 20014,      // the physical channels of the kind asked for
  kReportArgument = 20015,            // the argument whose value was refused
  kReportBeyondAddressSpace = 20016,  // bytes that an array's size claims past the address space
  kReportTextUnits = 20017,           // the UTF-16 units of a saved object's text
  kReportMostTextUnits = 20018,       // the most that a saved object's text may hold
  kReportWatchdogTask = 20019,        // the expired watchdog task that holds an output
  kReportEvent = 20020,               // an event that the task cannot produce
  kReportHoldingTask = 20021,         // the task that holds an output line reserved
  kReportNotStarted = 20022,          // what the system refused to start, and why
  kReportFileState = 20023,           // what became of a saved file that a call refused
  kReportChannelsAlike = 20024,       // a task's channels that are one name without white space
  kReportAcceptedAbove = 20025,       // the bound that a range takes every value above
  kReportAlsoAccepted = 20026,        // the one value that a range takes besides its own
  kReportDeviceName = 20120,
  kReportFilePath = 20121,
};

}  // namespace nQOMSAI100
