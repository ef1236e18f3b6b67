// Attribute stores in the text form of saved objects: each value kind written and read one way.
#include "attributeform.h"

#include <cstring>

#include "qo/codes.h"
#include "qo/internalattributes.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

using namespace nQOMEL200;

// What the attribute table gives an attribute of this kind before anyone sets it.
template <class T>
T tableDefault(const tAttributeRow& row) {
  if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<T>(row.number);
  } else if constexpr (std::is_same_v<T, tCaseInsensitiveBasicString>) {
    return row.text ? T(row.text, std::char_traits<char16_t>::length(row.text)) : T();
  } else {
    return T();
  }
}

bool sameUnits(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
template <class T>
bool same(const T& a, const T& b) {
  if constexpr (std::is_arithmetic_v<T>) {
    return a == b;
  } else if constexpr (std::is_same_v<T, tCaseInsensitiveBasicString>) {
    return sameUnits(a, b);
  } else if constexpr (std::is_same_v<T, nQOMSEL200::tSSTimeAbsolute>) {
    return std::memcmp(a.word, b.word, sizeof a.word) == 0;
  } else {
    if (a.size() != b.size()) return false;
    for (size_t at = 0; at < a.size(); ++at)
      if (!same(a[at], b[at])) return false;
    return true;
  }
}

void put(tFormWriter& out, int32 value) {
  out.integer(value);
}
void put(tFormWriter& out, uInt32 value) {
  out.integer(value);
}
void put(tFormWriter& out, uInt64 value) {
  out.integer(value);
}
void put(tFormWriter& out, float64 value) {
  out.real(value);
}
void put(tFormWriter& out, const tCaseInsensitiveBasicString& value) {
  out.text(value);
}
void put(tFormWriter& out, const nQOMSEL200::tSSTimeAbsolute& value) {
  out.openList();
  for (uInt32 word : value.word) {
    out.separate();
    out.integer(word);
  }
  out.closeList();
}
template <class T>
void put(tFormWriter& out, const tVector<T>& values) {
  out.openList();
  for (const T& value : values) {
    out.separate();
    put(out, value);
  }
  out.closeList();
}

bool take(tFormReader& in, int32& value) {
  int64_t read = 0;
  bool taken = in.readInteger(INT32_MIN, INT32_MAX, read);
  value = static_cast<int32>(read);
  return taken;
}
bool take(tFormReader& in, uInt32& value) {
  int64_t read = 0;
  bool taken = in.readInteger(0, UINT32_MAX, read);
  value = static_cast<uInt32>(read);
  return taken;
}
bool take(tFormReader& in, uInt64& value) {
  return in.readUnsigned64(value);
}
bool take(tFormReader& in, float64& value) {
  return in.readReal(value);
}
bool take(tFormReader& in, tCaseInsensitiveBasicString& value) {
  return in.readText(value);
}
bool take(tFormReader& in, nQOMSEL200::tSSTimeAbsolute& value) {
  if (!in.openList()) return false;
  for (uInt32& word : value.word)
    if (!in.moreInList() || !take(in, word)) return in.refuse(), false;
  if (in.moreInList()) in.refuse();
  return !in.failed();
}
template <class T>
bool take(tFormReader& in, tVector<T>& values) {
  values.clear();
  if (!in.openList()) return false;
  while (in.moreInList()) {
    T value{};
    if (!take(in, value)) return false;
    if (!values.push_back(static_cast<T&&>(value))) return false;
  }
  return !in.failed() && !values.allocationFailed();
}

// Calls visit with the attribute as its class, which the row's kind names.
template <class Visit>
void visitTyped(tAttributeBase& attribute, tValueKind kind, Visit visit) {
  auto as = [&]<class A>(A*) {
    if (auto* typed = static_cast<A*>(attribute.dynamicCast(A::classID))) visit(*typed);
  };
  switch (kind) {
    case tValueKind::i32:
      return as(static_cast<tAttributeI32*>(nullptr));
    case tValueKind::u32:
      return as(static_cast<tAttributeU32*>(nullptr));
    case tValueKind::u64:
      return as(static_cast<tAttributeU64*>(nullptr));
    case tValueKind::f64:
      return as(static_cast<tAttributeF64*>(nullptr));
    case tValueKind::string:
      return as(static_cast<tAttributeString*>(nullptr));
    case tValueKind::channelName:
      return as(static_cast<tAttributeChannelName*>(nullptr));
    case tValueKind::scaleName:
      return as(static_cast<tAttributeScaleName*>(nullptr));
    case tValueKind::i32Vector:
      return as(static_cast<tAttributeI32Vector*>(nullptr));
    case tValueKind::f64Vector:
      return as(static_cast<tAttributeF64Vector*>(nullptr));
    case tValueKind::stringVector:
      return as(static_cast<tAttributeStringVector*>(nullptr));
    case tValueKind::time:
      return as(static_cast<tAttributeTime*>(nullptr));
    case tValueKind::u32Vector:  // the values of names, never of a task's attribute store
    case tValueKind::u8Vector:
      return;
  }
}

template <class A>
void writeValue(tFormWriter& out, const A& attribute, const tAttributeRow& row) {
  bool ownDefault = !same(attribute.defaultValue, tableDefault<typename A::tValue>(row));
  bool set = attribute.state == tAttributeBase::kUserSet;
  if (!set && !ownDefault) return;
  out.key(attribute.id);
  if (set) {
    out.word("set ");
    put(out, attribute.coercedValue);
  }
  if (set && ownDefault) out.space();
  if (ownDefault) {
    out.word("default ");
    put(out, attribute.defaultValue);
  }
  out.endLine();
}

// A line's value, which the attribute takes when `taken`; else the line is only read.
template <class A>
void readValue(A& attribute, tFormReader& in, tStatus2& status, bool taken) {
  typename A::tValue value{}, fallback = attribute.defaultValue;
  bool set = in.word("set");
  if (set) take(in, value);
  bool ownDefault = in.word("default");
  if (ownDefault) take(in, fallback);
  if (!set && !ownDefault) in.refuse();
  in.endEntry();
  if (in.failed() || !taken) return;
  dropSignOfZero(value);
  dropSignOfZero(fallback);
  attribute.defaultValue = fallback;
  attribute.desiredValue = set ? value : fallback;
  attribute.coercedValue = attribute.desiredValue;
  attribute.state = set ? tAttributeBase::kUserSet : tAttributeBase::kDefault;
  if constexpr (kMayFailToAllocate<typename A::tValue>)
    if (attribute.defaultValue.allocationFailed() || attribute.coercedValue.allocationFailed() ||
        attribute.desiredValue.allocationFailed())
      status.setCode(kOutOfMemory);
}

// The numbers that the first numbering gave the constants that now have the devices' own numbers.
// No earlier number is a number of today, so a value read is renumbered by its number alone.
struct tRenumbered {
  int32 earlier, now;
};
constexpr tRenumbered renumbered[] = {
    {20002, Ulvix_Val_RSE},
    {20003, Ulvix_Val_NRSE},
    {20004, Ulvix_Val_Diff},
    {20005, Ulvix_Val_PseudoDiff},
    {20179, Ulvix_Val_FullBridge},
    {20180, Ulvix_Val_HalfBridge},
    {20181, Ulvix_Val_QuarterBridge},
    {20210, Ulvix_Val_Measure_Current},
    {20211, Ulvix_Val_Measure_VoltageRMS},
    {20212, Ulvix_Val_Measure_CurrentRMS},
    {20213, Ulvix_Val_Measure_Thermocouple},
    {20214, Ulvix_Val_Measure_RTD},
    {20215, Ulvix_Val_Measure_Thermistor},
    {20216, Ulvix_Val_Measure_BuiltInTemperature},
    {20217, Ulvix_Val_Measure_FrequencyFromVoltage},
    {20218, Ulvix_Val_Measure_Resistance},
    {20219, Ulvix_Val_Measure_Strain},
    {20221, Ulvix_Val_Measure_ForceBridge},
    {20222, Ulvix_Val_Measure_PressureBridge},
    {20223, Ulvix_Val_Measure_TorqueBridge},
    {20225, Ulvix_Val_Measure_VoltageWithExcitation},
    {20226, Ulvix_Val_Measure_LVDTPosition},
    {20227, Ulvix_Val_Measure_RVDTPosition},
    {20228, Ulvix_Val_Measure_EddyCurrentPosition},
    {20229, Ulvix_Val_Measure_Acceleration},
    {20230, Ulvix_Val_Measure_IEPEVelocity},
    {20231, Ulvix_Val_Measure_IEPEForce},
    {20232, Ulvix_Val_Measure_SoundPressure},
    {20233, Ulvix_Val_Measure_Charge},
    {20234, Ulvix_Val_Measure_ChargeAcceleration},
    {20235, Ulvix_Val_Measure_FourWireDCAcceleration},
};

// A value of a text of the first numbering as the number of today, for the enumerations that hold
// the renumbered constants: the measurement type, which has no list, and those whose list of
// values holds the constant's number of today; a number setting (an offset, a position) that
// holds such a number keeps it. An enumeration that read 0 before it had a list, which 0 is not
// of, reads its default.
int32 numberOfToday(const tAttributeRow& row, tScope scope, int32 value) {
  int32 id = row.id;
  bool listed = hasListOfValues(id, scope);
  if (value == 0 && listed && !acceptsValue(id, scope, 0)) return tableDefault<int32>(row);
  for (const tRenumbered& constant : renumbered)
    if (constant.earlier == value &&
        (id == Ulvix_Attr_AIMeasType || (listed && acceptsValue(id, scope, constant.now))))
      return constant.now;
  return value;
}

// The values of a text of an earlier numbering in today's. Each later numbering adds its step
// here, from the one before it.
void renumberEarlier(tAttributeBase& attribute, const tAttributeRow& row, tScope scope,
                     uInt32 numbering) {
  auto* held = static_cast<tAttributeI32*>(attribute.dynamicCast(tAttributeI32::classID));
  if (!held || numbering >= kNumberingOfToday) return;
  for (int32* value : {&held->defaultValue, &held->desiredValue, &held->coercedValue})
    *value = numberOfToday(row, scope, *value);
}

// Whether the two attributes, of one row, hold the same value.
bool sameValue(tAttributeBase& attribute, tAttributeBase& other, tValueKind kind) {
  bool equal = true;
  visitTyped(attribute, kind, [&]<class A>(A& typed) {
    if (auto* counterpart = static_cast<A*>(other.dynamicCast(A::classID)))
      equal = same(typed.coercedValue, counterpart->coercedValue);
  });
  return equal;
}

// What is no setting of the object, so that no form holds it: what each read or write hands
// over, its timeout and whether it starts the task, which a loaded task has from its next call,
// and a channel's type, which its creator gives it. An earlier form's line of one is read and
// passed over.
bool isNoSetting(int32 id) {
  return id == kAttrReadTimeout || id == kAttrWriteTimeout || id == kAttrAutoStart ||
         id == Ulvix_Attr_ChanType;
}

// Whether `held`, of `store`, differs from the same attribute in `other`, which finding it there
// makes with its default.
bool differs(const tAttributeStore& store, tAttributeBase& held, tAttributeStore& other,
             tStatus2& status) {
  const tAttributeRow* row = findAttributeRow(held.id, store.scope());
  if (!row || row->perDevice || !store.isSaved(held)) return false;
  tAttributeBase* counterpart = other.find(held.id, status);
  return counterpart && !sameValue(held, *counterpart, row->kind);
}

}  // namespace

