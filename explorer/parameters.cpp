#include "explorer/parameters.h"

namespace explorer {
namespace {

// Judges the value as it would be stored: a sum just short of a limit can round onto it, and the
// potential divides by the differences of the kappas.
void MoveWithin(Single& kappa, Extended step, Single low, Single high) {
  const Single moved = kappa + step;
  if (low < moved && moved < high) kappa = moved;
}

}  // namespace

void Parameters::MoveK2(int direction) { MoveWithin(k2, direction * stepSize, k1, k3); }

void Parameters::MoveK3(int direction) { MoveWithin(k3, direction * stepSize, k2, kLargestKappa); }

bool Parameters::DoubleStep() {
  if (stepSize >= 0.3f) return false;
  stepSize = 2 * stepSize;
  return true;
}

bool Parameters::HalveStep() {
  if (stepSize <= 0.002f) return false;
  stepSize = stepSize / 2;
  return true;
}

}  // namespace explorer
