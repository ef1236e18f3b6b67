// Attribute objects: every property of a task, channel or device lives in one. The framework
// makes and owns them; the library reads, sets and resets them through their fields, which are
// the contract between the two.
#pragma once

#include "qo/status.h"
#include "qo/time.h"

namespace nQOMEL200 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;
using nQOULVS100::tNameVector;
using nQOULVS100::tVector;

// The serialisation strategies, which tell a plain text from a channel or scale name.
struct tAttributeSerializationStrategy {};
struct tChannelNameAttributeSerializationStrategy {};
struct tScaleNameAttributeSerializationStrategy {};

// A class of attribute, by value kind and form; what a checked cast asks for.
enum class tValueKind : uInt32 {
  i32 = 1,
  u32,
  u64,
  f64,
  string,
  channelName,
  scaleName,
  i32Vector,
  f64Vector,
  stringVector,
  time,
  u32Vector,
  u8Vector
};

template <class T, class S>
constexpr tValueKind valueKindOf() {
  if constexpr (std::is_same_v<S, tChannelNameAttributeSerializationStrategy>)
    return tValueKind::channelName;
  else if constexpr (std::is_same_v<S, tScaleNameAttributeSerializationStrategy>)
    return tValueKind::scaleName;
  else if constexpr (std::is_same_v<T, int32>)
    return tValueKind::i32;
  else if constexpr (std::is_same_v<T, uInt32>)
    return tValueKind::u32;
  else if constexpr (std::is_same_v<T, uInt64>)
    return tValueKind::u64;
  else if constexpr (std::is_same_v<T, float64>)
    return tValueKind::f64;
  else if constexpr (std::is_same_v<T, tCaseInsensitiveBasicString>)
    return tValueKind::string;
  else if constexpr (std::is_same_v<T, tVector<int32>>)
    return tValueKind::i32Vector;
  else if constexpr (std::is_same_v<T, tVector<float64>>)
    return tValueKind::f64Vector;
  else if constexpr (std::is_same_v<T, tVector<uInt32>>)
    return tValueKind::u32Vector;
  else if constexpr (std::is_same_v<T, tVector<uInt8>>)
    return tValueKind::u8Vector;
  else if constexpr (std::is_same_v<T, nQOMSEL200::tSSTimeAbsolute>)
    return tValueKind::time;
  else
    return tValueKind::stringVector;
}

// The class identifier of a plain or observable attribute class.
constexpr uInt32 attributeClassID(tValueKind kind, bool observable) {
  return static_cast<uInt32>(kind) * 2 + (observable ? 1 : 0);
}

class iAttribute;

// The object that holds attributes; while it refuses changes (a running task), a set without
// committal strategy fails with kFixedWhileRunning.
class iAttributeOwner {
 public:
  virtual bool refusesChanges(tStatus2& status) = 0;

 protected:
  ~iAttributeOwner() = default;
};

// Applies a new value to the owner; returns non-zero when something changed.
class iCommittalStrategy {
 public:
  virtual int32 commit(iAttribute& attribute, tStatus2& status) = 0;

 protected:
  ~iCommittalStrategy() = default;
};

// Refreshes the values from the owner before they are read (a live value).
class iRetrievalStrategy {
 public:
  virtual void retrieve(iAttribute& attribute, tStatus2& status) = 0;

 protected:
  ~iRetrievalStrategy() = default;
};

// The coercer of an attribute: what a desired value becomes before it is in force. The context
// is the attribute's word for its coercer, handed over with every call.
template <class T>
class iRange {
 public:
  // May change the value in place (round a rate to one the clock can make, say), or refuse it
  // with an error.
  virtual void coerce(T& value, int32 attributeID, uInt32 context, tStatus2& status) = 0;

 protected:
  ~iRange() = default;
};

// What a coercer that can say which values it accepts implements as well. describeRange puts
// the accepted values into the description of `range`, a status of the caller's whose code it
// leaves alone; its own failures go to `status`.
template <class T>
class iRange2 {
 public:
  virtual void describeRange(int32 attributeID, uInt32 context, tStatus2& range,
                             tStatus2& status) = 0;

 protected:
  ~iRange2() = default;
};

class iAttribute {
 public:
  virtual ~iAttribute() = default;
  // This attribute as the class of that identifier, or nullptr.
  virtual void* dynamicCast(uInt32 classID) = 0;
  virtual int32 getID(tStatus2& status) const = 0;
};

class QO_API tAttributeBase : public iAttribute {
 public:
  enum tState : uInt32 { kDefault = 0, kUserSet = 1, kNew = 3 };

  int32 getID(tStatus2&) const override { return id; }
  // Runs the committal strategy; its answer is the change result.
  int32 _invokeCommittalStrategy(tStatus2& status);
  void _invokeRetrievalStrategy(tStatus2& status);
  // kFixedWhileRunning and its description (the attribute), for a change the owner refuses.
  void setStatusAndDescription(int32 code, tStatus2& status) const;

  int32 id = 0;
  iAttributeOwner* owner = nullptr;
  iCommittalStrategy* committalStrategy = nullptr;
  iRetrievalStrategy* retrievalStrategy = nullptr;
  uInt32 flags = 0;
  uInt32 state = kNew;
};

template <class T, class S = tAttributeSerializationStrategy>
class tAttribute : public tAttributeBase {
 public:
  using tValue = T;
  static constexpr tValueKind kind = valueKindOf<T, S>();
  static constexpr uInt32 classID = attributeClassID(kind, false);

  void* dynamicCast(uInt32 id_) override { return id_ == classID ? this : nullptr; }

  T defaultValue{};
  T desiredValue{};
  T coercedValue{};
  iRange<T>* coercer = nullptr;
  uInt32 coercerContext = 0;
};

template <class T, class S>
class tAttributeObservable;

// Told after every observable set and reset, with a copy of the attribute from before.
template <class T, class S = tAttributeSerializationStrategy>
class iObserver {
 public:
  virtual void changed(const tAttributeObservable<T, S>& before,
                       tAttributeObservable<T, S>& attribute, tStatus2& status) = 0;

 protected:
  ~iObserver() = default;
};

template <class T, class S = tAttributeSerializationStrategy>
class tAttributeObservable : public tAttribute<T, S> {
 public:
  static constexpr uInt32 classID = attributeClassID(tAttribute<T, S>::kind, true);

  void* dynamicCast(uInt32 id_) override {
    if (id_ == classID) return this;
    return id_ == tAttribute<T, S>::classID ? static_cast<tAttribute<T, S>*>(this) : nullptr;
  }

  iObserver<T, S>* observer = nullptr;
};

using tAttributeI32 = tAttribute<int32>;
using tAttributeU32 = tAttribute<uInt32>;
using tAttributeU64 = tAttribute<uInt64>;
using tAttributeF64 = tAttribute<float64>;
using tAttributeString = tAttribute<tCaseInsensitiveBasicString>;
using tAttributeChannelName =
    tAttribute<tCaseInsensitiveBasicString, tChannelNameAttributeSerializationStrategy>;
using tAttributeScaleName =
    tAttribute<tCaseInsensitiveBasicString, tScaleNameAttributeSerializationStrategy>;
using tAttributeI32Vector = tAttribute<tVector<int32>>;
using tAttributeF64Vector = tAttribute<tVector<float64>>;
using tAttributeStringVector = tAttribute<tNameVector>;
using tAttributeTime = tAttribute<nQOMSEL200::tSSTimeAbsolute>;

}  // namespace nQOMEL200
