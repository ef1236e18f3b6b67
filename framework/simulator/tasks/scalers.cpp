// A custom scale's conversion of values between the units of a channel and the scale's.
#include "scalers.h"

namespace nQOMSAI100 {
namespace {

// The straight line through the segment of `from` that holds x (or, beyond the ends, the end
// segment), read off in `to`. `from` rises or falls strictly and holds two points or more.
float64 interpolate(const tVector<float64>& from, const tVector<float64>& to, float64 x) {
  bool rising = from[from.size() - 1] > from[0];
  size_t low = 0, high = from.size() - 1;
  while (high - low > 1) {
    size_t middle = low + (high - low) / 2;
    if ((from[middle] <= x) == rising)
      low = middle;
    else
      high = middle;
  }
  float64 t = (x - from[low]) / (from[low + 1] - from[low]);
  return to[low] + t * (to[low + 1] - to[low]);
}

}  // namespace

float64 evaluatePolynomial(const float64* coefficients, size_t count, float64 x) {
  float64 sum = 0;
  for (size_t power = count; power-- > 0;) sum = sum * x + coefficients[power];
  return sum;
}

float64 tScale::toScaled(float64 prescaled) const {
  switch (kind) {
    case tScaleKind::affine:
      return gain * prescaled + offset;
    case tScaleKind::polynomial:
      return evaluatePolynomial(forward.data(), forward.size(), prescaled);
    case tScaleKind::table:
      return interpolate(forward, reverse, prescaled);
    case tScaleKind::none:
      break;
  }
  return prescaled;
}

float64 tScale::toPrescaled(float64 scaled) const {
  switch (kind) {
    case tScaleKind::affine:
      return (scaled - offset) / gain;
    case tScaleKind::polynomial:
      return evaluatePolynomial(reverse.data(), reverse.size(), scaled);
    case tScaleKind::table:
      return interpolate(reverse, forward, scaled);
    case tScaleKind::none:
      break;
  }
  return scaled;
}

}  // namespace nQOMSAI100
