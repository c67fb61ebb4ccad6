#include "gallery/plots/physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gallery {
namespace {

using std::numbers::pi;

constexpr int kCurveSteps = 2000;

template <typename Energy>
Levels LowestLevels(Energy energy) {
  Levels levels;
  for (int n = 0; n < kLevelCount; ++n) levels[n] = energy(n);
  return levels;
}

Levels Energies(const PowerLaw& spectrum) {
  return LowestLevels([&](double n) { return std::pow(n + 0.5, spectrum.p); });
}

Levels Energies(const SmoothSpectrum& spectrum) { return LowestLevels(spectrum.energy); }

Levels Energies(const SquareWell&) {
  return LowestLevels([](double n) { return (n + 1) * (n + 1); });
}

// The states that are even under m -> -m give a cubic, the odd ones a quadratic.
Levels Energies(const SpinTwo& spin) {
  const double B2 = spin.B * spin.B;
  const double Q = 12 * B2 + 13;
  const double phi = std::acos((72 * B2 - 35) / std::pow(Q, 1.5)) / 3;
  const auto even = [&](int k) {
    return (2 * std::sqrt(Q) * std::cos(phi + 2 * pi * k / 3) - 5) / 3;
  };
  const double odd = std::sqrt(B2 + 2.25);
  return {even(1), -2.5 - odd, even(-1), -2.5 + odd, even(0)};
}

// Traced by height. The heights crowd towards 0, where the flattest well rises like x^6.
template <typename Spectrum>
std::vector<Polyline> Trace(const Spectrum& spectrum, double, double y_end) {
  Polyline curve;
  for (int step = 0; step <= kCurveSteps; ++step) {
    const double E = y_end * std::pow(double(step) / kCurveSteps, 6);
    curve.push_back({HalfWidth(spectrum, E), E});
  }
  return {curve};
}

std::vector<Polyline> Trace(const SquareWell&, double, double y_end) {
  return {{{0, 0}, {pi / 2, 0}}, {{pi / 2, 0}, {pi / 2, y_end}}};
}

std::vector<Polyline> Trace(const SpinTwo& spin, double x_end, double y_end) {
  Polyline curve;
  for (int step = 0; step <= kCurveSteps; ++step) {
    const double x = x_end * step / kCurveSteps;
    curve.push_back({x, std::pow(spin.B * std::sinh(x) / 2, 2) - 2.5 * spin.B * std::cosh(x)});
    if (curve.back().y >= y_end) break;
  }
  return {curve};
}

}  // namespace

ShiftedLevels LevelsOf(const System& system) {
  Levels levels = std::visit([](const auto& kind) { return Energies(kind); }, system);
  const double shift = levels.back() + (std::holds_alternative<SpinTwo>(system) ? 1 : 0.25);
  for (double& level : levels) level -= shift;
  return {shift, levels};
}

// V = -2 (ln W)'', with W the Wronskian of cosh(kappa_1 x), sinh(kappa_2 x), cosh(kappa_3 x) ...
// Written out in exponentials, W is a sum of one positive term for each way to give the kappas
// signs, and (ln W)'' is the variance of the terms' rates of growth. Nothing in that cancels,
// however close the levels or large the kappas.
double ReflectionlessPotential(const Levels& levels, double x) {
  constexpr int kPatterns = 1 << kLevelCount;
  std::array<double, kPatterns> rate{}, log_term{};
  for (int pattern = 0; pattern < kPatterns; ++pattern) {
    Levels signed_kappa;
    for (int n = 0; n < kLevelCount; ++n) {
      signed_kappa[n] = (pattern & 1 << n ? -1 : 1) * std::sqrt(-levels[n]);
      rate[pattern] += signed_kappa[n];
      for (int m = 0; m < n; ++m) {
        log_term[pattern] += std::log(std::abs(signed_kappa[m] - signed_kappa[n]));
      }
    }
    log_term[pattern] += rate[pattern] * x;
  }

  const double largest = std::ranges::max(log_term);
  const auto average = [&](auto of_rate) {
    double sum = 0, weights = 0;
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
      const double weight = std::exp(log_term[pattern] - largest);
      sum += weight * of_rate(rate[pattern]);
      weights += weight;
    }
    return sum / weights;
  };
  const double mean = average([](double r) { return r; });
  return -2 * average([mean](double r) { return (r - mean) * (r - mean); });
}

// The well is a |x|^nu with a = (2 I / pi)^nu, where I is the integral of sqrt(1 - u^nu) over 0..1.
double HalfWidth(const PowerLaw& spectrum, double E) {
  const double nu = 2 * spectrum.p / (2 - spectrum.p);
  const double I = std::tgamma(1 + 1 / nu) * std::tgamma(1.5) / std::tgamma(1.5 + 1 / nu);
  return std::pow(E, 1 / nu) * pi / (2 * I);
}

// The integral of density(e) / sqrt(E - e) over 0..E. With e = E - u^2 its integrand is smooth,
// and Simpson's rule is good to about 1e-9.
double HalfWidth(const SmoothSpectrum& spectrum, double E) {
  constexpr int kIntervals = 256;
  const double h = std::sqrt(E) / kIntervals;
  double sum = 0;
  for (int i = 0; i <= kIntervals; ++i) {
    const int weight = i == 0 || i == kIntervals ? 1 : 2 + 2 * (i % 2);
    sum += weight * 2 * spectrum.density(std::max(0.0, E - (i * h) * (i * h)));
  }
  return sum * h / 3;
}

std::vector<Polyline> ReferenceCurve(const System& system, double x_end, double y_end) {
  return std::visit([&](const auto& kind) { return Trace(kind, x_end, y_end); }, system);
}

}  // namespace gallery
