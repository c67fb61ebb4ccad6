#include "soliton/potential/kappas.h"

namespace soliton {

// -V = 2 (ln F)'', where F is a sum of four hyperbolic cosines of the phases.
double ThreeLevelDepth(double x, double t, std::span<const int, 3> positions) {
  using arithmetic::Cosh;
  using arithmetic::Sinh;

  const auto Kappa = Kappas(positions);
  if (AnyTooClose(Kappa)) return 0;
  const auto [k1, k2, k3] = Kappa;

  const Extended phi1 = AsDouble(Phase(k1, x, t));
  const Extended phi2 = AsDouble(Phase(k2, x, t));
  const Extended phi3 = AsDouble(Phase(k3, x, t));

  // The weight of the term in which that level's phase has the minus sign.
  const Extended A3 = AsDouble(std::abs((k1 + k3) / (k1 - k3) * (k2 + k3) / (k2 - k3)));
  const Extended A2 = AsDouble(std::abs((k1 + k2) / (k1 - k2) * (k2 + k3) / (k2 - k3)));
  const Extended A1 = AsDouble(std::abs((k1 + k2) / (k1 - k2) * (k1 + k3) / (k1 - k3)));

  const Extended F = Cosh(phi3 + phi2 + phi1) + Cosh(phi2 + phi1 - phi3) * A3 +
                     Cosh(phi3 + phi1 - phi2) * A2 + Cosh(phi3 + phi2 - phi1) * A1;

  struct Term {
    int sign2, sign3;
    Extended weight;
  };
  const Term terms[] = {{+1, +1, 1}, {-1, +1, A2}, {+1, -1, A3}, {-1, -1, A1}};
  Extended F1 = 0, F2 = 0;
  for (const auto& [c2, c3, weight] : terms) {
    const Extended a =
        Lag(k1, t) + c2 * Lag(k2, t) + c3 * Lag(k3, t) - k1 * x - c2 * (k2 * x) - c3 * (k3 * x);
    const Extended m = -k1 - c2 * k2 - c3 * k3;
    F1 += Sinh(a) * (m * weight);
    F2 += Cosh(a) * (m * weight * m);
  }
  return arithmetic::Stored(2 * LogCurvature(AsDouble(F), AsDouble(F1), AsDouble(F2)));
}

}  // namespace soliton
