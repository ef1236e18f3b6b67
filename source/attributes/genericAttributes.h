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
  plain,              // the attribute class, or -89000
  observable,         // the observable class only, or -89000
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

// Reads the coerced value of the first listed attribute, after its retrieval strategy, and
// whether every further one agrees with it. An empty list is an error: there is no value.
template <class A, tCastRule rule>
bool readAgreedValue(tAttributeList& list, tValueOf<A>& candidate, tStatus2& status) {
  using tPlain = typename tPlainClass<A>::type;
  if (status.isError()) return true;
  if (list.empty()) {
    raise(status, nQOMSAI100::kAttributeNotApplicable);
    return true;
  }
  bool agree = true;
  for (size_t at = 0; at < list.size() && agree && !status.isError(); ++at) {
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
    if (attribute->retrievalStrategy) attribute->_invokeRetrievalStrategy(status);
    if (at == 0) {
      candidate = attribute->coercedValue;
      checkAttributeValueAllocation<A>(candidate, status);
    } else if (!status.isError()) {
      agree = valuesEqual(candidate, attribute->coercedValue);
    }
  }
  return agree;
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

// -50352 when the attribute list lost its memory.
inline bool listAllocated(const tAttributeList& list, tStatus2& status) {
  if (!list.allocationFailed()) return true;
  if (!status.isError()) raise(status, -50352);
  return false;
}

// ---- Timing and trigger attributes: one object per device of the task ------------------------

template <class A, tCastRule rule = tCastRule::plain>
void getTimingAttribute(tTask& task, const tNameVector& devices, int32 attributeID,
                        tValueOf<A>& value, tStatus2& status) {
  if (status.isError()) return;
  nQOMSAI100::verifyAttributes(task, status);
  tAttributeList list;
  (isTriggerAttributeID(attributeID) ? nQOMSAI100::getTriggerMasterTimingAttributePtrList
                                     : nQOMSAI100::getClockMasterTimingAttributePtrList)(
      task, devices, attributeID, list, status);
  tValueOf<A> candidate{};
  if (!readAgreedValue<A, rule>(list, candidate, status))
    setStatusWithAttributeID(attributeID, -200708, status);
  if (!status.isError()) value = static_cast<tValueOf<A>&&>(candidate);
}

// No rollback across devices: those set before a failure keep their new values.
template <class A, tCastRule rule = tCastRule::plain>
void setTimingAttribute(tTask& task, const tNameVector& devices, int32 attributeID,
                        const tValueOf<A>& value, tStatus2& status) {
  tAttributeList list;
  nQOMSAI100::getTimingAttributePtrList(task, devices, attributeID, list, status);
  for (nQOMEL200::iAttribute* object : list)
    if (setOne<A, rule>(object, value, status)) markNotVerified(task, status);
}

template <class A, tCastRule rule = tCastRule::plain>
void resetTimingAttribute(tTask& task, const tNameVector& devices, int32 attributeID,
                          tStatus2& status) {
  tAttributeList list;
  nQOMSAI100::getTimingAttributePtrList(task, devices, attributeID, list, status);
  for (nQOMEL200::iAttribute* object : list)
    if (resetOne<A, rule>(object, status)) markNotVerified(task, status);
}

// ---- Channel attributes: one object per channel ------------------------------------------------

// A disagreement is named by how many channels the caller gave.
inline int32 channelMismatchCode(const tNameVector& channels) {
  if (channels.empty()) return -200658;
  return channels.size() == 1 ? -200659 : -200657;
}

template <class A, tCastRule rule = tCastRule::plain>
void getChannelAttribute(tTask& task, const tNameVector& channels, int32 attributeID,
                         tValueOf<A>& value, tStatus2& status) {
  nQOMSAI100::verifyAttributes(task, status);
  tAttributeList list;
  nQOMSAI100::getChannelAttributeList(task, attributeID, channels, list, status);
  tValueOf<A> candidate{};
  if (!readAgreedValue<A, rule>(list, candidate, status))
    setStatusWithAttributeID(attributeID, channelMismatchCode(channels), status);
  if (!status.isError()) value = static_cast<tValueOf<A>&&>(candidate);
}

// Names the channel whose attribute failed in the status's description.
void describeFailedChannel(tTask& task, int32 attributeID, const tNameVector& channels,
                           uInt32 index, tStatus2& status);

// A change of channel attributes runs inside the framework's transaction; the transaction's end
// sees the status from before the walk, and its failure replaces only a warning.
template <class Change>
void changeChannels(tTask& task, int32 attributeID, const tNameVector& channels, tStatus2& status,
                    Change change) {
  tAttributeList list;
  tTransactionList transactions;
  nQOMSAI100::getChannelAttributeList(task, attributeID, channels, list, transactions, status);
  nQOMSAI100::beginAttributeTransaction(transactions, attributeID, status);
  tStatus2 atEnd;
  atEnd.assign(status);
  bool changed = false;
  for (uInt32 at = 0; at < list.size() && !status.isError(); ++at) {
    changed |= change(list[at], status);
    if (status.isError()) describeFailedChannel(task, attributeID, channels, at, status);
  }
  if (changed) markNotVerified(task, status);
  nQOMSAI100::endAttributeTransaction(transactions, attributeID, atEnd);
  mergeStatus(status, atEnd);
}

template <class A, tCastRule rule = tCastRule::plain>
void setChannelAttribute(tTask& task, const tNameVector& channels, int32 attributeID,
                         const tValueOf<A>& value, tStatus2& status) {
  changeChannels(task, attributeID, channels, status,
                 [&](auto* object, tStatus2& s) { return setOne<A, rule>(object, value, s); });
}

template <class A, tCastRule rule = tCastRule::plain>
void resetChannelAttribute(tTask& task, const tNameVector& channels, int32 attributeID,
                           tStatus2& status) {
  changeChannels(task, attributeID, channels, status,
                 [&](auto* object, tStatus2& s) { return resetOne<A, rule>(object, s); });
}

}  // namespace nQOZKA100
