// Custom scales: four constructors that hand a named scale to the framework, which checks and
// keeps it, and the reverse polynomial of a forward one, which the framework fits. None works on
// a task, so none takes a task lock, and an error becomes the last error without a task name.
#include "buffers.h"
#include "callframe.h"
#include "qo/names.h"
#include "qo/scales.h"

namespace nQOZKA100 {
namespace {

// The trace attribute that names the values of preScaledUnits.

void convertFiltered(const char* text, tCaseInsensitiveBasicString& wide, tStatus2& status) {
  checkAllocation(wide, status);
  utf8ToWideString(text, wide, status);
  nQOMSAI100::filterWhiteSpaceW(wide, status);
}

// What every constructor does after its trace: converts the name and then the units, lets
// `copyArrays` copy the scale's arrays, makes the text that the framework may write into, which
// is released unread, and lets `create` call the framework.
template <class CopyArrays, class Create>
void createScale(tStatus2& status, const char* name, const char* scaledUnits, CopyArrays copyArrays,
                 Create create) {
  tCaseInsensitiveBasicString wideName(tCaseInsensitiveBasicString::firstBuffer);
  convertFiltered(name, wideName, status);
  tCaseInsensitiveBasicString wideUnits(tCaseInsensitiveBasicString::firstBuffer);
  convertFiltered(scaledUnits, wideUnits, status);
  copyArrays(status);
  tCaseInsensitiveBasicString created(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(created, status);
  create(wideName, wideUnits, created, status);
}

constexpr auto noArrays = [](tStatus2&) {};

// The polynomial and the table scale: two arrays with their counts, and one framework operation.
using tTwoArrayOperation = void (*)(const tCaseInsensitiveBasicString& name,
                                    const tVector<float64>& first, const tVector<float64>& second,
                                    int32 preScaledUnits,
                                    const tCaseInsensitiveBasicString& scaledUnits,
                                    tCaseInsensitiveBasicString& created, tStatus2& status);
struct tTwoArrayScale {
  const char* first;
  const char* firstCount;
  const char* second;
  const char* secondCount;
  tTwoArrayOperation create;
};

constexpr tTwoArrayScale polynomialScale{"forwardCoeffs", "numForwardCoeffsIn", "reverseCoeffs",
                                         "numReverseCoeffsIn",
                                         nQOMSAI100::MAPICreatePolynomialScale};
constexpr tTwoArrayScale tableScale{"prescaledVals", "numPrescaledValsIn", "scaledVals",
                                    "numScaledValsIn", nQOMSAI100::MAPICreateTableScale};

// A NULL array refuses the copy of the first one and leaves the second unread.
int32 createTwoArrayScale(const char* function, const tTwoArrayScale& kind, const char* name,
                          const float64* first, uInt32 firstCount, const float64* second,
                          uInt32 secondCount, int32 preScaledUnits, const char* scaledUnits) {
  tCallFrame call(function, tracedText("name", name),
                  tracedArray(kind.first, first, firstCount, kTraceFloat64Array),
                  traced(kind.firstCount, firstCount, kTraceUInt32),
                  tracedArray(kind.second, second, secondCount, kTraceFloat64Array),
                  traced(kind.secondCount, secondCount, kTraceUInt32),
                  tracedEnum("preScaledUnits", Ulvix_Attr_ScalePreScaledUnits, preScaledUnits),
                  tracedText("scaledUnits", scaledUnits));
  tVector<float64> firstValues, secondValues;
  createScale(
      call.status(), name, scaledUnits,
      [&](tStatus2& status) {
        copyArrayToVector(first, firstCount, firstValues, status);
        copyArrayToVector(second, secondCount, secondValues, status);
      },
      [&](auto& wideName, auto& wideUnits, auto& created, tStatus2& status) {
        kind.create(wideName, firstValues, secondValues, preScaledUnits, wideUnits, created,
                    status);
      });
  return call.finish();
}

void refuseNullArray(tStatus2& status, uInt32 position) {
  tGenericStatusDescription description;
  description.addUnsigned(kReportArgumentPosition, position);
  raiseWithDescription(status, kArrayNull, description);
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixCreateLinScale(const char name[], float64 slope, float64 yIntercept,
                                     int32 preScaledUnits, const char scaledUnits[]) {
  tCallFrame call(__func__, tracedText("name", name), traced("slope", slope, kTraceFloat64),
                  traced("yIntercept", yIntercept, kTraceFloat64),
                  tracedEnum("preScaledUnits", Ulvix_Attr_ScalePreScaledUnits, preScaledUnits),
                  tracedText("scaledUnits", scaledUnits));
  createScale(call.status(), name, scaledUnits, noArrays,
              [&](auto& wideName, auto& wideUnits, auto& created, tStatus2& status) {
                nQOMSAI100::MAPICreateLinScale(wideName, slope, yIntercept, preScaledUnits,
                                               wideUnits, created, status);
              });
  return call.finish();
}

// The framework takes the scaled ends first.
int32 ULVIX_CALL UlvixCreateMapScale(const char name[], float64 prescaledMin, float64 prescaledMax,
                                     float64 scaledMin, float64 scaledMax, int32 preScaledUnits,
                                     const char scaledUnits[]) {
  tCallFrame call(
      __func__, tracedText("name", name), traced("prescaledMin", prescaledMin, kTraceFloat64),
      traced("prescaledMax", prescaledMax, kTraceFloat64),
      traced("scaledMin", scaledMin, kTraceFloat64), traced("scaledMax", scaledMax, kTraceFloat64),
      tracedEnum("preScaledUnits", Ulvix_Attr_ScalePreScaledUnits, preScaledUnits),
      tracedText("scaledUnits", scaledUnits));
  createScale(call.status(), name, scaledUnits, noArrays,
              [&](auto& wideName, auto& wideUnits, auto& created, tStatus2& status) {
                nQOMSAI100::MAPICreateMapScale(wideName, scaledMin, scaledMax, prescaledMin,
                                               prescaledMax, preScaledUnits, wideUnits, created,
                                               status);
              });
  return call.finish();
}

int32 ULVIX_CALL UlvixCreatePolynomialScale(const char name[], const float64 forwardCoeffs[],
                                            uInt32 numForwardCoeffsIn,
                                            const float64 reverseCoeffs[],
                                            uInt32 numReverseCoeffsIn, int32 preScaledUnits,
                                            const char scaledUnits[]) {
  return createTwoArrayScale(__func__, polynomialScale, name, forwardCoeffs, numForwardCoeffsIn,
                             reverseCoeffs, numReverseCoeffsIn, preScaledUnits, scaledUnits);
}

int32 ULVIX_CALL UlvixCreateTableScale(const char name[], const float64 prescaledVals[],
                                       uInt32 numPrescaledValsIn, const float64 scaledVals[],
                                       uInt32 numScaledValsIn, int32 preScaledUnits,
                                       const char scaledUnits[]) {
  return createTwoArrayScale(__func__, tableScale, name, prescaledVals, numPrescaledValsIn,
                             scaledVals, numScaledValsIn, preScaledUnits, scaledUnits);
}

// Only the first NULL array is reported. The coefficients are traced only when the framework
// wrote them: order + 1 of them, which a negative order never reaches.
int32 ULVIX_CALL UlvixCalculateReversePolyCoeff(const float64 forwardCoeffs[],
                                                uInt32 numForwardCoeffsIn, float64 minValX,
                                                float64 maxValX, int32 numPointsToCompute,
                                                int32 reversePolyOrder, float64 reverseCoeffs[]) {
  tCallFrame call(
      __func__, tracedArray("forwardCoeffs", forwardCoeffs, numForwardCoeffsIn, kTraceFloat64Array),
      traced("numForwardCoeffsIn", numForwardCoeffsIn, kTraceUInt32),
      traced("minValX", minValX, kTraceFloat64), traced("maxValX", maxValX, kTraceFloat64),
      traced("numPointsToCompute", numPointsToCompute, kTraceInt32),
      traced("reversePolyOrder", reversePolyOrder, kTraceInt32),
      traced("reverseCoeffs", reverseCoeffs, kTraceFloat64Array));
  if (!forwardCoeffs)
    refuseNullArray(call.status(), 1);
  else if (!reverseCoeffs)
    refuseNullArray(call.status(), 7);
  nQOMSAI100::calculateReversePolyCoeff(forwardCoeffs, numForwardCoeffsIn, maxValX, minValX,
                                        numPointsToCompute, reversePolyOrder, reverseCoeffs,
                                        call.status());
  if (call.failed() || reversePolyOrder < 0)
    return call.finish(traced("reverseCoeffs", reverseCoeffs, kTraceFloat64Array));
  return call.finish(tracedArrayOutput("reverseCoeffs", reverseCoeffs,
                                       static_cast<uInt32>(reversePolyOrder) + 1,
                                       kTraceFloat64Array));
}
