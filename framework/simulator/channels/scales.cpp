// Custom scales: their checks, the registry that keeps them by name, how a channel's range
// and units meet its scale, and the least-squares fit of a reverse polynomial.
//
// The registry lock guards the table of scales only; it is held for one look-up or insertion,
// never while another lock is taken. A channel works on a copy of its scale, made when the task
// is verified or committed, so that a transfer takes no lock; a change of a scale by name
// reaches it when its task is next verified (takeScaleChanges).
#include "scales.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "folding.h"
#include "qo/codes.h"
#include "qo/seam.h"
#include "savedstore.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "scales";
using nQOMEL200::tValueKind;

// The ends of a map scale, in the order of its constructor.
struct tMapEnds {
  float64 scaledMin = 0, scaledMax = 0, prescaledMin = 0, prescaledMax = 0;
};

// A scale as it is kept: its name, description and units with the conversion, and what it
// was made from. A linear scale's slope and y-intercept are the conversion's gain and offset; a
// map scale's are worked out from its ends.
struct tNamedScale {
  tCaseInsensitiveBasicString name, scaledUnits, description;
  int32 preScaledUnits = 0;
  int32 type = 0;  // Ulvix_Val_Scale_Linear, ...
  tMapEnds ends;
  tScale scale;
  bool allocationFailed() const {
    return name.allocationFailed() || scaledUnits.allocationFailed() ||
           description.allocationFailed() || scale.allocationFailed();
  }
};

// The scales by name, in a table of open addressing: a look-up costs the same however many
// scales there are.
class tScaleRegistry {
 public:
  ~tScaleRegistry() {
    for (tNamedScale* scale : slots_)
      if (scale) nQOPAL100::release(scale);
  }
  // Takes the scale, or refuses a name that is taken.
  void add(tNamedScale* scale, tStatus2& status) {
    std::lock_guard guard(lock_);
    if (findLocked(scale->name)) {
      raiseForScale(status, kScaleNameTaken, kUnit, __LINE__, scale->name, 0);
    } else if (insertLocked(scale)) {
      return;
    } else {
      status.setCode(kOutOfMemory);
    }
    nQOPAL100::release(scale);
  }
  // A copy of the named scale; false when there is none.
  bool copy(const tCaseInsensitiveBasicString& name, tNamedScale& scale) {
    std::lock_guard guard(lock_);
    const tNamedScale* found = findLocked(name);
    if (found) scale = *found;
    return found != nullptr;
  }
  // Calls visit(scale) with the named scale under the registry lock; kScaleNotFound when there
  // is none. `visit` takes no other lock.
  template <class Visit>
  void visit(const tCaseInsensitiveBasicString& name, tStatus2& status, Visit visit) {
    std::lock_guard guard(lock_);
    if (tNamedScale* found = findLocked(name))
      visit(*found);
    else
      raiseForNameItem(status, kScaleNotFound, kUnit, __LINE__, kReportScaleName, name);
  }

 private:
  // The slot of the name: the one that holds its scale, or the empty one where it would go.
  // The table is never full.
  static size_t slotOf(const tVector<tNamedScale*>& slots,
                       const tCaseInsensitiveBasicString& name) {
    size_t mask = slots.size() - 1, at = nQOULVS100::hashFolded(name) & mask;
    while (slots[at] && !(slots[at]->name == name)) at = (at + 1) & mask;
    return at;
  }
  tNamedScale* findLocked(const tCaseInsensitiveBasicString& name) const {
    return slots_.empty() ? nullptr : slots_[slotOf(slots_, name)];
  }
  // Keeps the table at most half full, doubling it when it must grow.
  bool insertLocked(tNamedScale* scale) {
    if (2 * (count_ + 1) > slots_.size()) {
      tVector<tNamedScale*> grown;
      if (!grown.resize(slots_.empty() ? 16 : 2 * slots_.size())) return false;
      for (tNamedScale* kept : slots_)
        if (kept) grown[slotOf(grown, kept->name)] = kept;
      slots_.swap(grown);
    }
    slots_[slotOf(slots_, scale->name)] = scale;
    ++count_;
    return true;
  }

