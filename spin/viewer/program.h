// What one spin viewer differs by from the other.
#pragma once

#include <functional>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/track_bar.h"
#include "platform/plot/plot.h"
#include "spin/physics/spin.h"

namespace spin {

struct ViewerState {
  int SpinMult = 0;    // 2S+1
  double FieldB = 0;   // Brendasko's
  double FieldBx = 0;  // Gastorel's
  double FieldBz = 0;
};

// The positions that a spin allows on a slider, both ends included.
struct FieldBand {
  int Low;
  int High;
};

// The field is 0 at one position and changes by 1 every 50 positions.
struct FieldSlider {
  int left;
  forms::TTickMark tick_marks;
  int start_position;
  int zero_position;
  int direction;  // +1 if the field grows downwards
  double ViewerState::*field;
  std::vector<FieldBand> bands;  // by 2S+1
};

struct EnergyScale {
  int ZeroRow;
  int PixPerUnit;
};

struct Program {
  forms::FormLayout window;
  forms::TPoint paint_box;
  std::vector<FieldSlider> sliders;
  int spin_buttons_left;
  int exit_top;
  plot::ScaleLayout scale;
  std::vector<forms::LabelLayout> labels;

  std::vector<EnergyScale> spins;  // by 2S+1; there are as many buttons and level slots
  std::function<Levels(const ViewerState&)> LevelStep;
  std::function<double(double x, const ViewerState&)> SpinPot;
};

}  // namespace spin