tAttributeBase* firstDifferenceFrom(tAttributeStore& store, tAttributeStore& other,
                                    tStatus2& status) {
  const auto& held = store.madeAttributes();
  for (size_t at = 0; at < held.size() && !status.isError(); ++at)
    if (differs(store, *held[at], other, status)) return held[at];
  const auto& others = other.madeAttributes();
  for (size_t at = 0; at < others.size() && !status.isError(); ++at)
    if (differs(other, *others[at], store, status)) return store.find(others[at]->id, status);
  return nullptr;
}

void writeAttributes(tFormWriter& out, const tAttributeStore& store) {
  for (tAttributeBase* attribute : store.madeAttributes()) {
    const tAttributeRow* row = findAttributeRow(attribute->id, store.scope());
    if (!row || !store.isSaved(*attribute) || isNoSetting(attribute->id)) continue;
    visitTyped(*attribute, row->kind, [&](const auto& typed) { writeValue(out, typed, *row); });
  }
}

void readAttribute(tAttributeStore& store, int32 id, tFormReader& in, tStatus2& status) {
  tAttributeBase* attribute = store.find(id, status);
  const tAttributeRow* row = findAttributeRow(id, store.scope());
  if (status.isError()) return;
  if (!attribute || !row || !store.isSaved(*attribute)) return in.refuse();
  bool setting = !isNoSetting(id);
  visitTyped(*attribute, row->kind, [&](auto& typed) { readValue(typed, in, status, setting); });
  if (setting && row->kind == tValueKind::i32 && !in.failed())
    renumberEarlier(*attribute, *row, store.scope(), in.numbering());
}

void takeValuesOf(tAttributeStore& store, const tAttributeStore& other, tStatus2& status) {
  if (status.isError()) return;
  tCaseInsensitiveBasicString text;
  tFormWriter out(text);
  out.numbering();
  writeAttributes(out, other);
  if (text.allocationFailed()) return status.setCode(kOutOfMemory);
  const tCaseInsensitiveBasicString object;
  tFormReader in(text, object, status);
  int32 id = 0;
  while (in.next() == tFormReader::tLine::entry && in.attributeKey(id))
    readAttribute(store, id, in, status);
}

}  // namespace nQOMSAI100
