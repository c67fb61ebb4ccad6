#include <boost/multiprecision/cpp_bin_float.hpp>

#include "tests/support/reference.h"

namespace support {
namespace {

using Real = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<80>>;

// The matrix is positive definite, so it needs no pivoting.
Real Determinant(std::vector<std::vector<Real>> matrix) {
  Real determinant = 1;
  for (std::size_t pivot = 0; pivot < matrix.size(); ++pivot) {
    determinant *= matrix[pivot][pivot];
    for (std::size_t row = pivot + 1; row < matrix.size(); ++row) {
      const Real factor = matrix[row][pivot] / matrix[pivot][pivot];
      for (std::size_t column = pivot; column < matrix.size(); ++column) {
        matrix[row][column] -= factor * matrix[pivot][column];
      }
    }
  }
  return determinant;
}

Real Tau(const std::vector<Real>& k, const Real& x, const Real& t) {
  std::vector<Real> scale;  // sqrt(kappa) exp(theta)
  for (const Real& kn : k) {
    Real product = kn;
    for (const Real& km : k) {
      if (km != kn) product *= (kn + km) / abs(kn - km);
    }
    scale.push_back(sqrt(product) * exp(kn * x - 4 * kn * kn * kn * t));
  }
  std::vector matrix(k.size(), std::vector<Real>(k.size()));
  for (std::size_t m = 0; m < k.size(); ++m) {
    for (std::size_t n = 0; n < k.size(); ++n) {
      matrix[m][n] = (m == n ? 1 : 0) + 2 * scale[m] * scale[n] / (k[m] + k[n]);
    }
  }
  return Determinant(matrix);
}

}  // namespace

double ExactPotential(const std::vector<double>& kappas, double x, double t) {
  const std::vector<Real> k(kappas.begin(), kappas.end());
  const Real h = 0x1p-40;
  const Real middle = Tau(k, x, t);
  // The logarithm of this is the second difference of ln tau, and is as near to it less 1 as h^2.
  const Real ratio = Tau(k, x + h, t) * Tau(k, x - h, t) / (middle * middle);
  return static_cast<double>(Real(-2 * (ratio - 1) / (h * h)));
}

}  // namespace support
