// Where a task keeps its attributes: one store per scope (the task, the timing of each of its
// devices, its reader and writer, each device's own properties, each output line and channel). An
// attribute object is made on first use, with the default of its row in the attribute table, and
// lives as long as its store.
#pragma once

#include "devices.h"
#include "qo/attributes.h"
#include "qo/codes.h"
#include "qo/internalattributes.h"
#include "qo/tasks.h"

namespace nQOMSAI100 {

using nQOMEL200::iAttribute;
using nQOMEL200::tAttributeBase;
using nQOMEL200::tAttributeChannelName;
using nQOMEL200::tAttributeF64;
using nQOMEL200::tAttributeF64Vector;
using nQOMEL200::tAttributeI32;
using nQOMEL200::tAttributeI32Vector;
using nQOMEL200::tAttributeScaleName;
using nQOMEL200::tAttributeString;
using nQOMEL200::tAttributeStringVector;
using nQOMEL200::tAttributeTime;
using nQOMEL200::tAttributeU32;
using nQOMEL200::tAttributeU64;
using nQOMEL200::tValueKind;

// `calibration` is a device's own, whatever task uses the device (calibration.cpp); `scan` is a
// switch scan task's, for the switch device that it runs on; `named` is what a name keys (a
// scale's, a switch channel's), which no store holds and whose own setter checks its values.
enum class tScope : uInt32 {
  task,
  timing,
  read,
  write,
  device,
  line,
  channel,
  calibration,
  scan,
  named
};

// One row of the attribute table (attributetable.cpp). A number default serves the numeric
// kinds, a text default the text kinds.
struct tAttributeRow {
  int32 id;
  tValueKind kind;
  tScope scope;
  float64 number;
  const char16_t* text;
  bool observable = false;  // made as an observable attribute
  // The kinds of channel that have a channel attribute: bit k for tChannelKind k.
  uInt32 channelKinds = ~0u;
  // A timing property that each device of a task has for itself, such as its conversion clock;
  // of the others, the task runs by its first device's.
  bool perDevice = false;
};
const tAttributeRow* findAttributeRow(int32 id, tScope scope);

// Gives a new numeric attribute the coercer of its accepted values, when the range table
// (ranges.cpp) has them; else it takes any value.
template <class T>
void attachRange(nQOMEL200::tAttribute<T>& attribute, tScope scope);
// Gives a new float64[] attribute the coercer that every such setting has: each element finite.
void attachRange(tAttributeF64Vector& attribute, tScope scope);
// Refuses with kValueNotAccepted a value that the attribute's coercer would refuse; an array of
// numbers, the first element that is not finite.
void checkAccepted(int32 id, tScope scope, float64 value, tStatus2& status);
void checkFinite(int32 id, const nQOULVS100::tVector<float64>& values, tStatus2& status);

// A setting holds zero without its sign, an array's element too: -0.0 becomes +0.0 wherever a
// value becomes a setting's (its coercer, a creator's or the simulator's set, a saved form's
// load), so that what it reads and saves does not depend on the zero given or on whether a Set
// found it unchanged. Other kinds of value are left alone.
inline void dropSignOfZero(float64& value) {
  if (value == 0) value = 0;
}
inline void dropSignOfZero(nQOULVS100::tVector<float64>& values) {
  for (float64& value : values) dropSignOfZero(value);
}
template <class T>
void dropSignOfZero(T&) {}
// Describes the values from minimum to maximum into the description of `described`, as a coercer
// describes its range (iRange2).
void describeBounds(float64 minimum, float64 maximum, tStatus2& described, tStatus2& status);
// The same of a range that may refuse its minimum and take one value besides.
struct tRefusedValue;
void describeBounds(const tRefusedValue& bounds, tStatus2& described, tStatus2& status);
// Whether the range table gives the attribute's values as a list of constants, an enumeration,
// and not as a range of numbers; and whether it takes this value.
bool hasListOfValues(int32 id, tScope scope);
bool acceptsValue(int32 id, tScope scope, float64 value);

// A strategy that hands out the live values of some attributes, and which attributes those are;
// the others need no retrieval. Of the live ones, those that `isKept` names show a value of their
// own until one is set, and then hold a setting like any other attribute.
struct tLiveValues {
  nQOMEL200::iRetrievalStrategy* strategy = nullptr;
  bool (*isLive)(int32 id) = nullptr;
  bool (*isKept)(int32 id) = nullptr;
};

// A coercer of a store's own, which takes the place of the range table's for the float64
// attributes that `coerces` names: a channel's judgement of its range ends.
struct tOwnCoercer {
  nQOMEL200::iRange<float64>* coercer = nullptr;
  bool (*coerces)(int32 id) = nullptr;
};

// A setting that the simulator keeps but simulates only for some of its values is judged when
// it changes: its attribute's committal strategy is the judge, which refuses a value before it
// stands, and the set or reset with rollback that each of its accessors makes gives the old
// value back. The judge names the attributes `id` of a store of `scope` that it judges.
class iSettingJudge : public nQOMEL200::iCommittalStrategy {
 public:
  virtual bool judges(tScope scope, int32 id) const = 0;

