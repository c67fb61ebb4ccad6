// The physics by other roads than the programs take.
#pragma once

#include <functional>
#include <vector>

namespace support {

// -2 (ln det(I + K))'' for these decay constants: a determinant by elimination and a difference
// quotient, in 80 digits.
double ExactPotential(const std::vector<double>& kappas, double x, double t);

// The eigenvalues of the matrix of -Sz^2 - Bx Sx - Bz Sz, ascending. `states` is 2S+1.
std::vector<double> SpinEigenvalues(int states, double Bx, double Bz);

// The lowest eigenvalues of p^2 + potential(x) by finite differences, for -reach < x < reach. The
// grid is finest within `core` of x = 0.
std::vector<double> SchroedingerLevels(const std::function<double(double)>& potential, double core,
                                       double reach, int count);

}  // namespace support
