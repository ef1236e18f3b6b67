// The frame of every generated attribute accessor: one template per variant (scalar, text and
// array Get and Set, Reset), each taking its catalogue row, an access policy (where the
// attribute objects are and of which class, or which framework function answers) and a key (the
// task alone; the task and the devices, lines or channels named; a name in place of the task;
// or nothing, for the system). A generated accessor is one call of a variant.
#pragma once

#include <optional>

#include "attributehelpers.h"
#include "buffers.h"
#include "callframe.h"
#include "deviceCapabilities.h"
#include "genericAttributes.h"
#include "qo/calibration.h"
#include "qo/named.h"
#include "qo/names.h"

namespace nQOZKA100 {

// What varies by catalogue row besides the types: the ID, the catalogue line that the row's own
// errors report, how a text Set treats its text, the retry after kUnexpectedObjectKind, and the
// preset of a failed scalar Get. A text Set filters out all white space, except from free text
// (trimmed at its ends only); a terminal names one terminal; a name list is expanded into its
// names. A path is free text whose Get needs a buffer: a NULL one is an error, not a size query.
enum class tTextMode { whole, terminal, nameList, free, path };

struct tRow {
  int32 id;
  uInt32 line;
  tTextMode text;
  bool retry;
  std::optional<int32> preset;  // none: a failed Get leaves the caller's variable alone
};

inline void raiseForRow(tStatus2& status, const tRow& row, int32 code,
                        const tStatus2Description* description = nullptr) {
  if (!status.isError())
    status.raise(code, componentName, "APIImplementation", row.line, description);
}

// ---- Access policies -------------------------------------------------------------------------

// Attributes kept by each of the things the key names, through the walks of their family.
template <class A, auto getWalk, auto setWalk, auto resetWalk>
struct tListedAccess {
  using tValue = tValueOf<A>;
  static void get(tTask& task, const tNameVector& owners, int32 id, tValue& value,
                  tStatus2& status) {
    getWalk(task, owners, id, value, status);
  }
  static void set(tTask& task, const tNameVector& owners, int32 id, const tValue& value,
                  tStatus2& status) {
    setWalk(task, owners, id, value, status);
  }
  static void reset(tTask& task, const tNameVector& owners, int32 id, tStatus2& status) {
    resetWalk(task, owners, id, status);
  }
};

// Timing and trigger attributes: one object per device of the task.
template <class A, tCastRule rule = tCastRule::plain>
using tTimingAccess = tListedAccess<A, getTimingAttribute<A, rule>, setTimingAttribute<A, rule>,
                                    resetTimingAttribute<A, rule>>;

// Channel attributes: one object per channel of the task that the key names.
template <class A, tCastRule rule = tCastRule::plain>
using tChannelAccess = tListedAccess<A, getChannelAttribute<A, rule>, setChannelAttribute<A, rule>,
                                     resetChannelAttribute<A, rule>>;

// Line attributes: one object per output line that the key names.
template <class A>
using tLineAccess =
    tListedAccess<A, getLineAttribute<A>, setLineAttribute<A>, resetLineAttribute<A>>;

// Read and write attributes: the one object of the task's reader or writer.
template <class A, tStreamLookup lookup>
struct tStreamAccess {
  using tValue = tValueOf<A>;
  static void get(tTask& task, const tNameVector&, int32 id, tValue& value, tStatus2& status) {
    getStreamAttribute<A, lookup>(task, id, value, status);
  }
  static void set(tTask& task, const tNameVector&, int32 id, const tValue& value,
                  tStatus2& status) {
    setStreamAttribute<A, lookup>(task, id, value, status);
  }
  static void reset(tTask& task, const tNameVector&, int32 id, tStatus2& status) {
    resetStreamAttribute<A, lookup>(task, id, status);
  }
};
template <class A>
using tReadAccess = tStreamAccess<A, nQOMSAI100::getReadAttributePtr>;
template <class A>
using tWriteAccess = tStreamAccess<A, nQOMSAI100::getWriteAttributePtr>;

// Device attributes: one object per device of the task.
template <class A>
struct tDeviceAccess {
  using tValue = tValueOf<A>;
  static void get(tTask& task, const tNameVector&, int32 id, tValue& value, tStatus2& status) {
    getDeviceAttribute<A>(task, id, value, status);
  }
  static void set(tTask& task, const tNameVector&, int32 id, const tValue& value,
                  tStatus2& status) {
    setDeviceAttribute<A>(task, id, value, status);
  }
  static void reset(tTask& task, const tNameVector&, int32 id, tStatus2& status) {
    resetDeviceAttribute<A>(task, id, status);
  }
};

// A value that a function gives: the framework's task information and fault reports, or what
// the task's reader or writer computes.
template <class T, void (*function)(tTask&, T&, tStatus2&)>
struct tDirectAccess {
  using tValue = T;
  static void get(tTask& task, const tNameVector&, int32, tValue& value, tStatus2& status) {
    function(task, value, status);
  }
};

// The read-all-available flag, which a Get answers from the task's copy.
struct tReadAllAvailAccess {
  using tValue = uInt32;
  static void get(tTask& task, const tNameVector&, int32, tValue& value, tStatus2&) {
    value = task.readAllAvailSampCache != 0;
  }
  static void set(tTask& task, const tNameVector&, int32, const tValue& value, tStatus2& status) {
    setReadAllAvailSamp(task, value, status);
  }
  static void reset(tTask& task, const tNameVector&, int32, tStatus2& status) {
    syncReadAllAvailSampCache(task, status);
  }
};

// The physical channels behind the channels: the framework names them for a Get, without
// comparing the channels, and moves the one channel named for a Set.
struct tPhysicalChannelAccess {
  using tValue = tCaseInsensitiveBasicString;
  static void get(tTask& task, const tNameVector& channels, int32, tValue& value,
                  tStatus2& status) {
    nQOMSAI100::get18F5(task, channels, value, status);
  }
  static void set(tTask& task, const tNameVector& channels, int32, const tValue& value,
                  tStatus2& status) {
    nQOMSAI100::set18F5(task, channels, value, status);
  }
};

// The calibration information that a device keeps, by the device's name.
template <class A>
struct tCalibrationAccess {
  using tValue = tValueOf<A>;
  static void get(const tCaseInsensitiveBasicString& device, const tNameVector&, int32 id,
                  tValue& value, tStatus2& status) {
    nQOMSAI100::getCalibrationAttribute(device, id, value, status);
  }
  static void set(const tCaseInsensitiveBasicString& device, const tNameVector&, int32 id,
                  const tValue& value, tStatus2& status) {
    nQOMSAI100::setCalibrationAttribute(device, id, value, status);
  }
};

// What a name names, through the attribute's own getter and setter: a device, a physical
// channel or a custom scale. A value travels in the framework's holder.
template <class T>
struct tNamedAccess {
  using tValue = T;
  static void get(const tCaseInsensitiveBasicString& name, const tNameVector&, int32 id,
                  tValue& value, tStatus2& status) {
    nQOAVL100::tValue<T> holder;
    nQOMSAI100::getNamedAttribute(name, id, holder, status);
    if (!status.isError()) value = static_cast<T&&>(holder.value);
  }
  static void set(const tCaseInsensitiveBasicString& name, const tNameVector&, int32 id,
                  const tValue& value, tStatus2& status) {
    nQOAVL100::tValue<T> holder;
    holder.value = value;
    if (lostAllocation(holder.value)) raise(status, kOutOfMemory);
    nQOMSAI100::setNamedAttribute(name, id, holder, status);
  }
};

// What a device or physical channel can do, through the framework's capability interface. A
// list that the device or channel does not have is empty (deviceCapabilities.h); a scalar that
// it does not have is an error.
template <class T>
struct tCapabilityAccess {
  using tValue = T;
  static void get(const tCaseInsensitiveBasicString& name, const tNameVector&, int32 id,
                  tValue& value, tStatus2& status) {
    if constexpr (std::is_arithmetic_v<T>) {
      nQOAVL100::tValue<T> holder;
      nQOMSAI100::getDeviceCapabilitiesAttribute(name, id, holder, status);
      if (!status.isError()) value = holder.value;
    } else {
      getDeviceCapabilityVector(name, id, value, status);
    }
  }
  static void set(const tCaseInsensitiveBasicString& name, const tNameVector&, int32 id,
                  const tValue& value, tStatus2& status) {
    nQOAVL100::tValue<T> holder;
    holder.value = value;
    nQOMSAI100::setDeviceCapabilitiesAttribute(name, id, holder, status);
  }
  static void reset(const tCaseInsensitiveBasicString& name, const tNameVector&, int32 id,
                    tStatus2& status) {
    nQOMSAI100::resetDeviceCapabilitiesAttribute(name, id, status);
  }
};

struct tSystemKey;

// The system as a whole: no name.
template <class T>
struct tSystemAccess {
  using tValue = T;
  static void get(const tSystemKey&, const tNameVector&, int32 id, tValue& value,
                  tStatus2& status) {
    nQOAVL100::tValue<T> holder;
    nQOMSAI100::getSystemAttribute(id, holder, status);
    if (!status.isError()) value = static_cast<T&&>(holder.value);
  }
};

// ---- Keys ---------------------------------------------------------------------------------------

// The task alone: every device of it.
struct tTaskKey {
  bool resolve(tTask&, tStatus2&) { return true; }
  const tNameVector& names() const { return nQOMSAI100::emptyDeviceList(); }
};

// The names of a caller's name list, ranges expanded; NULL or "" gives none. A list that lost
// its memory must not pass for the empty one, which names everything.
inline bool parseNameList(const char* list, tNameVector& names, tStatus2& status) {
  tCaseInsensitiveBasicString text(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(text, status);
  utf8ToWideString(list, text, status);
  nQOMSAI100::cpStringWcToVector(text, names, status);
  if (lostAllocation(names) && !status.isError()) raise(status, kOutOfMemory);
  return !status.isError();
}

// The task and the things a text names: devices (an empty or NULL text names every device), or
// output lines (NULL names none).
struct tNamesKey {
  const char* const& text;
  tNameVector parsed;
  bool resolve(tTask&, tStatus2& status) { return parseNameList(text, parsed, status); }
  const tNameVector& names() const { return parsed; }
};
struct tDevicesKey : tNamesKey {};
struct tLinesKey : tNamesKey {};

// The task and the channels a text names; NULL or empty names every channel. The text goes into
// the task's working text and its names come from the task's channel-list cache, so that
// repeating a channel text allocates nothing and converts nothing.
struct tChannelKey {
  const char* const& text;
  const tNameVector* list = nullptr;
  bool resolve(tTask& task, tStatus2& status) {
    nQOMSAI100::tChannelListCache& cache = task.channelListCache();
    if (cache.repeatsCallerText(text)) {
      list = &cache.lastChannelList();
      return true;
    }
    utf8ToWideString(text, cache.workingText(), status);
    list = &cache.getChannelList(cache.workingText(), status);
    if (!status.isError()) cache.keepCallerText(text);
    return !status.isError();
  }
  const tNameVector& names() const { return *list; }
};

// What the caller names in place of a task (a device, a physical channel, a scale, a saved
// object), without white space; `parameter` is the name the trace gives the text. No task is
// locked, so an error is kept as the thread's last error without a task's name.
struct tNameKey {
  const char* const& text;
  const char* parameter;
  tCaseInsensitiveBasicString name{tCaseInsensitiveBasicString::firstBuffer};
  bool resolve(tCaseInsensitiveBasicString&, tStatus2& status) {
    utf8ToFilteredName(text, name, status);
    return !status.isError();
  }
  const tNameVector& names() const { return nQOMSAI100::emptyDeviceList(); }
};

// The system: nothing to name.
struct tSystemKey {
  bool resolve(tSystemKey&, tStatus2&) { return true; }
  const tNameVector& names() const { return nQOMSAI100::emptyDeviceList(); }
};

// What an access works on: the locked task, the name a name key gives, or the system; nullptr
// when the task cannot be locked.
template <class Key>
auto* subjectOf(tCallFrame& call, TaskHandle taskHandle, Key& key) {
  if constexpr (std::is_same_v<Key, tNameKey>)
    return &key.name;
  else if constexpr (std::is_same_v<Key, tSystemKey>)
    return &key;
  else
    return call.lockTask(taskHandle);
}

// The frame of an accessor, with the key's parameter traced after the task handle.
template <class Key, class... P>
tCallFrame accessorFrame(const char* function, const TaskHandle& taskHandle, const Key& key,
                         const P&... parameters) {
  if constexpr (std::is_same_v<Key, tNameKey>)
    return tCallFrame(function, tracedText(key.parameter, key.text), parameters...);
  else if constexpr (std::is_same_v<Key, tSystemKey>)
    return tCallFrame(function, parameters...);
  else if constexpr (std::is_same_v<Key, tDevicesKey>)
    return tCallFrame(function, traced("taskHandle", taskHandle, kTracePointer),
                      tracedText("deviceNames", key.text), parameters...);
  else if constexpr (std::is_same_v<Key, tLinesKey>)
    return tCallFrame(function, traced("taskHandle", taskHandle, kTracePointer),
                      tracedText("lines", key.text), parameters...);
  else if constexpr (std::is_same_v<Key, tChannelKey>)
    return tCallFrame(function, traced("taskHandle", taskHandle, kTracePointer),
                      tracedText("channel", key.text), parameters...);
  else
    return tCallFrame(function, traced("taskHandle", taskHandle, kTracePointer), parameters...);
}

// Locks the task (or takes the device) and resolves the key; nullptr when either failed.
template <class Key>
auto* lockAndResolve(tCallFrame& call, TaskHandle taskHandle, Key& key) {
  auto* subject = subjectOf(call, taskHandle, key);
  return subject && key.resolve(*subject, call.status()) ? subject : nullptr;
}

// A typed access, repeated once when the row asks for it and the first ends with
// kUnexpectedObjectKind; returns whether it was repeated.
template <class Operation>
bool withRetry(const tRow& row, tStatus2& status, Operation operation) {
  operation();
  if (!row.retry || status.code() != kUnexpectedObjectKind) return false;
  status.clear();
  operation();
  return true;
}

// ---- Scalars -----------------------------------------------------------------------------------

// How a scalar C type crosses the boundary. bool32 is a uInt32 in C; rows of that type use
// tBool, so that it is read and written as 0 or 1.
struct tBool {};

template <class C>
struct tScalar;
template <>
struct tScalar<int32> {
  using tC = int32;
  static constexpr int32 pointer = kTraceInt32Output;
};
template <>
struct tScalar<uInt32> {
  using tC = uInt32;
  static constexpr int32 pointer = kTraceUInt32Output, value = kTraceUInt32Value;
};
template <>
struct tScalar<tBool> {
  using tC = bool32;
  static constexpr int32 pointer = kTraceBool32Output, value = kTraceBool32;
};
template <>
struct tScalar<float64> {
  using tC = float64;
  static constexpr int32 pointer = kTraceFloat64OutputGenerated, value = kTraceFloat64Value;
};
template <>
struct tScalar<uInt64> {
  using tC = uInt64;
  static constexpr int32 pointer = kTraceUInt64Output, value = kTraceUInt64;
};

// A scalar's trace record: an int32 with the attribute that names its values.
template <class C>
tTraced tracedScalar(const char* name, const tRow& row, const typename tScalar<C>::tC& value) {
  if constexpr (std::is_same_v<C, int32>)
    return tracedEnum(name, row.id, value);
  else
    return traced(name, value, tScalar<C>::value);
}

template <class Access, class C, class Key>
int32 getScalar(const tRow& row, const char* function, TaskHandle taskHandle, Key key,
                typename tScalar<C>::tC* data) {
  tCallFrame call =
      accessorFrame(function, taskHandle, key, tracedPointer("data", data, tScalar<C>::pointer));
  auto* task = subjectOf(call, taskHandle, key);
  if (data && row.preset) *data = static_cast<typename tScalar<C>::tC>(*row.preset);
  if (!data) raiseForRow(call.status(), row, kNullOutputPointer);
  if (task && !call.failed() && key.resolve(*task, call.status())) {
    // The access works on what the caller's variable holds, so that a failed one leaves it; a
    // repeated one starts from 0 and its value stands whatever its outcome.
    typename Access::tValue value = static_cast<typename Access::tValue>(*data);
    withRetry(row, call.status(), [&, repeated = false]() mutable {
      if (repeated) value = {};
      repeated = true;
      Access::get(*task, key.names(), row.id, value, call.status());
    });
    *data = static_cast<typename tScalar<C>::tC>(std::is_same_v<C, tBool> ? value != 0 : value);
  }
  if (!data) return call.finish();
  return call.finish(tracedScalar<C>("*data", row, *data));
}

template <class Access, class C, class Key>
int32 setScalar(const tRow& row, const char* function, TaskHandle taskHandle, Key key,
                typename tScalar<C>::tC data) {
  tCallFrame call = accessorFrame(function, taskHandle, key, tracedScalar<C>("data", row, data));
  if (auto* task = lockAndResolve(call, taskHandle, key)) {
    typename Access::tValue value = std::is_same_v<C, tBool> ? data != 0 : data;
    withRetry(row, call.status(),
              [&] { Access::set(*task, key.names(), row.id, value, call.status()); });
  }
  return call.finish();
}

template <class Access, class Key>
int32 resetValue(const tRow& row, const char* function, TaskHandle taskHandle, Key key) {
  tCallFrame call = accessorFrame(function, taskHandle, key);
  if (auto* task = lockAndResolve(call, taskHandle, key))
    withRetry(row, call.status(),
              [&] { Access::reset(*task, key.names(), row.id, call.status()); });
  return call.finish();
}

// ---- Texts --------------------------------------------------------------------------------------

// The copy-out of a text Get: the size after a size query, else the status. A failed Get
// records no text: the caller's buffer holds none.
inline int32 deliverText(tCallFrame& call, const tCaseInsensitiveBasicString& text, char* data,
                         uInt32 bufferSize) {
  bool sizeQuery = false;
  uInt32 size = wideToCallerBufferWithReport(text, data, bufferSize, sizeQuery, call.status());
  if (sizeQuery && !call.failed()) return call.finishSize(size);
  return call.finish(tracedTextOutput("data", data, call.failed() ? 0 : bufferSize));
}

inline void joinNames(const tNameVector& names, tCaseInsensitiveBasicString& text,
                      tStatus2& status) {
  nQOMSAI100::cpListToStringW(names, text, status);
}

template <class Access, class Key>
int32 getText(const tRow& row, const char* function, TaskHandle taskHandle, Key key, char* data,
              uInt32 bufferSize) {
  tCallFrame call =
      accessorFrame(function, taskHandle, key, tracedPointer("data", data, kTraceTextBuffer),
                    traced("bufferSize", bufferSize, kTraceUInt32));
  tCaseInsensitiveBasicString text(tCaseInsensitiveBasicString::firstBuffer);
  auto* task = subjectOf(call, taskHandle, key);
  if (row.text == tTextMode::path && !data) raiseForRow(call.status(), row, kNullOutputPointer);
  if (task && !call.failed() && key.resolve(*task, call.status())) {
    checkAllocation(text, call.status());
    typename Access::tValue value{};
    withRetry(row, call.status(),
              [&] { Access::get(*task, key.names(), row.id, value, call.status()); });
    if constexpr (std::is_same_v<typename Access::tValue, tNameVector>)
      joinNames(value, text, call.status());
    else
      text = static_cast<tCaseInsensitiveBasicString&&>(value);
  }
  return deliverText(call, text, data, bufferSize);
}

// A text for a Set, by the row's text mode.
template <class Value>
bool textValue(const tRow& row, const char* data, Value& value, tStatus2& status) {
  tCaseInsensitiveBasicString text(tCaseInsensitiveBasicString::firstBuffer);
  if (row.text == tTextMode::free || row.text == tTextMode::path)
    utf8ToFreeText(data, text, status);
  else
    utf8ToFilteredName(data, text, status);
  if constexpr (std::is_same_v<Value, tNameVector>) {
    nQOMSAI100::cpStringWcToVector(text, value, status);
  } else {
    if (row.text == tTextMode::terminal) {
      tNameVector names;
      nQOMSAI100::cpStringWcToVector(text, names, status);
      if (names.size() > 1 && !status.isError()) {
        tGenericStatusDescription description;
        description.addAttributeID(kReportProperty, row.id);
        description.addUnsigned(kReportNamesGiven, static_cast<uInt32>(names.size()));
        if (description.buildStatus.isError()) mergeStatus(status, description.buildStatus);
        raiseForRow(status, row, kMoreThanOneTerminal, &description);
      }
    }
    value = static_cast<tCaseInsensitiveBasicString&&>(text);
  }
  return !status.isError();
}

template <class Access, class Key>
int32 setText(const tRow& row, const char* function, TaskHandle taskHandle, Key key,
              const char* data) {
  tCallFrame call = accessorFrame(function, taskHandle, key, tracedText("data", data));
  if (auto* task = lockAndResolve(call, taskHandle, key)) {
    typename Access::tValue value{};
    if (textValue(row, data, value, call.status()))
      withRetry(row, call.status(),
                [&] { Access::set(*task, key.names(), row.id, value, call.status()); });
  }
  return call.finish();
}

// ---- Arrays -------------------------------------------------------------------------------------

template <class E>
constexpr int32 arrayCode() {
  if constexpr (std::is_same_v<E, int32>)
    return kTraceInt32ArrayGenerated;
  else if constexpr (std::is_same_v<E, uInt32>)
    return kTraceUInt32Array;
  else if constexpr (std::is_same_v<E, uInt8>)
    return kTraceUInt8Array;
  else
    return kTraceFloat64Array;
}

// The end of an array Get: after a size query the element count, 0 for an empty array (never
// a warning, which the caller would take for a size); else the outputs and the status.
template <class E>
int32 finishArray(tCallFrame& call, E* data, uInt32 arraySizeInElements, uInt32 count) {
  if ((!data || arraySizeInElements == 0) && !call.failed()) return call.finishSize(count);
  return call.finish(tracedArrayOutput("data", data, arraySizeInElements, arrayCode<E>()));
}

template <class Access, class E, class Key>
int32 getArray(const tRow& row, const char* function, TaskHandle taskHandle, Key key, E* data,
               uInt32 arraySizeInElements) {
  tCallFrame call = accessorFrame(function, taskHandle, key, traced("data", data, arrayCode<E>()),
                                  traced("arraySizeInElements", arraySizeInElements, kTraceUInt32));
  uInt32 count = 0;
  if (auto* task = lockAndResolve(call, taskHandle, key)) {
    tVector<E> values;
    withRetry(row, call.status(),
              [&] { Access::get(*task, key.names(), row.id, values, call.status()); });
    count = copyVectorToArray(values, data, arraySizeInElements, call.status());
  }
  return finishArray(call, data, arraySizeInElements, count);
}

template <class Access, class E, class Key>
int32 setArray(const tRow& row, const char* function, TaskHandle taskHandle, Key key, const E* data,
               uInt32 arraySizeInElements) {
  tCallFrame call = accessorFrame(function, taskHandle, key,
                                  tracedArray("data", data, arraySizeInElements, arrayCode<E>()),
                                  traced("arraySizeInElements", arraySizeInElements, kTraceUInt32));
  if (auto* task = lockAndResolve(call, taskHandle, key)) {
    tVector<E> values;
    copyArrayToVector(data, arraySizeInElements, values, call.status());
    withRetry(row, call.status(),
              [&] { Access::set(*task, key.names(), row.id, values, call.status()); });
  }
  return call.finish();
}

}  // namespace nQOZKA100
