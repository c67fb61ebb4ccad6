/*
 * Turns two quantum problems into symmetric tridiagonal matrices and solves them in long double.
 * The spin matrix is exact, the Schroedinger one a finite-difference grid. Both pass their
 * diagonal and the entries beside it to one solver, whose ascending eigenvalues are cut to the
 * number wanted.
 */
#include <Eigen/Eigenvalues>
#include <cmath>
#include <stdexcept>

#include "tests/support/reference.h"

namespace support {
namespace {

using Vector = Eigen::VectorX<long double>;

std::vector<double> Lowest(int count, const Vector& diagonal, const Vector& beside) {
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixX<long double>> solver;
  solver.computeFromTridiagonal(diagonal, beside, Eigen::EigenvaluesOnly);
  if (solver.info() != Eigen::Success) throw std::runtime_error("The eigenvalues did not converge");
  return {solver.eigenvalues().begin(), solver.eigenvalues().begin() + count};
}

}  // namespace

std::vector<double> SpinEigenvalues(int states, double Bx, double Bz) {
  const long double S = (states - 1) / 2.0L;
  Vector diagonal(states), beside(states - 1);
  for (int i = 0; i < states; ++i) {
    // For states = 2, S is 0.5 and m takes -0.5 and 0.5; the one entry beside the diagonal is then
    // -Bx / 2.
    const long double m = i - S;
    diagonal[i] = -m * m - Bz * m;
    if (i + 1 < states) beside[i] = -Bx / 2 * std::sqrt(S * (S + 1) - m * (m + 1));
  }
  return Lowest(states, diagonal, beside);
}

std::vector<double> SchroedingerLevels(const std::function<double(double)>& potential, double core,
                                       double reach, int count) {
  constexpr int kPoints = 1500;
  // Index -1 gives -reach and kPoints gives reach, the walls just outside the matrix.
  const auto x = [&](int i) {
    return core * std::sinh(std::asinh(reach / core) * (2.0 * (i + 1) / (kPoints + 1) - 1));
  };
  const auto cell = [&](int i) { return (x(i + 1) - x(i - 1)) / 2; };
  Vector diagonal(kPoints), beside(kPoints - 1);
  for (int i = 0; i < kPoints; ++i) {
    const double before = x(i) - x(i - 1), after = x(i + 1) - x(i);
    diagonal[i] = (1 / before + 1 / after) / cell(i) + potential(x(i));
    // Sharing the root of both cells keeps the matrix symmetric on uneven spacing.
    if (i + 1 < kPoints) beside[i] = -1 / after / std::sqrt(cell(i) * cell(i + 1));
  }
  return Lowest(count, diagonal, beside);
}

}  // namespace support
