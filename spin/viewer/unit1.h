#pragma once

#include <deque>

#include "platform/forms/buttons.h"
#include "platform/forms/pictures.h"
#include "spin/viewer/program.h"

namespace spin {

// The window of a spin viewer: a radio button for each spin, a slider for each field, and the plot.
class TForm1 : public forms::TForm {
 public:
  explicit TForm1(Program program);

  const ViewerState& State() const { return state_; }

 private:
  void Button1Click();
  void PaintBox1Paint();
  void TrackBarChange(int index);
  void RadioButtonClick(int SpinMult);
  void DrawSpinPot();

  void SetStartState();
  void Accept(int index);

  const Program program_;
  ViewerState state_;
  bool started_ = false;

  forms::TCanvas Canvas;
  forms::TPaintBox PaintBox1;
  forms::TButton Button2;
  std::deque<forms::TTrackBar> TrackBar;
  std::deque<forms::TRadioButton> RadioButton;
  std::deque<forms::TLabel> labels_;
};

}  // namespace spin
