// What each of the sixteen plots shows, and where.
#pragma once

#include "gallery/plots/physics.h"
#include "gallery/stored_pictures.h"

namespace gallery {

// The right side of "E_n = ...", or the whole title of a spin: these pieces, one after the other.
struct Title {
  const char* text;
  const char* exponent = "";
  const char* radicand = "";
  const char* ending = "";
};

// The pixel columns and rows of the frame's lines.
struct Frame {
  int left, right, top, bottom;
};

// The plot spans -X to X and y_bottom to y_top. The steps are those of the labelled ticks.
struct Axes {
  double X, x_step;
  double y_bottom, y_top, y_step;
};

struct Case {
  System system;
  Title title;
  forms::TSize size;
  Frame frame;
  Axes axes;
};

extern const Case kCases[kCaseCount];

}  // namespace gallery