  std::mutex lock_;
  tVector<tNamedScale*> slots_;  // lock_; a power of two of them, or none
  size_t count_ = 0;             // lock_; the scales in slots_
};

tScaleRegistry& registry() {
  static tScaleRegistry scales;
  return scales;
}

std::atomic<uInt64> scaleChanges{0};  // counted after each change, under the registry lock

bool finite(const tVector<float64>& values, float64& refused) {
  for (float64 value : values)
    if (!std::isfinite(value)) {
      refused = value;
      return false;
    }
  return true;
}

// Whether the polynomial depends on its input: a non-zero coefficient of power 1 or more.
bool varies(const tVector<float64>& coefficients) {
  for (size_t power = 1; power < coefficients.size(); ++power)
    if (coefficients[power] != 0) return true;
  return false;
}

// The index of the first value that breaks a strict rise or fall, or 0 when there is none.
size_t firstOutOfOrder(const tVector<float64>& column) {
  bool rising = column[1] > column[0];
  for (size_t at = 1; at < column.size(); ++at)
    if (rising ? !(column[at] > column[at - 1]) : !(column[at] < column[at - 1])) return at;
  return 0;
}

// The checks every scale has, then the kind's own, then the registry's.
template <class Check>
void createScale(const char* operation, int32 type, const tCaseInsensitiveBasicString& name,
                 int32 preScaledUnits, const tCaseInsensitiveBasicString& scaledUnits,
                 tCaseInsensitiveBasicString& created, tStatus2& status, Check checkAndFill) {
  if (status.isError() || nQOSEAM100::enterOperation(operation, "", status)) return;
  checkObjectName(tSavedKind::scale, name, status);
  if (!status.isError())
    checkAccepted(Ulvix_Attr_ScalePreScaledUnits, tScope::named, preScaledUnits, status);
  if (status.isError()) return;
  auto* scale = nQOPAL100::allocate<tNamedScale>();
  if (!scale) return status.setCode(kOutOfMemory);
  scale->name = name;
  scale->scaledUnits = scaledUnits;
  scale->preScaledUnits = preScaledUnits;
  scale->type = type;
  checkAndFill(*scale, status);
  if (!status.isError() && scale->allocationFailed()) status.setCode(kOutOfMemory);
  if (!status.isError() && !created.assign(name.data(), name.size())) status.setCode(kOutOfMemory);
  if (status.isError()) return nQOPAL100::release(scale);
  registry().add(scale, status);
}

// scaled = gain * prescaled + offset; refuses a line that cannot be inverted.
void fillAffine(const tCaseInsensitiveBasicString& name, float64 gain, float64 offset,
                tScale& scale, tStatus2& status) {
  if (!std::isfinite(gain))
    return raiseForScale(status, kScaleValueNotFinite, kUnit, __LINE__, name, gain);
  if (!std::isfinite(offset))
    return raiseForScale(status, kScaleValueNotFinite, kUnit, __LINE__, name, offset);
  if (gain == 0) return raiseForScale(status, kScaleSlopeZero, kUnit, __LINE__, name, gain);
  scale.kind = tScaleKind::affine;
  scale.gain = gain;
  scale.offset = offset;
}

// Both columns of a table or both polynomials, after their own checks, into the scale.
void fillColumns(tScaleKind kind, const tVector<float64>& forward, const tVector<float64>& reverse,
                 tScale& scale) {
  scale.kind = kind;
  scale.forward = forward;
  scale.reverse = reverse;
}

void checkFinite(const tCaseInsensitiveBasicString& name, const tVector<float64>& first,
                 const tVector<float64>& second, tStatus2& status) {
  float64 refused = 0;
  if (!finite(first, refused) || !finite(second, refused))
    raiseForScale(status, kScaleValueNotFinite, kUnit, __LINE__, name, refused);
}

