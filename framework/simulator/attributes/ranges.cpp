// The values that the simulated devices accept for some attributes, and the coercer that holds
// an attribute to them. The table's rows come from codegen/accepted.tsv, as does the attribute
// reference's column of them, and from the bounds of the counter creators' parameters
// (codegen/channels/counters.tsv), which hold for the attributes that keep them. An attribute with
// a range gets the one coercer of its value type, with the place of its range in the table as the
// coercer's context; it refuses a value outside the range and describes the range in report items.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "accepted_values.h"
#include "qo/codes.h"
#include "reports.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

using nQOMDBG100::tIntrinsicTypeReportable;
using nQOMDBG100::tStatus2Description;
using nQOULVS100::tPlainWideString;
using nQOULVS100::tVector;

constexpr char kUnit[] = "ranges";
// The report item of a range that is a list of the values it takes.

// The values from minimum to maximum (above the minimum alone when `above`), and `special` when
// it is a number; or, with a list, exactly its values. A range open at one end (a maximum of
// HUGE_VAL) still takes finite values only.
struct tAcceptedValues {
  int32 id;
  tScope scope;
  float64 minimum = 0, maximum = 0;
  const int32* list = nullptr;
  uInt32 count = 0;
  bool above = false;
  float64 special = NAN;

  bool accepts(float64 value) const {
    if (!list)
      return std::isfinite(value) &&
             (value == special ||
              ((above ? value > minimum : value >= minimum) && value <= maximum));
    for (uInt32 at = 0; at < count; ++at)
      if (list[at] == value) return true;
    return false;
  }
};

constexpr tAcceptedValues ranges[] = {
#include "accepted_values.inc"
#include "counter_ranges.inc"
};

constexpr bool before(const tAcceptedValues& range, int32 id, tScope scope) {
  return range.id != id ? range.id < id : range.scope < scope;
}

static_assert(std::size(ranges) <= UINT16_MAX, "the index numbers its rows in 16 bits");

// The rows in the order of their attribute and scope, a row before a later one of the same pair,
// so that a check finds its row in a few steps instead of walking the table.
constexpr auto rangeIndex = [] {
  std::array<uInt16, std::size(ranges)> order{};
  for (size_t at = 0; at < order.size(); ++at) order[at] = static_cast<uInt16>(at);
  std::sort(order.begin(), order.end(), [](uInt16 a, uInt16 b) {
    const tAcceptedValues &first = ranges[a], &second = ranges[b];
    if (before(first, second.id, second.scope)) return true;
    return !before(second, first.id, first.scope) && a < b;
  });
  return order;
}();

const tAcceptedValues* findRange(int32 id, tScope scope) {
  const auto* at = std::lower_bound(rangeIndex.begin(), rangeIndex.end(), 0, [&](uInt16 row, int) {
    return before(ranges[row], id, scope);
  });
  if (at == rangeIndex.end() || ranges[*at].id != id || ranges[*at].scope != scope) return nullptr;
  return &ranges[*at];
}

void addNumber(tStatus2Description& description, int32 item, float64 value, tStatus2& status) {
  tIntrinsicTypeReportable<tPlainWideString> reportable(numberText(value), status);
  description.addReportItem(item, reportable, status);
}

bool sameItems(const tStatus2Description* copy, const tStatus2Description& original) {
  if (!copy || copy->size() != original.size()) return false;
  for (size_t at = 0; at < original.size(); ++at)
    if (!(*copy)[at].value->equals(*original[at].value)) return false;
  return true;
}

void keepDescription(const tStatus2Description& description, tStatus2& described,
                     tStatus2& status) {
  if (status.isError()) return;
  described.setDescription(description);
  if (!sameItems(described.description(), description))
    status.setCode(kOutOfMemory);  // a copy short of memory would read as another range
}

void describe(const tAcceptedValues& range, tStatus2& described, tStatus2& status) {
  if (!range.list)
    return describeBounds(
        {range.id, NAN, range.minimum, range.maximum, NAN, nullptr, 0, range.above, range.special},
        described, status);
  tStatus2Description description;
  tVector<int32> values;
  if (!values.assign(range.list, range.count)) status.setCode(kOutOfMemory);
  description.addReportItem(kReportAcceptedValues, tIntrinsicTypeReportable<int32>(values, status),
                            status);
  keepDescription(description, described, status);
}

