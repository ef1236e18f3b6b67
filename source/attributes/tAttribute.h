// The primitives on framework attribute objects: the checked cast, the raw set, the set with
// rollback, the reset, and their observable forms. One template each, over the attribute class.
//
// Every primitive leaves the attribute alone when the status holds an error on entry. Change
// results are 0 for no change and non-zero for a change; with a committal strategy the result is
// that strategy's answer. A set and a reset obey one rule: the owner refuses either while it
// refuses changes, and a committal strategy that refuses either gives the old values back, so
// that what an attribute reads is what its owner runs by. A value that needs memory is copied
// completely before anything is stored, so a failed allocation leaves the old value, never a
// truncated one.
#pragma once

#include "qo/attributes.h"
#include "text.h"

namespace nQOZKA100 {

using nQOMEL200::iAttribute;
using nQOMEL200::tAttribute;
using nQOMEL200::tAttributeBase;
using nQOMEL200::tAttributeObservable;

template <class A>
using tValueOf = typename A::tValue;

// Equality of attribute values: IEEE for doubles (NaN equals nothing), letter case ignored for
// texts, element by element for vectors.
template <class T>
bool valuesEqual(const T& a, const T& b) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, tCaseInsensitiveBasicString>) {
    return a == b;
  } else if constexpr (std::is_same_v<T, nQOMSEL200::tSSTimeAbsolute>) {
    return std::memcmp(a.word, b.word, sizeof a.word) == 0;
  } else {
    if (a.size() != b.size()) return false;
    for (size_t at = 0; at < a.size(); ++at)
      if (!valuesEqual(a[at], b[at])) return false;
    return true;
  }
}

template <class T>
bool lostAllocation(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, nQOMSEL200::tSSTimeAbsolute>) {
    return false;
  } else if constexpr (std::is_same_v<T, tNameVector>) {
    return nQOULVS100::anyAllocationFailed(value);
  } else {
    return value.allocationFailed();
  }
}

// The source line that names each value kind's allocation failure; a list of names tells a name
// that lost its memory from the list's own storage.
template <class A>
uInt32 allocationLine(const typename A::tValue& value) {
  using nQOMEL200::tValueKind;
  if constexpr (A::kind == tValueKind::stringVector) {
    for (const auto& name : value)
      if (name.allocationFailed()) return 513;
    return 515;
  } else {
    switch (A::kind) {
      case tValueKind::string:
        return 445;
      case tValueKind::channelName:
        return 454;
      case tValueKind::scaleName:
        return 463;
      case tValueKind::i32Vector:
        return 471;
      case tValueKind::f64Vector:
        return 503;
      default:
        return 0;
    }
  }
}

// kOutOfMemory for a value that lost an allocation, with the value kind's line.
template <class A>
bool checkAttributeValueAllocation(const typename A::tValue& value, tStatus2& status) {
  if (!lostAllocation(value)) return true;
  if (!status.isError())
    status.raise(kOutOfMemory, componentName, "tAttribute", allocationLine<A>(value));
  return false;
}

template <class A>
A* castAttribute(iAttribute* attribute, tStatus2& status) {
  if (status.isError()) return nullptr;
  void* cast = attribute ? attribute->dynamicCast(A::classID) : nullptr;
  if (!cast) status.setCode(kUnexpectedObjectKind);
  return static_cast<A*>(cast);
}

// Stores complete copies of the new values; nothing here can fail.
template <class A>
void storeValues(A& attribute, uInt32 state, tValueOf<A>&& desired, tValueOf<A>&& coerced) {
  attribute.state = state;
  attribute.flags = 0;
  attribute.desiredValue = static_cast<tValueOf<A>&&>(desired);
  attribute.coercedValue = static_cast<tValueOf<A>&&>(coerced);
}

// The owner is asked before every change, and decides for an attribute without a committal
// strategy: while it refuses changes (a running task), such a change fails with
// kFixedWhileRunning. An attribute with one leaves the decision to its strategy.
inline bool ownerRefuses(const tAttributeBase& attribute, tStatus2& status) {
  if (!attribute.owner || !attribute.owner->refusesChanges(status) || attribute.committalStrategy)
    return false;
  attribute.setStatusAndDescription(kFixedWhileRunning, status);
  return true;
}

template <class A>
int32 rawSetAttributeValue(A& attribute, const typename A::tValue& value, tStatus2& status) {
  if (status.isError() || ownerRefuses(attribute, status)) return 0;
  if (attribute.state == tAttributeBase::kUserSet && valuesEqual(value, attribute.desiredValue))
    return 0;
  typename A::tValue desired(value), coerced(value);
  if (!checkAttributeValueAllocation<A>(desired, status) ||
      !checkAttributeValueAllocation<A>(coerced, status))
    return 0;
  if (attribute.coercer)
    attribute.coercer->coerce(coerced, attribute.id, attribute.coercerContext, status);
  if (status.isError()) return 0;
  storeValues(attribute, tAttributeBase::kUserSet, static_cast<tValueOf<A>&&>(desired),
              static_cast<tValueOf<A>&&>(coerced));
  return 1;
}