// The line through a map scale's ends.
void fillMap(const tCaseInsensitiveBasicString& name, const tMapEnds& ends, tScale& scale,
             tStatus2& status) {
  for (float64 end : {ends.scaledMin, ends.scaledMax, ends.prescaledMin, ends.prescaledMax})
    if (!std::isfinite(end))
      return raiseForScale(status, kScaleValueNotFinite, kUnit, __LINE__, name, end);
  if (ends.prescaledMin == ends.prescaledMax)
    return raiseForScale(status, kScaleMapEndsEqual, kUnit, __LINE__, name, ends.prescaledMin);
  if (ends.scaledMin == ends.scaledMax)
    return raiseForScale(status, kScaleMapEndsEqual, kUnit, __LINE__, name, ends.scaledMin);
  float64 gain = (ends.scaledMax - ends.scaledMin) / (ends.prescaledMax - ends.prescaledMin);
  fillAffine(name, gain, ends.scaledMin - gain * ends.prescaledMin, scale, status);
}

void fillPolynomial(const tCaseInsensitiveBasicString& name, const tVector<float64>& forward,
                    const tVector<float64>& reverse, tScale& scale, tStatus2& status) {
  checkFinite(name, forward, reverse, status);
  if (status.isError()) return;
  for (const tVector<float64>* coefficients : {&forward, &reverse})
    if (!varies(*coefficients))
      return raiseForScale(status, kScalePolynomialConstant, kUnit, __LINE__, name,
                           static_cast<float64>(coefficients->size()));
  fillColumns(tScaleKind::polynomial, forward, reverse, scale);
}

void fillTable(const tCaseInsensitiveBasicString& name, const tVector<float64>& prescaled,
               const tVector<float64>& scaled, tScale& scale, tStatus2& status) {
  if (prescaled.size() != scaled.size())
    return raiseForScale(status, kScaleTableSizesDiffer, kUnit, __LINE__, name,
                         static_cast<float64>(scaled.size()));
  if (prescaled.size() < 2)
    return raiseForScale(status, kScaleTableTooShort, kUnit, __LINE__, name,
                         static_cast<float64>(prescaled.size()));
  checkFinite(name, prescaled, scaled, status);
  if (status.isError()) return;
  for (const tVector<float64>* column : {&prescaled, &scaled})
    if (size_t at = firstOutOfOrder(*column))
      return raiseForScale(status, kScaleTableNotMonotonic, kUnit, __LINE__, name,
                           static_cast<float64>(at));
  fillColumns(tScaleKind::table, prescaled, scaled, scale);
}

void putList(tFormWriter& out, const char* key, const tVector<float64>& values) {
  out.key(key);
  out.openList();
  for (float64 value : values) {
    out.separate();
    out.real(value);
  }
  out.closeList();
  out.endLine();
}

bool takeList(tFormReader& in, const char* key, tVector<float64>& values) {
  values.clear();
  if (in.next() != tFormReader::tLine::entry || !in.isKey(key) || !in.openList()) return false;
  while (in.moreInList()) {
    float64 value = 0;
    if (!in.readReal(value) || !values.push_back(value)) return false;
  }
  in.endEntry();
  return !in.failed() && !values.allocationFailed();
}

bool takeReal(tFormReader& in, const char* key, float64& value) {
  bool taken = in.next() == tFormReader::tLine::entry && in.isKey(key) && in.readReal(value);
  in.endEntry();
  return taken && !in.failed();
}

bool takeText(tFormReader& in, const char* key, tCaseInsensitiveBasicString& text) {
  bool taken = in.next() == tFormReader::tLine::entry && in.isKey(key) && in.readText(text);
  in.endEntry();
  return taken && !in.failed();
}

bool takeInteger(tFormReader& in, const char* key, int64_t minimum, int64_t maximum,
                 int64_t& value) {
  bool taken = in.next() == tFormReader::tLine::entry && in.isKey(key) &&
               in.readInteger(minimum, maximum, value);
  in.endEntry();
  return taken && !in.failed();
}