void refuseOutside(const tAcceptedValues& range, float64 value, tStatus2& status) {
  if (range.accepts(value)) return;
  raiseOutsideRange(status, kUnit, __LINE__,
                    {range.id, value, range.minimum, range.maximum, NAN, range.list, range.count,
                     range.above, range.special});
}

template <class T>
class tRangeCoercer final : public nQOMEL200::iRange<T>, public nQOMEL200::iRange2<T> {
 public:
  void coerce(T& value, int32, uInt32 context, tStatus2& status) override {
    dropSignOfZero(value);
    if (!status.isError()) refuseOutside(ranges[context], static_cast<float64>(value), status);
  }
  void describeRange(int32, uInt32 context, tStatus2& range, tStatus2& status) override {
    if (!status.isError()) describe(ranges[context], range, status);
  }
};

// The one rule of every array of numbers that a setting holds: each element finite.
class tFiniteElementsCoercer final : public nQOMEL200::iRange<tVector<float64>> {
 public:
  void coerce(tVector<float64>& values, int32 id, uInt32, tStatus2& status) override {
    dropSignOfZero(values);
    checkFinite(id, values, status);
  }
};

}  // namespace

void attachRange(tAttributeF64Vector& attribute, tScope) {
  static tFiniteElementsCoercer coercer;
  attribute.coercer = &coercer;
}

void checkFinite(int32 id, const tVector<float64>& values, tStatus2& status) {
  for (float64 value : values)
    if (!std::isfinite(value) && !status.isError())
      raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, id, value);
}

template <class T>
void attachRange(nQOMEL200::tAttribute<T>& attribute, tScope scope) {
  static tRangeCoercer<T> coercer;
  if (const tAcceptedValues* range = findRange(attribute.id, scope)) {
    attribute.coercer = &coercer;
    attribute.coercerContext = static_cast<uInt32>(range - ranges);
  }
}
template void attachRange(nQOMEL200::tAttribute<int32>&, tScope);
template void attachRange(nQOMEL200::tAttribute<uInt32>&, tScope);
template void attachRange(nQOMEL200::tAttribute<uInt64>&, tScope);
template void attachRange(nQOMEL200::tAttribute<float64>&, tScope);

void describeBounds(float64 minimum, float64 maximum, tStatus2& described, tStatus2& status) {
  describeBounds({0, NAN, minimum, maximum}, described, status);
}

void describeBounds(const tRefusedValue& bounds, tStatus2& described, tStatus2& status) {
  tStatus2Description description;
  addNumber(description, bounds.above ? kReportAcceptedAbove : kReportMinimumAccepted,
            bounds.minimum, status);
  if (std::isfinite(bounds.maximum))  // a range open above has no greatest value to give
    addNumber(description, kReportMaximumAccepted, bounds.maximum, status);
  if (std::isfinite(bounds.special))
    addNumber(description, kReportAlsoAccepted, bounds.special, status);
  keepDescription(description, described, status);
}

void checkAccepted(int32 id, tScope scope, float64 value, tStatus2& status) {
  if (const tAcceptedValues* range = findRange(id, scope)) refuseOutside(*range, value, status);
}

void checkHeldValues(tAttributeStore& store, tStatus2& status) {
  for (const auto& range : ranges) {
    if (status.isError() || range.scope != store.scope() || store.coercesItself(range.id)) continue;
    if (tAttributeBase* held = store.made(range.id))
      refuseOutside(range, numberHeld(*held), status);
  }
}

bool hasListOfValues(int32 id, tScope scope) {
  const tAcceptedValues* range = findRange(id, scope);
  return range && range->list;
}

bool acceptsValue(int32 id, tScope scope, float64 value) {
  const tAcceptedValues* range = findRange(id, scope);
  return range && range->accepts(value);
}

}  // namespace nQOMSAI100
