// The typed access to one attribute ID over every attribute object that holds it: a Get reads
// the value they agree on, a Set and a Reset change each of them. Three walks over an attribute
// list, templated on the attribute class; the families of timing, trigger and channel
// attributes differ only in where the list comes from and which error a disagreement raises.
#pragma once

#include "attributehelpers.h"
#include "qo/attributelists.h"
#include "qo/codes.h"
#include "qo/mapi.h"
#include "tAttribute.h"

namespace nQOZKA100 {

using nQOMSAI100::tAttributeList;
using nQOMSAI100::tTransactionList;

// How a walk casts each listed object.
enum class tCastRule {
  plain,              // the attribute class, or kUnexpectedObjectKind
  observable,         // the observable class only, or kUnexpectedObjectKind
  observableOrPlain,  // the observable class when the object is one, else the plain class
};

template <class A>
struct tPlainClass {
  using type = A;
};
template <class T, class S>
struct tPlainClass<tAttributeObservable<T, S>> {
  using type = tAttribute<T, S>;
};

// How the listed objects' values compare; none when no value could be read.
enum class tAgreement { none, agreed, differ };

// Which value of each attribute a read takes: the one in force, after the retrieval strategy,
// or the default, which no strategy touches.
enum class tReading { current, defaults };

// Reads the value of the first listed attribute, and whether every further one agrees with it.
// An empty list is an error: there is no value.
template <class A, tCastRule rule, tReading reading = tReading::current>
tAgreement readAgreedValue(tAttributeList& list, tValueOf<A>& candidate, tStatus2& status) {
  using tPlain = typename tPlainClass<A>::type;
  if (status.isError()) return tAgreement::none;
  if (list.empty()) {
    raise(status, nQOMSAI100::kAttributeNotApplicable);
    return tAgreement::none;
  }
  tAgreement agreement = tAgreement::none;
  for (size_t at = 0; at < list.size() && agreement != tAgreement::differ && !status.isError();
       ++at) {
    tPlain* attribute = nullptr;
    if constexpr (rule == tCastRule::plain) {
      attribute = castAttribute<tPlain>(list[at], status);
    } else if constexpr (rule == tCastRule::observable) {
      attribute = castAttribute<A>(list[at], status);
    } else {
      tStatus2 probe;
      attribute = castAttribute<A>(list[at], probe);
      if (!attribute) attribute = castAttribute<tPlain>(list[at], status);
    }
    if (!attribute) break;
    if (reading == tReading::current && attribute->retrievalStrategy)
      attribute->_invokeRetrievalStrategy(status);
    const auto& value =
        reading == tReading::current ? attribute->coercedValue : attribute->defaultValue;
    if (at == 0) {
      candidate = value;
      if (checkAttributeValueAllocation<A>(candidate, status)) agreement = tAgreement::agreed;
    } else if (!status.isError() && !valuesEqual(candidate, value)) {
      agreement = tAgreement::differ;
    }
  }
  return agreement;
}

// The value the listed objects agree on; a disagreement raises `mismatch` with the ID.
template <class A, tCastRule rule, tReading reading = tReading::current>
void readListedValue(tAttributeList& list, int32 attributeID, int32 mismatch, tValueOf<A>& value,
                     tStatus2& status) {
  tValueOf<A> candidate{};
  if (readAgreedValue<A, rule, reading>(list, candidate, status) == tAgreement::differ)
    setStatusWithAttributeID(attributeID, mismatch, status);
  if (!status.isError()) value = static_cast<tValueOf<A>&&>(candidate);
}

// Reads the one object that `find` gives, after verification and its retrieval strategy.
template <class A, class Find>
void readSingleValue(tTask& task, tValueOf<A>& value, tStatus2& status, Find find) {
  if (status.isError()) return;
  nQOMSAI100::verifyAttributes(task, status);
  A* attribute = castAttribute<A>(find(), status);
  if (!attribute) return;
  if (attribute->retrievalStrategy) attribute->_invokeRetrievalStrategy(status);
  tValueOf<A> candidate = attribute->coercedValue;
  if (checkAttributeValueAllocation<A>(candidate, status))
    value = static_cast<tValueOf<A>&&>(candidate);
}

// The task's attributes changed: it must be verified again. The mark is made on a fresh status,
// so that a walk that failed after changing something still leaves the task unverified.
inline void markNotVerified(tTask& task, tStatus2& status) {
  tStatus2 mark;
  nQOMSAI100::setAttributeStateNotVerified(task, mark);
  mergeStatus(status, mark);
}

// A user-set equal value without committal strategy needs nothing.
template <class A>
bool alreadyHolds(const A& attribute, const tValueOf<A>& value) {
  return attribute.state == tAttributeBase::kUserSet && !attribute.committalStrategy &&
         valuesEqual(attribute.desiredValue, value);
}

// Sets one listed attribute; returns whether it changed.
template <class A, tCastRule rule>
bool setOne(nQOMEL200::iAttribute* object, const tValueOf<A>& value, tStatus2& status) {
  using tPlain = typename tPlainClass<A>::type;
  if constexpr (rule == tCastRule::observableOrPlain) {
    if (auto* observable = object ? static_cast<A*>(object->dynamicCast(A::classID)) : nullptr)
      return setObservableAttributeValue(*observable, value, status) != 0;
  }
  if (status.isError()) return false;
  auto* attribute =
      castAttribute<std::conditional_t<rule == tCastRule::observable, A, tPlain>>(object, status);
  if (!attribute || alreadyHolds(*attribute, value)) return false;
  return setAttributeValue(*attribute, value, status) != 0;
}

// Resets one listed attribute; returns whether it changed.
template <class A, tCastRule rule>
bool resetOne(nQOMEL200::iAttribute* object, tStatus2& status) {
  using tPlain = typename tPlainClass<A>::type;
  if constexpr (rule != tCastRule::plain) {
    if (auto* observable = object ? static_cast<A*>(object->dynamicCast(A::classID)) : nullptr)
      return resetObservableAttributeValue(*observable, status) != 0;
  }
  if (status.isError()) return false;
  auto* attribute =
      castAttribute<std::conditional_t<rule == tCastRule::observable, A, tPlain>>(object, status);
  return attribute && resetAttributeValue(*attribute, status) != 0;
}

// kOutOfMemory when the attribute list lost its memory.
inline bool listAllocated(const tAttributeList& list, tStatus2& status) {
  if (!list.allocationFailed()) return true;
  if (!status.isError()) raise(status, kOutOfMemory);
  return false;
}

// Where the framework finds the owner of a listed object, to name it in an error.
using tErrorContext = void (*)(tTask&, int32, const tNameVector&, uInt32,
                               tCaseInsensitiveBasicString&, tStatus2&);

// Names the owner of the listed object at `index` in the status's description. An error without
// a description (the bare kUnexpectedObjectKind of a cast) gets none. A failure to find the name is
// dropped: the call's own error is what matters.
void describeFailedOwner(tErrorContext contextOf, tTask& task, int32 attributeID,
                         const tNameVector& owners, uInt32 index, tStatus2& status);

// Changes each listed object until one fails, naming that one's owner when `contextOf` can;
// there is no rollback, so those changed before keep their new values. Any change marks the
// task's attributes not verified.
template <class Change>
void changeEach(tTask& task, tAttributeList& list, tStatus2& status, Change change,
                tErrorContext contextOf = nullptr, int32 attributeID = 0,
                const tNameVector& owners = nQOMSAI100::emptyDeviceList()) {
  bool changed = false;
  for (uInt32 at = 0; at < list.size() && !status.isError(); ++at) {
    changed |= change(list[at], status);
    if (status.isError() && contextOf)
      describeFailedOwner(contextOf, task, attributeID, owners, at, status);
  }
  if (changed) markNotVerified(task, status);
}

template <class A, tCastRule rule>
auto setEach(const tValueOf<A>& value) {
  return [&value](nQOMEL200::iAttribute* object, tStatus2& status) {
    return setOne<A, rule>(object, value, status);
  };
}

template <class A, tCastRule rule>
auto resetEach() {
  return [](nQOMEL200::iAttribute* object, tStatus2& status) {
    return resetOne<A, rule>(object, status);
  };
}

// ---- Timing and trigger attributes: one object per device of the task ------------------------

// The objects to read: the trigger master's for a trigger attribute, else the clock master's.
inline void listTimingAttributesToRead(tTask& task, const tNameVector& devices, int32 attributeID,
                                       tAttributeList& list, tStatus2& status) {
  (isTriggerAttributeID(attributeID) ? nQOMSAI100::getTriggerMasterTimingAttributePtrList
                                     : nQOMSAI100::getClockMasterTimingAttributePtrList)(
      task, devices, attributeID, list, status);
}

// The current value reads a verified task; the default needs no verification.
template <class A, tCastRule rule = tCastRule::plain, tReading reading = tReading::current>
void getTimingAttribute(tTask& task, const tNameVector& devices, int32 attributeID,
                        tValueOf<A>& value, tStatus2& status) {
  if (status.isError()) return;
  if (reading == tReading::current) nQOMSAI100::verifyAttributes(task, status);
  tAttributeList list;
  listTimingAttributesToRead(task, devices, attributeID, list, status);
  readListedValue<A, rule, reading>(list, attributeID, kDevicesDisagreeOnTiming, value, status);
}

template <class A>
void getTimingAttributeDefault(tTask& task, const tNameVector& devices, int32 attributeID,
                               tValueOf<A>& value, tStatus2& status) {
  getTimingAttribute<A, tCastRule::plain, tReading::defaults>(task, devices, attributeID, value,
                                                              status);
}

template <class A, tCastRule rule = tCastRule::plain>
void setTimingAttribute(tTask& task, const tNameVector& devices, int32 attributeID,
                        const tValueOf<A>& value, tStatus2& status) {
  tAttributeList list;
  nQOMSAI100::getTimingAttributePtrList(task, devices, attributeID, list, status);
  changeEach(task, list, status, setEach<A, rule>(value));
}

template <class A, tCastRule rule = tCastRule::plain>
void resetTimingAttribute(tTask& task, const tNameVector& devices, int32 attributeID,
                          tStatus2& status) {
  tAttributeList list;
  nQOMSAI100::getTimingAttributePtrList(task, devices, attributeID, list, status);
  changeEach(task, list, status, resetEach<A, rule>());
}

// ---- Channel attributes: one object per channel ------------------------------------------------

// A disagreement is named by how many channels the caller gave.
inline int32 channelMismatchCode(const tNameVector& channels) {
  if (channels.empty()) return kTaskChannelsDisagree;
  return channels.size() == 1 ? kChannelDevicesDisagree : kNamedChannelsDisagree;
}

template <class A, tCastRule rule = tCastRule::plain, tReading reading = tReading::current>
void getChannelAttribute(tTask& task, const tNameVector& channels, int32 attributeID,
                         tValueOf<A>& value, tStatus2& status) {
  if (reading == tReading::current) nQOMSAI100::verifyAttributes(task, status);
  tAttributeList list;
  nQOMSAI100::getChannelAttributeList(task, attributeID, channels, list, status);
  readListedValue<A, rule, reading>(list, attributeID, channelMismatchCode(channels), value,
                                    status);
}

template <class A>
void getChannelAttributeDefault(tTask& task, const tNameVector& channels, int32 attributeID,
                                tValueOf<A>& value, tStatus2& status) {
  getChannelAttribute<A, tCastRule::plain, tReading::defaults>(task, channels, attributeID, value,
                                                               status);
}

// A change of channel attributes runs inside the framework's transaction; the transaction's end
// sees the status from before the walk, and its failure replaces only a warning. A failed set or
// reset names its channel.
template <class Change>
void changeChannels(tTask& task, int32 attributeID, const tNameVector& channels, tStatus2& status,
                    Change change) {
  tAttributeList list;
  tTransactionList transactions;
  nQOMSAI100::getChannelAttributeList(task, attributeID, channels, list, transactions, status);
  nQOMSAI100::beginAttributeTransaction(transactions, attributeID, status);
  tStatus2 atEnd;
  atEnd.assign(status);
  changeEach(task, list, status, change, nQOMSAI100::getChannelAttributeErrorContext, attributeID,
             channels);
  nQOMSAI100::endAttributeTransaction(transactions, attributeID, atEnd);
  mergeStatus(status, atEnd);
}

template <class A, tCastRule rule = tCastRule::plain>
void setChannelAttribute(tTask& task, const tNameVector& channels, int32 attributeID,
                         const tValueOf<A>& value, tStatus2& status) {
  changeChannels(task, attributeID, channels, status, setEach<A, rule>(value));
}

template <class A, tCastRule rule = tCastRule::plain>
void resetChannelAttribute(tTask& task, const tNameVector& channels, int32 attributeID,
                           tStatus2& status) {
  changeChannels(task, attributeID, channels, status, resetEach<A, rule>());
}

// ---- Read and write attributes: the one object of the task's reader or writer ---------------

using tStreamLookup = nQOMEL200::iAttribute* (*)(tTask&, int32, tStatus2&);

template <class A, tStreamLookup lookup>
void getStreamAttribute(tTask& task, int32 attributeID, tValueOf<A>& value, tStatus2& status) {
  readSingleValue<A>(task, value, status, [&] { return lookup(task, attributeID, status); });
}

template <class A, tStreamLookup lookup>
void setStreamAttribute(tTask& task, int32 attributeID, const tValueOf<A>& value,
                        tStatus2& status) {
  if (setOne<A, tCastRule::plain>(lookup(task, attributeID, status), value, status))
    markNotVerified(task, status);
}

template <class A, tStreamLookup lookup>
void resetStreamAttribute(tTask& task, int32 attributeID, tStatus2& status) {
  if (resetOne<A, tCastRule::plain>(lookup(task, attributeID, status), status))
    markNotVerified(task, status);
}

// ---- Device attributes: one object kept by each device of the task ----------------------------

// A task without devices has no value: `value` and the status stay as they were. When the
// devices disagree, `value` holds the first device's value.
template <class A>
void getDeviceAttribute(tTask& task, int32 attributeID, tValueOf<A>& value, tStatus2& status) {
  if (status.isError()) return;
  nQOMSAI100::verifyAttributes(task, status);
  tAttributeList list;
  nQOMSAI100::getDeviceAttributePtrVtr(task, attributeID, list, status);
  if (list.empty()) return;
  tValueOf<A> candidate{};
  tAgreement agreement = readAgreedValue<A, tCastRule::plain>(list, candidate, status);
  if (agreement != tAgreement::none) value = static_cast<tValueOf<A>&&>(candidate);
  if (agreement == tAgreement::differ)
    setStatusWithAttributeID(attributeID, kDevicesDisagree, status);
}

template <class A>
void setDeviceAttribute(tTask& task, int32 attributeID, const tValueOf<A>& value,
                        tStatus2& status) {
  tAttributeList list;
  nQOMSAI100::getDeviceAttributePtrVtr(task, attributeID, list, status);
  changeEach(task, list, status, setEach<A, tCastRule::plain>(value));
}

template <class A>
void resetDeviceAttribute(tTask& task, int32 attributeID, tStatus2& status) {
  tAttributeList list;
  nQOMSAI100::getDeviceAttributePtrVtr(task, attributeID, list, status);
  changeEach(task, list, status, resetEach<A, tCastRule::plain>());
}

// ---- Line attributes: one object per output line named ------------------------------------------

template <class A>
void getLineAttribute(tTask& task, const tNameVector& lines, int32 attributeID, tValueOf<A>& value,
                      tStatus2& status) {
  readSingleValue<A>(task, value, status, [&] {
    return nQOMSAI100::getDeviceMultiAttributePtr(task, lines, attributeID, status);
  });
}

// A failed line is named in the error; the lines after it are not touched.
template <class Change>
void changeLines(tTask& task, const tNameVector& lines, int32 attributeID, tStatus2& status,
                 Change change) {
  tAttributeList list;
  if (!listAllocated(list, status)) return;
  nQOMSAI100::getDeviceMultiAttributeList(task, attributeID, lines, list, status);
  changeEach(task, list, status, change, nQOMSAI100::getDeviceMultiAttributeErrorContext,
             attributeID, lines);
}

template <class A>
void setLineAttribute(tTask& task, const tNameVector& lines, int32 attributeID,
                      const tValueOf<A>& value, tStatus2& status) {
  changeLines(task, lines, attributeID, status, setEach<A, tCastRule::plain>(value));
}

template <class A>
void resetLineAttribute(tTask& task, const tNameVector& lines, int32 attributeID,
                        tStatus2& status) {
  changeLines(task, lines, attributeID, status, resetEach<A, tCastRule::plain>());
}

// ---- Ranges: what the coercer of the one attribute object accepts --------------------------

// kNoRangeToDescribe unless the list holds exactly one attribute whose coercer describes its range;
// the range goes into the description of `range`.
template <class A>
void describeRangeOfOnlyAttribute(const tAttributeList& list, int32 attributeID, tStatus2& range,
                                  tStatus2& status) {
  if (status.isError()) return;
  if (list.size() != 1) {
    raise(status, kNoRangeToDescribe);
    return;
  }
  A* attribute = castAttribute<A>(list[0], status);
  if (!attribute) return;
  auto* describing = dynamic_cast<nQOMEL200::iRange2<tValueOf<A>>*>(attribute->coercer);
  if (!describing) {
    raise(status, kNoRangeToDescribe);
    return;
  }
  describing->describeRange(attributeID, attribute->coercerContext, range, status);
}

template <class A>
void getChannelAttributeRange(tTask& task, const tNameVector& channels, int32 attributeID,
                              tStatus2& range, tStatus2& status) {
  tAttributeList list;
  nQOMSAI100::getChannelAttributeList(task, attributeID, channels, list, status);
  describeRangeOfOnlyAttribute<A>(list, attributeID, range, status);
}

template <class A>
void getTimingAttributeRange(tTask& task, const tNameVector& devices, int32 attributeID,
                             tStatus2& range, tStatus2& status) {
  if (status.isError()) return;
  tAttributeList list;
  listTimingAttributesToRead(task, devices, attributeID, list, status);
  describeRangeOfOnlyAttribute<A>(list, attributeID, range, status);
}

}  // namespace nQOZKA100
