// The default and range queries: the default value of an attribute of a task, and the values
// it accepts, asked by attribute ID without changing anything. They are not the documented
// accessors: they write no trace, and they run neither the task's verification nor any
// retrieval strategy. Each holds the task lock for the whole call, like every export.
//
// A timing query and the trigger query of the same value type are one entry point under two
// names; the attribute ID tells the trigger master's objects from the clock master's.
#include "accessors.h"
#include "platform/export.h"
#include "tNullStringResource.h"

namespace nQOZKA100 {
namespace {

using nQOMEL200::tAttributeChannelName;
using nQOMEL200::tAttributeScaleName;
using nQOMEL200::tAttributeString;

// A text attribute is a plain string, or a channel or scale name, which differ only in how they
// are saved: a text query takes whichever class the attribute is of, and fails with
// kUnexpectedObjectKind when it is of none of them.
template <class Ask>
void askTextAttribute(Ask ask, tStatus2& status) {
  tStatus2 answer;
  ask.template operator()<tAttributeString>(answer);
  if (answer.code() == kUnexpectedObjectKind) {
    answer.clear();
    ask.template operator()<tAttributeScaleName>(answer);
  }
  if (answer.code() == kUnexpectedObjectKind) {
    answer.clear();
    ask.template operator()<tAttributeChannelName>(answer);
  }
  mergeStatus(status, answer);
}

// Where a query finds its attribute objects: on the channels that a channel text names...
struct tChannelsOf {
  const char* channel;