// The conversion of a [scale] section's type, checked as its creation checks it; false when the
// section lacks what the type needs, or holds what its creation would refuse.
bool readConversion(tFormReader& in, tNamedScale& named) {
  tStatus2 refusal;
  tVector<float64> forward, reverse;
  float64 gain = 0, offset = 0;
  switch (named.type) {
    case Ulvix_Val_Scale_Linear:
      if (!takeReal(in, "slope", gain) || !takeReal(in, "yIntercept", offset)) return false;
      fillAffine(named.name, gain, offset, named.scale, refusal);
      break;
    case Ulvix_Val_Scale_Map: {
      tMapEnds& ends = named.ends;
      if (!takeReal(in, "scaledMin", ends.scaledMin) ||
          !takeReal(in, "scaledMax", ends.scaledMax) ||
          !takeReal(in, "prescaledMin", ends.prescaledMin) ||
          !takeReal(in, "prescaledMax", ends.prescaledMax))
        return false;
      fillMap(named.name, ends, named.scale, refusal);
      break;
    }
    case Ulvix_Val_Scale_Polynomial:
      if (!takeList(in, "forward", forward) || !takeList(in, "reverse", reverse)) return false;
      fillPolynomial(named.name, forward, reverse, named.scale, refusal);
      break;
    case Ulvix_Val_Scale_Table:
      if (!takeList(in, "prescaled", forward) || !takeList(in, "scaled", reverse)) return false;
      fillTable(named.name, forward, reverse, named.scale, refusal);
      break;
    default:
      return false;
  }
  return !refusal.isError();
}

// The scale of the [scale] section that the reader stands on; a refusal names the line.
void readScale(tFormReader& in, tNamedScale& named, tStatus2& status) {
  int64_t units = 0, type = 0;
  bool read = in.atSection("scale") && takeText(in, "name", named.name) &&
              takeText(in, "description", named.description) &&
              takeText(in, "scaledUnits", named.scaledUnits) &&
              takeInteger(in, "preScaledUnits", Ulvix_Val_Volts, Ulvix_Val_Volts, units) &&
              takeInteger(in, "type", Ulvix_Val_Scale_Linear, Ulvix_Val_Scale_Table, type);
  named.preScaledUnits = static_cast<int32>(units);
  named.type = static_cast<int32>(type);
  if (!read || !readConversion(in, named) || in.next() == tFormReader::tLine::entry)
    return in.refuse();
  if (named.allocationFailed()) status.setCode(kOutOfMemory);
}

// The scale saved under `name`; kScaleNotFound when none is.
void loadSavedScale(const tCaseInsensitiveBasicString& name, tNamedScale& named, tStatus2& status) {
  tCaseInsensitiveBasicString text;
  tStatus2 lookup;
  readSavedObject(tSavedKind::scale, name, text, lookup);
  if (lookup.code() == kSavedObjectNotFound || lookup.code() == kSavedNameInvalid)
    return raiseForNameItem(status, kScaleNotFound, kUnit, __LINE__, kReportScaleName, name);
  if (lookup.isError()) return status.merge(lookup);
  tFormReader in(text, name, status);
  in.next();
  tSavedHeader header;
  readSavedHeader(in, header);
  readScale(in, named, status);
  nameFileInRefusal(tSavedKind::scale, name, status);
}

// A copy of the scale of that name: one made by this process, else a saved one; kScaleNotFound
// when there is none. The one look-up of a scale by its name for its channels and its Gets.
void lookUpScale(const tCaseInsensitiveBasicString& name, tNamedScale& copy, tStatus2& status) {
  if (status.isError()) return;
  if (!registry().copy(name, copy)) loadSavedScale(name, copy, status);
  if (!status.isError() && copy.allocationFailed()) status.setCode(kOutOfMemory);
}

}  // namespace

void findScale(const tCaseInsensitiveBasicString& name, tScale& scale, tStatus2& status) {
  tNamedScale copy;
  lookUpScale(name, copy, status);
  if (!status.isError()) scale = static_cast<tScale&&>(copy.scale);
}

