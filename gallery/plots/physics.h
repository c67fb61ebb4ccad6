// The physics of the stored plots, for a particle with the Hamiltonian p^2 + U(x).
//
// Each plot takes five levels of some system, shifts them below 0, and compares the reflectionless
// potential that has those levels with the system's own potential: its reference.
#pragma once

#include <array>
#include <variant>
#include <vector>

namespace gallery {

inline constexpr int kLevelCount = 5;
using Levels = std::array<double, kLevelCount>;  // ascending

// E_n = (n + 1/2)^p, for 0 < p < 2.
struct PowerLaw {
  double p;
};

// E_n = energy(n). The density is dn/dE, and must be smooth from E = 0 up.
struct SmoothSpectrum {
  double (*energy)(double n);
  double (*density)(double E);
};

// E_n = (n + 1)^2: the infinite square well of width pi.
struct SquareWell {};

// The levels of -Sz^2 - B Sx for S = 2.
struct SpinTwo {
  double B;
};

using System = std::variant<PowerLaw, SmoothSpectrum, SquareWell, SpinTwo>;

struct ShiftedLevels {
  double shift;  // C, which puts the top level at -1 for a spin and at -1/4 otherwise
  Levels levels;
};

ShiftedLevels LevelsOf(const System& system);

// The even reflectionless potential whose bound states are these negative, distinct levels.
double ReflectionlessPotential(const Levels& levels, double x);

// The half-width, at the height E, of the even well whose semiclassical levels are the spectrum.
double HalfWidth(const PowerLaw& spectrum, double E);
double HalfWidth(const SmoothSpectrum& spectrum, double E);

struct CurvePoint {
  double x;
  double y;
};

using Polyline = std::vector<CurvePoint>;

// The right half of the reference potential, not shifted, from x = 0 outwards up to x_end or the
// height y_end at least. It is one piece, except for the square well's bottom and wall.
std::vector<Polyline> ReferenceCurve(const System& system, double x_end, double y_end);

}  // namespace gallery
