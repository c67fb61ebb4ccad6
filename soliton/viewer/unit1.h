#pragma once

#include <deque>
#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/pictures.h"
#include "platform/forms/track_bar.h"
#include "soliton/viewer/program.h"

namespace soliton {

// The window of a soliton viewer: a slider for each level and one for the time, and the plot.
//
// After every notification each level slider shows its level, neighbouring levels are at least 8
// positions apart, and the shallowest is at 25 or deeper.
class TForm1 : public forms::TForm {
 public:
  explicit TForm1(Program program);

  const ViewerState& State() const { return state_; }

 private:
  void Button2Click();
  void FormActivate();
  void PaintBox1Paint();
  void TrackBarChange(int level);
  void TrackBar6Change();
  void DrawSolPot();

  void AddSurface();
  void AddLabels();
  void SetStartState();
  bool HasRoom(int level) const;
  int PositionOf(const Limit& limit) const;
  void Accept(int level);

  const Program program_;
  ViewerState state_;
  bool started_ = false;

  std::optional<forms::TImage> Image1;
  std::optional<forms::TPaintBox> PaintBox1;
  std::optional<forms::TCanvas> Canvas;   // the window's own
  std::deque<forms::TTrackBar> TrackBar;  // by level
  forms::TTrackBar TrackBar6;
  forms::TButton Button2;
  std::deque<forms::TLabel> labels_;
};

}  // namespace soliton