void writeSavedScale(const tCaseInsensitiveBasicString& name,
                     const tCaseInsensitiveBasicString& saveAs, tFormWriter& out,
                     tStatus2& status) {
  if (status.isError()) return;
  tNamedScale named;
  if (!registry().copy(name, named))
    return raiseForNameItem(status, kScaleNotFound, kUnit, __LINE__, kReportScaleName, name);
  if (named.allocationFailed()) return status.setCode(kOutOfMemory);
  const tScale& scale = named.scale;
  out.section("scale");
  out.textEntry("name", saveAs);
  out.textEntry("description", named.description);
  out.textEntry("scaledUnits", named.scaledUnits);
  out.integerEntry("preScaledUnits", named.preScaledUnits);
  out.integerEntry("type", named.type);
  switch (named.type) {
    case Ulvix_Val_Scale_Linear:
      out.realEntry("slope", scale.gain);
      out.realEntry("yIntercept", scale.offset);
      break;
    case Ulvix_Val_Scale_Map:
      out.realEntry("scaledMin", named.ends.scaledMin);
      out.realEntry("scaledMax", named.ends.scaledMax);
      out.realEntry("prescaledMin", named.ends.prescaledMin);
      out.realEntry("prescaledMax", named.ends.prescaledMax);
      break;
    case Ulvix_Val_Scale_Polynomial:
      putList(out, "forward", scale.forward);
      putList(out, "reverse", scale.reverse);
      break;
    default:
      putList(out, "prescaled", scale.forward);
      putList(out, "scaled", scale.reverse);
  }
}

void channelScaling(tChannelKind kind, int32 units, const tCaseInsensitiveBasicString& scaleName,
                    float64 minimum, float64 maximum, tChannelScaling& scaling, tStatus2& status) {
  bool input = kind == tChannelKind::analogInput;
  bool custom = units == Ulvix_Val_FromCustomScale;
  int32 minimumID = input ? Ulvix_Attr_AIMin : Ulvix_Attr_AOMin,
        maximumID = input ? Ulvix_Attr_AIMax : Ulvix_Attr_AOMax;
  const tChannelGroup& device = groupOf(kind);
  scaling.scale = tScale();
  if (custom) findScale(scaleName, scaling.scale, status);
  if (!status.isError()) judgeVoltageEnd(device, minimumID, minimum, scaling.scale, status);
  if (!status.isError()) judgeVoltageEnd(device, maximumID, maximum, scaling.scale, status);
  if (!status.isError() && !(minimum < maximum))
    return raiseReversedRange(status, kUnit, __LINE__, minimumID, minimum, maximum);
  checkAccepted(input ? Ulvix_Attr_AIVoltageUnits : Ulvix_Attr_AOVoltageUnits, tScope::channel,
                units, status);
  if (status.isError()) return;
  float64 atMinimum = scaling.scale.toPrescaled(minimum);
  float64 atMaximum = scaling.scale.toPrescaled(maximum);
  scaling.lowVolts = std::min(atMinimum, atMaximum);
  scaling.highVolts = std::max(atMinimum, atMaximum);
  // A polynomial's inverse may bring both ends to one voltage, which no codes can span.
  if (!status.isError() && !(scaling.lowVolts < scaling.highVolts))
    raiseOutsideRange(status, kUnit, __LINE__,
                      {maximumID, maximum, device.minimum, device.maximum, atMaximum});
}

void judgeVoltageEnd(const tChannelGroup& device, int32 id, float64 value, const tScale& scale,
                     tStatus2& status) {
  float64 volts = scale.scales() ? scale.toPrescaled(value) : value;
  if (!(volts >= device.minimum && volts <= device.maximum))
    raiseOutsideRange(status, kUnit, __LINE__,
                      {id, value, device.minimum, device.maximum, scale.scales() ? volts : NAN});
}

void judgeEndInScale(const tChannelGroup& device, int32 id, float64 value,
                     const tCaseInsensitiveBasicString& scaleName, tStatus2& status) {
  tScale scale;
  tStatus2 found;
  findScale(scaleName, scale, found);
  if (!found.isError()) judgeVoltageEnd(device, id, value, scale, status);
}

void scaledDeviceRange(const tChannelGroup& device, const tScale& scale, float64& least,
                       float64& greatest) {
  float64 atMinimum = scale.toScaled(device.minimum), atMaximum = scale.toScaled(device.maximum);
  least = std::min(atMinimum, atMaximum);
  greatest = std::max(atMinimum, atMaximum);
}

