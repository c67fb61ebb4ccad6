#include "platform/forms/track_bar.h"

#include <QSlider>
#include <QStyle>
#include <algorithm>

namespace forms {
namespace {

constexpr int kLineSize = 1;
constexpr int kPageSize = 2;
constexpr int kFrequency = 10;  // positions from one tick mark to the next
constexpr int kThickness = 27;  // of channel, thumb and ticks together

// The slider proper, inside the bounds: as long as its thumb's travel calls for.
TRect SliderBounds(const TrackBarLayout& layout, int thumb_length) {
  const auto [left, top, width, height] = layout.bounds;
  const int start = layout.thumb_start - thumb_length / 2;
  const int length = layout.thumb_travel + thumb_length;
  if (layout.orientation == trVertical) {
    return {left + (width - kThickness) / 2, top + start, kThickness, length};
  }
  return {left + start, top + (height - kThickness) / 2, length, kThickness};
}

}  // namespace

TTrackBar::TTrackBar(TForm& form, const TrackBarLayout& layout)
    : TControl(form, std::make_unique<QSlider>(), layout.name, layout.bounds),
      position_(layout.position) {
  auto& slider = widget<QSlider>();
  const bool vertical = layout.orientation == trVertical;
  slider.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  slider.setInvertedAppearance(vertical);
  slider.setInvertedControls(vertical);
  slider.setRange(0, layout.max);
  slider.setSingleStep(kLineSize);
  slider.setPageStep(kPageSize);
  slider.setTickInterval(kFrequency);
  slider.setTickPosition(layout.tick_marks == tmTopLeft ? QSlider::TicksAbove
                                                        : QSlider::TicksBelow);
  slider.setValue(position_);
  SetBounds(
      SliderBounds(layout, slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider)));

  // Not valueChanged: that is silent when the position stays, and it would follow a set-back made
  // during a drag with the stale value.
  const auto notify = [this, &slider] {
    position_ = slider.sliderPosition();
    Dispatch(OnChange);
  };
  QObject::connect(&slider, &QSlider::actionTriggered, notify);
  QObject::connect(&slider, &QSlider::sliderReleased, notify);
}

void TTrackBar::SetPosition(int position) {
  auto& slider = widget<QSlider>();
  position = std::clamp(position, 0, slider.maximum());
  if (position == position_) return;
  position_ = position;
  slider.setValue(position);
  if (OnChange) OnChange();
}

}  // namespace forms
