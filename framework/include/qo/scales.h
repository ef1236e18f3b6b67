// Custom scales: named conversions between the pre-scaled values of a channel (volts on the
// simulated devices) and the values that the caller reads and writes. A scale is checked when it
// is made and kept for the life of the process; names ignore case, and a name is taken once.
// A channel uses the scale it names while its units are Ulvix_Val_FromCustomScale.
#pragma once

#include "qo/names.h"

namespace nQOMSAI100 {

using nQOULVS100::tVector;

// Each constructor writes the name under which the scale is kept into `created`.
// scaled = slope * prescaled + yIntercept.
QO_API void MAPICreateLinScale(const tCaseInsensitiveBasicString& name, float64 slope,
                               float64 yIntercept, int32 preScaledUnits,
                               const tCaseInsensitiveBasicString& scaledUnits,
                               tCaseInsensitiveBasicString& created, tStatus2& status);
// The straight line through (prescaledMin, scaledMin) and (prescaledMax, scaledMax).
QO_API void MAPICreateMapScale(const tCaseInsensitiveBasicString& name, float64 scaledMin,
                               float64 scaledMax, float64 prescaledMin, float64 prescaledMax,
                               int32 preScaledUnits, const tCaseInsensitiveBasicString& scaledUnits,
                               tCaseInsensitiveBasicString& created, tStatus2& status);
// Coefficients lowest power first: the forward ones give the scaled value of a pre-scaled one,
// the reverse ones the pre-scaled value of a scaled one.
QO_API void MAPICreatePolynomialScale(const tCaseInsensitiveBasicString& name,
                                      const tVector<float64>& forwardCoeffs,
                                      const tVector<float64>& reverseCoeffs, int32 preScaledUnits,
                                      const tCaseInsensitiveBasicString& scaledUnits,
                                      tCaseInsensitiveBasicString& created, tStatus2& status);
// Straight lines between the points of two columns of one size, each strictly rising or
// falling, and beyond the ends the lines of the end segments.
QO_API void MAPICreateTableScale(const tCaseInsensitiveBasicString& name,
                                 const tVector<float64>& prescaledVals,
                                 const tVector<float64>& scaledVals, int32 preScaledUnits,
                                 const tCaseInsensitiveBasicString& scaledUnits,
                                 tCaseInsensitiveBasicString& created, tStatus2& status);

// The least-squares polynomial of order `order` that turns the forward polynomial's values back
// into x, over `points` x evenly spaced from minValX to maxValX. Writes order + 1 coefficients,
// lowest power first, into `reverseCoeffs`, and nothing after a refusal.
QO_API void calculateReversePolyCoeff(const float64* forwardCoeffs, uInt32 forwardCount,
                                      float64 maxValX, float64 minValX, int32 points, int32 order,
                                      float64* reverseCoeffs, tStatus2& status);

}  // namespace nQOMSAI100