void MAPICreateLinScale(const tCaseInsensitiveBasicString& name, float64 slope, float64 yIntercept,
                        int32 preScaledUnits, const tCaseInsensitiveBasicString& scaledUnits,
                        tCaseInsensitiveBasicString& created, tStatus2& status) {
  createScale("MAPICreateLinScale", Ulvix_Val_Scale_Linear, name, preScaledUnits, scaledUnits,
              created, status, [&](tNamedScale& named, tStatus2& status) {
                fillAffine(name, slope, yIntercept, named.scale, status);
              });
}

void MAPICreateMapScale(const tCaseInsensitiveBasicString& name, float64 scaledMin,
                        float64 scaledMax, float64 prescaledMin, float64 prescaledMax,
                        int32 preScaledUnits, const tCaseInsensitiveBasicString& scaledUnits,
                        tCaseInsensitiveBasicString& created, tStatus2& status) {
  createScale("MAPICreateMapScale", Ulvix_Val_Scale_Map, name, preScaledUnits, scaledUnits, created,
              status, [&](tNamedScale& named, tStatus2& status) {
                named.ends = {scaledMin, scaledMax, prescaledMin, prescaledMax};
                fillMap(name, named.ends, named.scale, status);
              });
}

void MAPICreatePolynomialScale(const tCaseInsensitiveBasicString& name,
                               const tVector<float64>& forwardCoeffs,
                               const tVector<float64>& reverseCoeffs, int32 preScaledUnits,
                               const tCaseInsensitiveBasicString& scaledUnits,
                               tCaseInsensitiveBasicString& created, tStatus2& status) {
  createScale("MAPICreatePolynomialScale", Ulvix_Val_Scale_Polynomial, name, preScaledUnits,
              scaledUnits, created, status, [&](tNamedScale& named, tStatus2& status) {
                fillPolynomial(name, forwardCoeffs, reverseCoeffs, named.scale, status);
              });
}

void MAPICreateTableScale(const tCaseInsensitiveBasicString& name,
                          const tVector<float64>& prescaledVals, const tVector<float64>& scaledVals,
                          int32 preScaledUnits, const tCaseInsensitiveBasicString& scaledUnits,
                          tCaseInsensitiveBasicString& created, tStatus2& status) {
  createScale("MAPICreateTableScale", Ulvix_Val_Scale_Table, name, preScaledUnits, scaledUnits,
              created, status, [&](tNamedScale& named, tStatus2& status) {
                fillTable(name, prescaledVals, scaledVals, named.scale, status);
              });
}

