/*
 * Evaluates the two-level potential in closed form, from the phases of both levels and one weight
 * A that depends on their kappas alone.
 */
#include "soliton/potential/kappas.h"

namespace soliton {

double TwoLevelPotential(double x, double t, std::span<const int, 2> positions) {
  using arithmetic::Cosh;

  const auto Kappa = Kappas(positions);
  if (AnyTooClose(Kappa)) return 0;
  const auto [k1, k2] = Kappa;

  const Extended phi1 = AsDouble(Phase(k1, x, t));
  const Extended phi2 = AsDouble(Phase(k2, x, t));
  const Extended A = AsDouble((k1 + k2) / (k1 - k2));
  const Extended F = AsDouble(Cosh(phi2 + phi1) + Cosh(phi2 - phi1) * A);
  if (F == 0) return 0;  // right on a pole of levels that are out of order

  const Extended sinh1 = arithmetic::Sinh(phi1);
  const Extended cosh2 = Cosh(phi2);
  const Extended numerator = sinh1 * (k2 * k2) * sinh1 + cosh2 * (k1 * k1) * cosh2;
  // Positions 200 and 50 give kappas 2 and 1, so A = 3. At x = t = 0, F = 4 and the numerator is
  // 4, hence V = 4 * -24 / 16 = -6.
  return arithmetic::Stored(numerator * (-8 * A) / F / F);
}

}  // namespace soliton