  template <class A>
  void readDefault(tTask& task, int32 attribute, tValueOf<A>& value, tStatus2& status) const {
    tNameVector channels;
    if (parseNameList(channel, channels, status))
      getChannelAttributeDefault<A>(task, channels, attribute, value, status);
  }
  template <class A>
  void describeRange(tTask& task, int32 attribute, tStatus2& range, tStatus2& status) const {
    tNameVector channels;
    if (parseNameList(channel, channels, status))
      getChannelAttributeRange<A>(task, channels, attribute, range, status);
  }
};

// ...or among the task's timing and trigger objects, over every device of the task.
struct tTimingOf {
  template <class A>
  void readDefault(tTask& task, int32 attribute, tValueOf<A>& value, tStatus2& status) const {
    getTimingAttributeDefault<A>(task, nQOMSAI100::emptyDeviceList(), attribute, value, status);
  }
  template <class A>
  void describeRange(tTask& task, int32 attribute, tStatus2& range, tStatus2& status) const {
    getTimingAttributeRange<A>(task, nQOMSAI100::emptyDeviceList(), attribute, range, status);
  }
};

// What a scalar default holds from the start of the call, and keeps when the call fails.
template <class T>
constexpr T initialValue() {
  return std::is_same_v<T, int32> ? static_cast<T>(-1) : static_cast<T>(0);
}

template <class A, class Where>
int32 scalarDefault(TaskHandle taskHandle, Where where, int32 attribute, tValueOf<A>* data) {
  tCallFrame call(tCallFrame::untraced);
  tTask* task = call.lockTask(taskHandle);
  if (!data) {
    raise(call.status(), kNullOutputPointer);
    return call.finish();
  }
  *data = initialValue<tValueOf<A>>();
  if (task) where.template readDefault<A>(*task, attribute, *data, call.status());
  return call.finish();
}

template <class Where>
int32 textDefault(TaskHandle taskHandle, Where where, int32 attribute, char* data,
                  uInt32 bufferSize) {
  tCallFrame call(tCallFrame::untraced);
  tCaseInsensitiveBasicString text(tCaseInsensitiveBasicString::firstBuffer);
  if (tTask* task = call.lockTask(taskHandle)) {
    checkAllocation(text, call.status());
    if (!call.failed())
      askTextAttribute(
          [&]<class A>(tStatus2& status) {
            where.template readDefault<A>(*task, attribute, text, status);
          },
          call.status());
  }
  if (call.failed()) return call.finish();
  return deliverText(call, text, data, bufferSize);
}

// The range as the framework renders a status description in JSON, with no text translated. A
// null resource that cannot be made fails the call rather than go unused.
template <class A, class Where>
int32 rangeText(TaskHandle taskHandle, Where where, int32 attribute, char* data,
                uInt32 bufferSize) {
  tCallFrame call(tCallFrame::untraced);
  tStatus2 range;
  tCaseInsensitiveBasicString json;
  if (tTask* task = call.lockTask(taskHandle)) {
    auto describe = [&]<class B>(tStatus2& status) {
      where.template describeRange<B>(*task, attribute, range, status);
    };
    if constexpr (std::is_same_v<A, tAttributeString>)
      askTextAttribute(describe, call.status());
    else
      describe.template operator()<A>(call.status());
  }
  tStringResource untranslated(call.status());
  if (call.failed()) return call.finish();
  nQOMERC100::statusDescriptionToJson(range, untranslated.get(), json);
  checkAllocation(json, call.status());
  if (call.failed()) return call.finish();
  return deliverText(call, json, data, bufferSize);
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;
using nQOMEL200::tAttributeF64;
using nQOMEL200::tAttributeI32;
using nQOMEL200::tAttributeU32;
using nQOMEL200::tAttributeU64;

// ---- Defaults ----------------------------------------------------------------------------------

int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultI32(TaskHandle taskHandle,
                                                         const char channel[], int32 attribute,
                                                         int32* data) {
  return scalarDefault<tAttributeI32>(taskHandle, tChannelsOf{channel}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultU32(TaskHandle taskHandle,
                                                         const char channel[], int32 attribute,
                                                         uInt32* data) {
  return scalarDefault<tAttributeU32>(taskHandle, tChannelsOf{channel}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultU64(TaskHandle taskHandle,
                                                         const char channel[], int32 attribute,
                                                         uInt64* data) {
  return scalarDefault<tAttributeU64>(taskHandle, tChannelsOf{channel}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultF64(TaskHandle taskHandle,
                                                         const char channel[], int32 attribute,
                                                         float64* data) {
  return scalarDefault<tAttributeF64>(taskHandle, tChannelsOf{channel}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultString(TaskHandle taskHandle,
                                                            const char channel[], int32 attribute,
                                                            char data[], uInt32 bufferSize) {
  return textDefault(taskHandle, tChannelsOf{channel}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultI32(TaskHandle taskHandle, int32 attribute,
                                                           int32* data) {
  return scalarDefault<tAttributeI32>(taskHandle, tTimingOf{}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultU32(TaskHandle taskHandle, int32 attribute,
                                                           uInt32* data) {
  return scalarDefault<tAttributeU32>(taskHandle, tTimingOf{}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultU64(TaskHandle taskHandle, int32 attribute,
                                                           uInt64* data) {
  return scalarDefault<tAttributeU64>(taskHandle, tTimingOf{}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultF64(TaskHandle taskHandle, int32 attribute,
                                                           float64* data) {
  return scalarDefault<tAttributeF64>(taskHandle, tTimingOf{}, attribute, data);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultString(TaskHandle taskHandle,
                                                              int32 attribute, char data[],
                                                              uInt32 bufferSize) {
  return textDefault(taskHandle, tTimingOf{}, attribute, data, bufferSize);
}

// ---- Ranges ------------------------------------------------------------------------------------

int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeI32(TaskHandle taskHandle, const char channel[],
                                                       int32 attribute, char data[],
                                                       uInt32 bufferSize) {
  return rangeText<tAttributeI32>(taskHandle, tChannelsOf{channel}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeU32(TaskHandle taskHandle, const char channel[],
                                                       int32 attribute, char data[],
                                                       uInt32 bufferSize) {
  return rangeText<tAttributeU32>(taskHandle, tChannelsOf{channel}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeU64(TaskHandle taskHandle, const char channel[],
                                                       int32 attribute, char data[],
                                                       uInt32 bufferSize) {
  return rangeText<tAttributeU64>(taskHandle, tChannelsOf{channel}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeF64(TaskHandle taskHandle, const char channel[],
                                                       int32 attribute, char data[],
                                                       uInt32 bufferSize) {
  return rangeText<tAttributeF64>(taskHandle, tChannelsOf{channel}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeString(TaskHandle taskHandle,
                                                          const char channel[], int32 attribute,
                                                          char data[], uInt32 bufferSize) {
  return rangeText<tAttributeString>(taskHandle, tChannelsOf{channel}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeI32(TaskHandle taskHandle, int32 attribute,
                                                         char data[], uInt32 bufferSize) {
  return rangeText<tAttributeI32>(taskHandle, tTimingOf{}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeU32(TaskHandle taskHandle, int32 attribute,
                                                         char data[], uInt32 bufferSize) {
  return rangeText<tAttributeU32>(taskHandle, tTimingOf{}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeU64(TaskHandle taskHandle, int32 attribute,
                                                         char data[], uInt32 bufferSize) {
  return rangeText<tAttributeU64>(taskHandle, tTimingOf{}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeF64(TaskHandle taskHandle, int32 attribute,
                                                         char data[], uInt32 bufferSize) {
  return rangeText<tAttributeF64>(taskHandle, tTimingOf{}, attribute, data, bufferSize);
}

int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeString(TaskHandle taskHandle, int32 attribute,
                                                            char data[], uInt32 bufferSize) {
  return rangeText<tAttributeString>(taskHandle, tTimingOf{}, attribute, data, bufferSize);
}

// ---- The trigger names of the timing queries ---------------------------------------------------

PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeDefaultI32,
                     UlvixInternalGetTimingAttributeDefaultI32);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeDefaultU32,
                     UlvixInternalGetTimingAttributeDefaultU32);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeDefaultU64,
                     UlvixInternalGetTimingAttributeDefaultU64);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeDefaultF64,
                     UlvixInternalGetTimingAttributeDefaultF64);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeDefaultString,
                     UlvixInternalGetTimingAttributeDefaultString);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeRangeI32,
                     UlvixInternalGetTimingAttributeRangeI32);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeRangeU32,
                     UlvixInternalGetTimingAttributeRangeU32);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeRangeU64,
                     UlvixInternalGetTimingAttributeRangeU64);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeRangeF64,
                     UlvixInternalGetTimingAttributeRangeF64);
PLATFORM_SECOND_NAME(UlvixInternalGetTrigAttributeRangeString,
                     UlvixInternalGetTimingAttributeRangeString);