// What a set with rollback restores when the committal strategy fails.
template <class A>
struct tSavedValues {
  uInt32 state, flags;
  typename A::tValue desired, coerced;

  explicit tSavedValues(const A& attribute)
      : state(attribute.state),
        flags(attribute.flags),
        desired(attribute.desiredValue),
        coerced(attribute.coercedValue) {}
  bool complete(tStatus2& status) const {
    return checkAttributeValueAllocation<A>(desired, status) &&
           checkAttributeValueAllocation<A>(coerced, status);
  }
  void restore(A& attribute) {
    attribute.state = state;
    attribute.flags = flags;
    attribute.desiredValue = static_cast<typename A::tValue&&>(desired);
    attribute.coercedValue = static_cast<typename A::tValue&&>(coerced);
  }
};

// Runs `change`, then the committal strategy, whatever the change did; when the status then holds
// an error, the attribute gets its values from before back and the change counts as none.
template <class A, class Change>
int32 commitOrRollBack(A& attribute, Change change, tStatus2& status) {
  if (status.isError()) return 0;
  tSavedValues<A> saved(attribute);
  if (!saved.complete(status)) return 0;
  change();
  int32 committed = attribute._invokeCommittalStrategy(status);
  if (!status.isError()) return committed;
  saved.restore(attribute);
  return 0;
}

template <class A>
int32 setAttributeValue(A& attribute, const typename A::tValue& value, tStatus2& status) {
  if (!attribute.committalStrategy) return rawSetAttributeValue(attribute, value, status);
  return commitOrRollBack(
      attribute, [&] { rawSetAttributeValue(attribute, value, status); }, status);
}

// The default becomes the desired and the coerced value, unless the owner refuses. A reset
// compares nothing: it always reports a change.
template <class A>
int32 resetValues(A& attribute, tStatus2& status) {
  if (status.isError() || ownerRefuses(attribute, status)) return 0;
  typename A::tValue desired(attribute.defaultValue), coerced(attribute.defaultValue);
  if (!checkAttributeValueAllocation<A>(desired, status) ||
      !checkAttributeValueAllocation<A>(coerced, status))
    return 0;
  storeValues(attribute, tAttributeBase::kDefault, static_cast<tValueOf<A>&&>(desired),
              static_cast<tValueOf<A>&&>(coerced));
  return 1;
}

// With a committal strategy its answer is the result; its failure gives the old values back.
template <class A>
int32 resetAttributeValue(A& attribute, tStatus2& status) {
  if (!attribute.committalStrategy) return resetValues(attribute, status);
  return commitOrRollBack(
      attribute, [&] { resetValues(attribute, status); }, status);
}

// The observable forms tell the observer, with a copy of the attribute from before the change;
// when the change, the observer or the committal strategy refuses, the attribute gets that copy
// back.
template <class A, class Change>
int32 changeObservable(A& attribute, Change change, tStatus2& status) {
  if (status.isError()) return 0;
  A before;
  before.id = attribute.getID(status);
  before.owner = attribute.owner;
  before.committalStrategy = attribute.committalStrategy;
  before.retrievalStrategy = attribute.retrievalStrategy;
  before.flags = attribute.flags;
  before.state = attribute.state;
  before.defaultValue = attribute.defaultValue;
  before.desiredValue = attribute.desiredValue;
  before.coercedValue = attribute.coercedValue;
  before.observer = attribute.observer;
  if (!checkAttributeValueAllocation<A>(before.defaultValue, status) ||
      !checkAttributeValueAllocation<A>(before.desiredValue, status) ||
      !checkAttributeValueAllocation<A>(before.coercedValue, status))
    return 0;
  int32 result = change(attribute);
  if (attribute.observer && !status.isError())
    attribute.observer->changed(before, attribute, status);
  if (attribute.committalStrategy && !status.isError())
    result = attribute._invokeCommittalStrategy(status);
  if (!status.isError()) return result;
  attribute.flags = before.flags;
  attribute.state = before.state;
  attribute.desiredValue = static_cast<typename A::tValue&&>(before.desiredValue);
  attribute.coercedValue = static_cast<typename A::tValue&&>(before.coercedValue);
  return 0;
}

template <class T, class S>
int32 setObservableAttributeValue(tAttributeObservable<T, S>& attribute, const T& value,
                                  tStatus2& status) {
  using A = tAttributeObservable<T, S>;
  return changeObservable(
      attribute, [&](A& a) { return rawSetAttributeValue(a, value, status); }, status);
}

template <class T, class S>
int32 resetObservableAttributeValue(tAttributeObservable<T, S>& attribute, tStatus2& status) {
  using A = tAttributeObservable<T, S>;
  return changeObservable(
      attribute, [&](A& a) { return resetValues(a, status); }, status);
}

}  // namespace nQOZKA100
