// The reverse polynomial of a polynomial scale: x as a polynomial in y = f(x), fitted by least
// squares over points sampled evenly in x.
//
// The y are first mapped onto [-1, 1] (t = (y - centre) / half), which keeps the columns of the
// powers of t of comparable size. The system V c = x, with V[k][j] = t_k^j, is then solved by
// Householder QR, which works on V itself: forming the normal equations VᵀV c = Vᵀx would square
// the condition number and lose half the digits. Last, the coefficients in t are composed back
// into powers of y.
#include <cmath>
#include <cstdint>

#include "qo/codes.h"
#include "qo/seam.h"
#include "scales.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "scales";

struct tFit {
  size_t rows = 0, columns = 0;
  tVector<float64> matrix;  // column-major, rows × columns; R above the diagonal after QR
  tVector<float64> x;       // the right-hand side; Qᵀx after QR
  tVector<float64> diagonal;
  float64 centre = 0, half = 1;
};

void refuseValue(tStatus2& status, int32 code, uInt32 line, float64 value) {
  raiseForAttribute(status, code, kUnit, line, 0, value);
}

void checkRequest(const float64* forward, uInt32 forwardCount, float64 maxX, float64 minX,
                  int32 points, int32 order, const float64* reverse, tStatus2& status) {
  if (!forward || !reverse) return refuseValue(status, kValueNotAccepted, __LINE__, 0);
  if (order < 0) return refuseValue(status, kFitOrderNegative, __LINE__, order);
  if (int64{points} < int64{order} + 1)
    return refuseValue(status, kFitTooFewPoints, __LINE__, points);
  for (float64 limit : {minX, maxX})
    if (!std::isfinite(limit)) return refuseValue(status, kScaleValueNotFinite, __LINE__, limit);
  for (uInt32 at = 0; at < forwardCount; ++at)
    if (!std::isfinite(forward[at]))
      return refuseValue(status, kScaleValueNotFinite, __LINE__, forward[at]);
}

// The matrix and the right-hand side, with their sizes tested before anything is multiplied,
// so that no size wraps.
bool allocate(tFit& fit, uInt32 points, uInt32 order) {
  fit.rows = points;
  fit.columns = size_t{order} + 1;
  if (uInt64{points} * (uInt64{order} + 1) > SIZE_MAX / sizeof(float64)) return false;
  return fit.matrix.resize(fit.rows * fit.columns) && fit.x.resize(fit.rows) &&
         fit.diagonal.resize(fit.columns);
}

// The sampled points: x evenly from minX to maxX, and the powers of t in the columns. The first
// column holds the y until the powers replace them.
void sample(tFit& fit, const float64* forward, uInt32 forwardCount, float64 minX, float64 maxX,
            tStatus2& status) {
  float64* y = fit.matrix.data();
  float64 low = INFINITY, high = -INFINITY;
  for (size_t k = 0; k < fit.rows; ++k) {
    float64 share = fit.rows > 1 ? static_cast<float64>(k) / static_cast<float64>(fit.rows - 1) : 0;
    fit.x[k] = minX + (maxX - minX) * share;
    y[k] = evaluatePolynomial(forward, forwardCount, fit.x[k]);
    if (!std::isfinite(y[k])) return refuseValue(status, kScaleValueNotFinite, __LINE__, y[k]);
    low = std::fmin(low, y[k]);
    high = std::fmax(high, y[k]);
  }
  fit.centre = low / 2 + high / 2;
  fit.half = high / 2 - low / 2;
  if (fit.half == 0) fit.half = 1;  // a constant: t is 0 everywhere, and only order 0 fits
  for (size_t k = 0; k < fit.rows; ++k) {
    float64 t = (y[k] - fit.centre) / fit.half, power = 1;
    for (size_t j = 0; j < fit.columns; ++j, power *= t) fit.matrix[j * fit.rows + k] = power;
  }
}

float64 squaredNorm(const float64* values, size_t count) {
  float64 sum = 0;
  for (size_t k = 0; k < count; ++k) sum += values[k] * values[k];
  return sum;
}

// Householder QR in place; each reflection is applied to x as it is made. False when a column
// is, to rounding, a combination of those before it. The entries stay within sqrt(rows), so no
// square overflows.
bool factorise(tFit& fit) {
  size_t m = fit.rows, n = fit.columns;
  float64 largest = 0;
  for (size_t j = 0; j < n; ++j) {
    float64* column = fit.matrix.data() + j * m;
    float64 norm = std::sqrt(squaredNorm(column + j, m - j));
    largest = std::fmax(largest, norm);
    if (!(norm > static_cast<float64>(m) * 2.220446049250313e-16 * largest)) return false;
    float64 alpha = column[j] > 0 ? -norm : norm;
    column[j] -= alpha;  // column[j..m) is now the reflection's vector v
    float64 vv = squaredNorm(column + j, m - j);
    auto reflect = [&](float64* target) {
      float64 dot = 0;
      for (size_t k = j; k < m; ++k) dot += column[k] * target[k];
      float64 factor = 2 * dot / vv;
      for (size_t k = j; k < m; ++k) target[k] -= factor * column[k];
    };
    for (size_t c = j + 1; c < n; ++c) reflect(fit.matrix.data() + c * m);
    reflect(fit.x.data());
    fit.diagonal[j] = alpha;
  }
  return true;
}

// R c = Qᵀx, solved in the first entries of x; then p(t) = Σ c_j t^j with
// t = (y - centre) / half, rewritten as Σ b_i y^i in Horner's order:
// b ← b · (y / half - centre / half) + c_j.
void solveAndCompose(tFit& fit, float64* reverse) {
  size_t m = fit.rows, n = fit.columns;
  float64* c = fit.x.data();
  for (size_t j = n; j-- > 0;) {
    for (size_t i = j + 1; i < n; ++i) c[j] -= fit.matrix[i * m + j] * c[i];
    c[j] /= fit.diagonal[j];
  }
  float64 slope = 1 / fit.half, shift = -fit.centre / fit.half;
  for (size_t i = 0; i < n; ++i) reverse[i] = 0;
  for (size_t j = n; j-- > 0;) {
    for (size_t i = n - j; i-- > 1;) reverse[i] = reverse[i] * shift + reverse[i - 1] * slope;
    reverse[0] = reverse[0] * shift + c[j];
  }
}

}  // namespace

void calculateReversePolyCoeff(const float64* forwardCoeffs, uInt32 forwardCount, float64 maxValX,
                               float64 minValX, int32 points, int32 order, float64* reverseCoeffs,
                               tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("calculateReversePolyCoeff", "", status))
    return;
  checkRequest(forwardCoeffs, forwardCount, maxValX, minValX, points, order, reverseCoeffs, status);
  if (status.isError()) return;
  tFit fit;
  if (!allocate(fit, static_cast<uInt32>(points), static_cast<uInt32>(order)))
    return status.setCode(kOutOfMemory);
  sample(fit, forwardCoeffs, forwardCount, minValX, maxValX, status);
  if (status.isError()) return;
  if (!factorise(fit))
    return refuseValue(status, kFitRankDeficient, __LINE__, static_cast<float64>(order));
  tVector<float64> fitted;
  if (!fitted.resize(fit.columns)) return status.setCode(kOutOfMemory);
  solveAndCompose(fit, fitted.data());
  for (float64 coefficient : fitted)
    if (!std::isfinite(coefficient))
      return refuseValue(status, kScaleValueNotFinite, __LINE__, coefficient);
  for (size_t i = 0; i < fitted.size(); ++i) reverseCoeffs[i] = fitted[i];
}

}  // namespace nQOMSAI100