 protected:
  ~iSettingJudge() = default;
};

// Values that own storage (texts, vectors) report a copy that could not allocate it.
template <class T>
constexpr bool kMayFailToAllocate = requires(const T& value) {
  value.allocationFailed();
};

class tAttributeStore {
 public:
  explicit tAttributeStore(tScope scope) : scope_(scope) {}
  tAttributeStore(const tAttributeStore&) = delete;
  tAttributeStore& operator=(const tAttributeStore&) = delete;
  ~tAttributeStore();

  // What every attribute made from now on is given; `judge` takes the place of `committal` for
  // the settings that it judges.
  void bind(nQOMEL200::iAttributeOwner* owner, nQOMEL200::iCommittalStrategy* committal,
            tLiveValues live = {}, iSettingJudge* judge = nullptr);
  // The coercer that the attributes made from now on take in place of the range table's.
  void coerceWith(tOwnCoercer own) { own_ = own; }
  // Whether a coercer of the store's own judges the attribute in place of the range table.
  bool coercesItself(int32 id) const { return own_.coerces && own_.coerces(id); }
  // A channel's store has the attributes of its kind of channel only.
  void restrictTo(tChannelKind kind) { channelKind_ = 1u << static_cast<uInt32>(kind); }
  // The attribute, made on first use; nullptr when the scope has no such attribute, or with
  // kOutOfMemory when it cannot be made.
  tAttributeBase* find(int32 id, tStatus2& status);
  // The attribute if it has been made, else nullptr: one not made holds its default.
  tAttributeBase* made(int32 id) const;
  // Whether the attribute object is one of this store's; makes nothing.
  bool holds(const tAttributeBase& attribute) const;
  tScope scope() const { return scope_; }
  // Whether a scale-name attribute of the store names a scale.
  bool namesScale() const;

  template <class A>
  A* typed(int32 id, tStatus2& status) {
    tAttributeBase* found = find(id, status);
    auto* attribute = found ? static_cast<A*>(found->dynamicCast(A::classID)) : nullptr;
    if (!attribute && !status.isError()) status.setCode(kUnexpectedObjectKind);
    return attribute;
  }
  // The value in force: the coerced one. A reference, so that reading a text copies nothing.
  template <class A>
  const typename A::tValue& get(int32 id, tStatus2& status) {
    static const typename A::tValue none{};
    A* attribute = typed<A>(id, status);
    return attribute ? attribute->coercedValue : none;
  }
  // What a user's set leaves: desired and coerced value, and the state of a set value.
  template <class A>
  void set(int32 id, const typename A::tValue& value, tStatus2& status) {
    if (status.isError()) return;
    if (A* attribute = typed<A>(id, status)) {
      attribute->desiredValue = value;
      dropSignOfZero(attribute->desiredValue);
      attribute->coercedValue = attribute->desiredValue;
      attribute->state = tAttributeBase::kUserSet;
      if constexpr (kMayFailToAllocate<typename A::tValue>)
        if (attribute->coercedValue.allocationFailed()) status.setCode(kOutOfMemory);
    }
  }
  // The attributes made so far, in the order they were made.
  const nQOULVS100::tVector<tAttributeBase*>& madeAttributes() const { return attributes_; }
  // What the text form of saved objects holds (attributeform.h): every attribute but the live
  // values that hold no setting.
  bool isSaved(const tAttributeBase& attribute) const;

  // A default of this object's own, which a reset brings back: the value and its default.
  template <class A>
  void setDefault(int32 id, const typename A::tValue& value, tStatus2& status) {
    set<A>(id, value, status);
    A* attribute = status.isError() ? nullptr : typed<A>(id, status);
    if (!attribute) return;
    attribute->defaultValue = attribute->coercedValue;
    attribute->state = tAttributeBase::kDefault;
    if constexpr (kMayFailToAllocate<typename A::tValue>)
      if (attribute->defaultValue.allocationFailed()) status.setCode(kOutOfMemory);
  }

 private:
  tScope scope_;
  uInt32 channelKind_ = ~0u;
  nQOMEL200::iAttributeOwner* owner_ = nullptr;
  nQOMEL200::iCommittalStrategy* committal_ = nullptr;
  tLiveValues live_;
  iSettingJudge* judge_ = nullptr;
  tOwnCoercer own_;
  nQOULVS100::tVector<tAttributeBase*> attributes_;
};

// The number that an attribute holds: texts, times and vectors hold none, 0.
float64 numberHeld(tAttributeBase& attribute);

// Refuses, as checkAccepted does, the first value held in the store that the devices do not
// accept (its list of values, its range, or a counter kind's bounds): a form loaded takes values
// as kept, and verification refuses them. A coercer of the store's own judges its attributes.
void checkHeldValues(tAttributeStore& store, tStatus2& status);

// The attribute `id` of the task, made on first use: of the channel named `channel` when the ID
// is a channel attribute, else of the task, its timing, reader or writer. nullptr without an
// error when the task has no such attribute. For the tests, and for the library's accessors
// until the contract declares a look-up of its own.
QO_API iAttribute* findTaskAttribute(tTask* task, const tCaseInsensitiveBasicString& channel,
                                     int32 id, tStatus2& status);

}  // namespace nQOMSAI100