namespace {

// The attributes of a scale: their value kinds, and the one type of scale that has each (0: all).
struct tScaleAttribute {
  int32 id;
  tValueKind kind;
  int32 type;
};

constexpr tScaleAttribute scaleAttributes[] = {
    {Ulvix_Attr_ScaleDescr, tValueKind::string, 0},
    {Ulvix_Attr_ScaleScaledUnits, tValueKind::string, 0},
    {Ulvix_Attr_ScalePreScaledUnits, tValueKind::i32, 0},
    {Ulvix_Attr_ScaleType, tValueKind::i32, 0},
    {Ulvix_Attr_ScaleLinSlope, tValueKind::f64, Ulvix_Val_Scale_Linear},
    {Ulvix_Attr_ScaleLinYIntercept, tValueKind::f64, Ulvix_Val_Scale_Linear},
    {Ulvix_Attr_ScaleMapScaledMax, tValueKind::f64, Ulvix_Val_Scale_Map},
    {Ulvix_Attr_ScaleMapScaledMin, tValueKind::f64, Ulvix_Val_Scale_Map},
    {Ulvix_Attr_ScaleMapPreScaledMax, tValueKind::f64, Ulvix_Val_Scale_Map},
    {Ulvix_Attr_ScaleMapPreScaledMin, tValueKind::f64, Ulvix_Val_Scale_Map},
    {Ulvix_Attr_ScalePolyForwardCoeff, tValueKind::f64Vector, Ulvix_Val_Scale_Polynomial},
    {Ulvix_Attr_ScalePolyReverseCoeff, tValueKind::f64Vector, Ulvix_Val_Scale_Polynomial},
    {Ulvix_Attr_ScaleTableScaledVals, tValueKind::f64Vector, Ulvix_Val_Scale_Table},
    {Ulvix_Attr_ScaleTablePreScaledVals, tValueKind::f64Vector, Ulvix_Val_Scale_Table},
};

const tScaleAttribute* findScaleAttribute(int32 id) {
  for (const auto& attribute : scaleAttributes)
    if (attribute.id == id) return &attribute;
  return nullptr;
}

template <class T>
void copyOut(const T& from, void* held, tStatus2& status) {
  T& to = *static_cast<T*>(held);
  to = from;
  if constexpr (!std::is_arithmetic_v<T>)
    if (to.allocationFailed()) status.setCode(kOutOfMemory);
}

void readProperty(const tNamedScale& scale, int32 id, void* held, tStatus2& status) {
  switch (id) {
    case Ulvix_Attr_ScaleDescr:
      return copyOut(scale.description, held, status);
    case Ulvix_Attr_ScaleScaledUnits:
      return copyOut(scale.scaledUnits, held, status);
    case Ulvix_Attr_ScalePreScaledUnits:
      return copyOut(scale.preScaledUnits, held, status);
    case Ulvix_Attr_ScaleType:
      return copyOut(scale.type, held, status);
    case Ulvix_Attr_ScaleLinSlope:
      return copyOut(scale.scale.gain, held, status);
    case Ulvix_Attr_ScaleLinYIntercept:
      return copyOut(scale.scale.offset, held, status);
    case Ulvix_Attr_ScaleMapScaledMax:
      return copyOut(scale.ends.scaledMax, held, status);
    case Ulvix_Attr_ScaleMapScaledMin:
      return copyOut(scale.ends.scaledMin, held, status);
    case Ulvix_Attr_ScaleMapPreScaledMax:
      return copyOut(scale.ends.prescaledMax, held, status);
    case Ulvix_Attr_ScaleMapPreScaledMin:
      return copyOut(scale.ends.prescaledMin, held, status);
    case Ulvix_Attr_ScalePolyForwardCoeff:
    case Ulvix_Attr_ScaleTablePreScaledVals:
      return copyOut(scale.scale.forward, held, status);
    default:  // the reverse coefficients, the scaled values of a table
      return copyOut(scale.scale.reverse, held, status);
  }
}

// A map scale with one end moved, after the checks of its constructor.
void moveMapEnd(tNamedScale& scale, float64 tMapEnds::*end, float64 value, tStatus2& status) {
  tMapEnds ends = scale.ends;
  ends.*end = value;
  tScale line;
  fillMap(scale.name, ends, line, status);
  if (status.isError()) return;
  scale.ends = ends;
  scale.scale = line;
}

// A scale with one of its two columns replaced, after the checks of its constructor.
void replaceColumn(tNamedScale& scale, tVector<float64> tScale::*column,
                   const tVector<float64>& values, tStatus2& status) {
  bool forward = column == &tScale::forward;
  const tVector<float64>& first = forward ? values : scale.scale.forward;
  const tVector<float64>& second = forward ? scale.scale.reverse : values;
  tScale changed;
  if (scale.type == Ulvix_Val_Scale_Table)
    fillTable(scale.name, first, second, changed, status);
  else
    fillPolynomial(scale.name, first, second, changed, status);
  if (!status.isError()) scale.scale = static_cast<tScale&&>(changed);
}

void writeProperty(tNamedScale& scale, int32 id, void* held, tStatus2& status) {
  const float64& number = *static_cast<const float64*>(held);
  const auto& column = *static_cast<const tVector<float64>*>(held);
  switch (id) {
    case Ulvix_Attr_ScaleDescr:
      scale.description = *static_cast<const tCaseInsensitiveBasicString*>(held);
      break;
    case Ulvix_Attr_ScaleScaledUnits:
      scale.scaledUnits = *static_cast<const tCaseInsensitiveBasicString*>(held);
      break;
    case Ulvix_Attr_ScalePreScaledUnits:
      checkAccepted(id, tScope::named, *static_cast<const int32*>(held), status);
      if (status.isError()) return;
      break;
    case Ulvix_Attr_ScaleType:  // what the constructor made
      return raiseForAttribute(status, kNotSupported, kUnit, __LINE__, id, 0);
    case Ulvix_Attr_ScaleLinSlope:
      return fillAffine(scale.name, number, scale.scale.offset, scale.scale, status);
    case Ulvix_Attr_ScaleLinYIntercept:
      return fillAffine(scale.name, scale.scale.gain, number, scale.scale, status);
    case Ulvix_Attr_ScaleMapScaledMax:
      return moveMapEnd(scale, &tMapEnds::scaledMax, number, status);
    case Ulvix_Attr_ScaleMapScaledMin:
      return moveMapEnd(scale, &tMapEnds::scaledMin, number, status);
    case Ulvix_Attr_ScaleMapPreScaledMax:
      return moveMapEnd(scale, &tMapEnds::prescaledMax, number, status);
    case Ulvix_Attr_ScaleMapPreScaledMin:
      return moveMapEnd(scale, &tMapEnds::prescaledMin, number, status);
    case Ulvix_Attr_ScalePolyForwardCoeff:
    case Ulvix_Attr_ScaleTablePreScaledVals:
      replaceColumn(scale, &tScale::forward, column, status);
      break;
    default:  // the reverse coefficients, the scaled values of a table
      replaceColumn(scale, &tScale::reverse, column, status);
      break;
  }
  if (!status.isError() && scale.allocationFailed()) status.setCode(kOutOfMemory);
}

// The numbers that a Set of a property of a typed scale gives: one, or a column.
std::span<const float64> numbersGiven(const tScaleAttribute& attribute, const void* held) {
  if (attribute.kind == tValueKind::f64) return {static_cast<const float64*>(held), 1};
  const auto& column = *static_cast<const tVector<float64>*>(held);
  return {column.data(), column.size()};
}

// The value holder of the attribute's kind; null when the holder is of another kind.
void* heldValue(const tScaleAttribute& attribute, nQOAVL100::iValue& value, tStatus2& status) {
  void* held = value.valueOfKind(attribute.kind);
  if (!held && !status.isError()) status.setCode(kUnexpectedObjectKind);
  return held;
}

// Whether the scale named `name` is of a type that has the attribute; refuses it when it is
// not. `setting` tells whether `held` holds a value given.
bool hasAttribute(const tCaseInsensitiveBasicString& name, const tNamedScale& scale,
                  const tScaleAttribute& attribute, const void* held, bool setting,
                  tStatus2& status) {
  if (!attribute.type || attribute.type == scale.type) return true;
  raiseForScaleProperty(status, kScaleAttributeOfOtherType, kUnit, __LINE__, name, attribute.id,
                        setting ? numbersGiven(attribute, held) : std::span<const float64>());
  return false;
}

}  // namespace

