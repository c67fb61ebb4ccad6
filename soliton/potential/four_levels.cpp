#include <algorithm>
#include <functional>

#include "soliton/potential/kappas.h"

namespace soliton {

// V = -2 (ln tau)'', where tau = det(I + K) is a sum of one positive term for each subset of the
// levels: the product of exp(2 theta_n) over its levels, times its principal minor. That minor is
// taken as a product of squared ratios, since the expanded determinant cancels to noise once deep
// levels lie close together.
double FourLevelPotential(double x, double t, std::span<const int, 4> positions) {
  constexpr int kLevels = 4;
  constexpr int kSubsets = 1 << kLevels;  // bit n of a subset's number stands for level n

  const auto Kappa = Kappas(positions);
  if (AnyTooClose(Kappa) || !std::ranges::is_sorted(Kappa, std::greater())) return 0;

  Extended exp_2theta[kLevels];
  Extended ratio[kLevels][kLevels];
  for (int n = 0; n < kLevels; ++n) {
    exp_2theta[n] = arithmetic::Exp(2 * Phase(Kappa[n], x, t));
    for (int m = 0; m < n; ++m) {
      ratio[m][n] = (Kappa[m] - Kappa[n]) / (Kappa[m] + Kappa[n]);
      exp_2theta[m] /= ratio[m][n];
      exp_2theta[n] /= ratio[m][n];
    }
  }

  // Each subset is an earlier one with level n added. Its term grows like exp(rate * x).
  Extended term[kSubsets] = {1};
  Extended rate[kSubsets] = {0};
  Extended tau = 1, tau1 = 0, tau2 = 0;
  for (int n = 0; n < kLevels; ++n) {
    for (int earlier = 0; earlier < 1 << n; ++earlier) {
      const int subset = earlier | 1 << n;
      term[subset] = term[earlier] * exp_2theta[n];
      for (int m = 0; m < n; ++m) {
        if (earlier & 1 << m) term[subset] *= ratio[m][n] * ratio[m][n];
      }
      rate[subset] = rate[earlier] + 2 * Kappa[n];
      tau += term[subset];
      tau1 += term[subset] * rate[subset];
      tau2 += term[subset] * rate[subset] * rate[subset];
    }
  }
  return arithmetic::Stored(-2 * LogCurvature(tau, tau1, tau2));
}

}  // namespace soliton
