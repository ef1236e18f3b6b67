// Attribute objects: their making from the table, their stores, and the strategy calls that
// the library makes through them.
#include "attributestore.h"

#include "qo/codes.h"

namespace nQOMSAI100 {
namespace {

using namespace nQOMEL200;

template <class A>
A* made(const tAttributeRow& row) {
  A* attribute = nQOPAL100::allocate<A>();
  if (!attribute) return nullptr;
  using tValue = typename A::tValue;
  if constexpr (std::is_arithmetic_v<tValue>) {
    attribute->defaultValue = static_cast<tValue>(row.number);
    attribute->id = row.id;
    attachRange(*attribute, row.scope);
  } else if constexpr (std::is_same_v<tValue, tVector<float64>>) {
    attachRange(*attribute, row.scope);
  } else if constexpr (std::is_same_v<tValue, tCaseInsensitiveBasicString>) {
    if (row.text)
      attribute->defaultValue.assign(row.text, std::char_traits<char16_t>::length(row.text));
  }
  attribute->desiredValue = attribute->defaultValue;
  attribute->coercedValue = attribute->defaultValue;
  if constexpr (!std::is_arithmetic_v<tValue> &&
                !std::is_same_v<tValue, nQOMSEL200::tSSTimeAbsolute>) {
    if (attribute->defaultValue.allocationFailed() || attribute->desiredValue.allocationFailed() ||
        attribute->coercedValue.allocationFailed()) {
      nQOPAL100::release(attribute);
      return nullptr;
    }
  }
  return attribute;
}

// The plain or the observable class of a kind that has both.
template <class T, class S = tAttributeSerializationStrategy>
tAttributeBase* madeEither(const tAttributeRow& row) {
  if (row.observable) return made<tAttributeObservable<T, S>>(row);
  return made<tAttribute<T, S>>(row);
}

tAttributeBase* madeOfKind(const tAttributeRow& row) {
  switch (row.kind) {
    case tValueKind::i32:
      return madeEither<int32>(row);
    case tValueKind::u32:
      return made<tAttributeU32>(row);
    case tValueKind::u64:
      return made<tAttributeU64>(row);
    case tValueKind::f64:
      return madeEither<float64>(row);
    case tValueKind::string:
      return madeEither<tCaseInsensitiveBasicString>(row);
    case tValueKind::channelName:
      return madeEither<tCaseInsensitiveBasicString, tChannelNameAttributeSerializationStrategy>(
          row);
    case tValueKind::scaleName:
      return made<tAttributeScaleName>(row);
    case tValueKind::i32Vector:
      return made<tAttributeI32Vector>(row);
    case tValueKind::f64Vector:
      return made<tAttributeF64Vector>(row);
    case tValueKind::stringVector:
      return made<tAttributeStringVector>(row);
    case tValueKind::time:  // starts at 1904-01-01 00:00
      return made<tAttributeTime>(row);
    case tValueKind::u32Vector:  // the values of names, never of a task's attribute store
    case tValueKind::u8Vector:
      break;
  }
  return nullptr;
}

}  // namespace

tAttributeStore::~tAttributeStore() {
  for (tAttributeBase* attribute : attributes_) nQOPAL100::release(attribute);
}

void tAttributeStore::bind(iAttributeOwner* owner, iCommittalStrategy* committal, tLiveValues live,
                           iSettingJudge* judge) {
  owner_ = owner;
  committal_ = committal;
  live_ = live;
  judge_ = judge;
}

bool tAttributeStore::namesScale() const {
  for (tAttributeBase* attribute : attributes_)
    if (auto* name =
            static_cast<tAttributeScaleName*>(attribute->dynamicCast(tAttributeScaleName::classID));
        name && !name->coercedValue.empty())
      return true;
  return false;
}

bool tAttributeStore::holds(const tAttributeBase& attribute) const {
  for (const tAttributeBase* held : attributes_)
    if (held == &attribute) return true;
  return false;
}

tAttributeBase* tAttributeStore::made(int32 id) const {
  for (tAttributeBase* attribute : attributes_)
    if (attribute->id == id) return attribute;
  return nullptr;
}

float64 numberHeld(tAttributeBase& attribute) {
  if (auto* i32 = static_cast<tAttributeI32*>(attribute.dynamicCast(tAttributeI32::classID)))
    return i32->coercedValue;
  if (auto* u32 = static_cast<tAttributeU32*>(attribute.dynamicCast(tAttributeU32::classID)))
    return u32->coercedValue;
  auto* f64 = static_cast<tAttributeF64*>(attribute.dynamicCast(tAttributeF64::classID));
  return f64 ? f64->coercedValue : 0;
}

tAttributeBase* tAttributeStore::find(int32 id, tStatus2& status) {
  if (status.isError()) return nullptr;
  if (tAttributeBase* attribute = made(id)) return attribute;
  const tAttributeRow* row = findAttributeRow(id, scope_);
  if (!row || !(row->channelKinds & channelKind_)) return nullptr;
  tAttributeBase* attribute = madeOfKind(*row);
  if (!attribute || !attributes_.push_back(attribute)) {
    nQOPAL100::release(attribute);
    status.setCode(kOutOfMemory);
    return nullptr;
  }
  attribute->id = id;
  attribute->owner = owner_;
  attribute->committalStrategy = judge_ && judge_->judges(scope_, id) ? judge_ : committal_;
  attribute->retrievalStrategy = live_.strategy && live_.isLive(id) ? live_.strategy : nullptr;
  attribute->state = tAttributeBase::kDefault;
  if (own_.coercer && own_.coerces(id))
    if (auto* number = static_cast<tAttributeF64*>(attribute->dynamicCast(tAttributeF64::classID)))
      number->coercer = own_.coercer;
  return attribute;
}

bool tAttributeStore::isSaved(const tAttributeBase& attribute) const {
  return !attribute.retrievalStrategy || (live_.isKept && live_.isKept(attribute.id));
}

}  // namespace nQOMSAI100

namespace nQOMEL200 {

// Without a committal strategy a value simply takes effect when the task next uses it, so
// nothing has changed in the owner.
int32 tAttributeBase::_invokeCommittalStrategy(tStatus2& status) {
  if (status.isError() || !committalStrategy) return 0;
  return committalStrategy->commit(*this, status);
}

void tAttributeBase::_invokeRetrievalStrategy(tStatus2& status) {
  if (!status.isError() && retrievalStrategy) retrievalStrategy->retrieve(*this, status);
}

void tAttributeBase::setStatusAndDescription(int32 code, tStatus2& status) const {
  nQOMDBG100::tStatus2Description description;
  tStatus2 ignored;  // without memory for the item the code still tells what went wrong
  description.addReportItem(nQOMSAI100::kReportProperty, nQOMDBG100::tPropertyIDReportable(id),
                            ignored);
  status.raise(code, "qoulvfu", "attributes", __LINE__, &description);
}

}  // namespace nQOMEL200