bool isScaleAttribute(int32 attributeID) {
  return findScaleAttribute(attributeID) != nullptr;
}

void getScaleAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                       nQOAVL100::iValue& value, tStatus2& status) {
  const tScaleAttribute* attribute = findScaleAttribute(attributeID);
  void* held = heldValue(*attribute, value, status);
  tNamedScale scale;
  lookUpScale(name, scale, status);
  if (!status.isError() && hasAttribute(name, scale, *attribute, held, false, status))
    readProperty(scale, attributeID, held, status);
}

// A change by name is made to the scale of this process, under the registry lock.
void setScaleAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                       nQOAVL100::iValue& value, tStatus2& status) {
  const tScaleAttribute* attribute = findScaleAttribute(attributeID);
  void* held = heldValue(*attribute, value, status);
  if (status.isError()) return;
  registry().visit(name, status, [&](tNamedScale& scale) {
    if (!hasAttribute(name, scale, *attribute, held, true, status)) return;
    writeProperty(scale, attributeID, held, status);
    if (!status.isError()) scaleChanges.fetch_add(1, std::memory_order_release);
  });
}

uInt64 scaleChangeCount() {
  return scaleChanges.load(std::memory_order_acquire);
}

void takeScaleChanges(tTaskBody& body) {
  uInt64 changes = scaleChangeCount();
  if (body.scaleChangesTaken == changes || body.currentState() >= tTaskState::running) return;
  body.scaleChangesTaken = changes;
  for (tChannel* channel : body.channels)
    if (channel->attributes.namesScale()) return settingsChanged(body);
}

}  // namespace nQOMSAI100
