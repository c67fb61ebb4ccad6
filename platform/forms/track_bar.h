#pragma once

#include "platform/forms/application.h"
#include "platform/forms/control.h"

namespace forms {

enum TOrientation { trHorizontal, trVertical };
enum TTickMark { tmTopLeft, tmBottomRight };

struct TrackBarLayout {
  std::string name;
  TRect bounds;
  TOrientation orientation;
  TTickMark tick_marks;
  int max;
  int position;
  // The middle of the thumb starts this far from the top or left edge and travels this far, so
  // that it lines up with a scale printed beside the control.
  int thumb_start;
  int thumb_travel;
};

// A slider from 0, at its top or left end, to a maximum. The arrow keys move it by 1; Page Up,
// Page Down and clicks in its channel by 2.
class TTrackBar : public TControl {
 public:
  TTrackBar(TForm& form, const TrackBarLayout& layout);

  // Runs for everything that the user does to the slider, whether that moved it or not.
  TNotifyEvent OnChange;

  int Position() const { return position_; }

  // Clamps the value to the range. If it differs from the position, moves the thumb, also in the
  // middle of a drag, and runs OnChange before it returns.
  void SetPosition(int position);

 private:
  int position_;
};

}  // namespace forms
