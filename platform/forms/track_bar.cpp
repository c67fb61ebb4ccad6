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

}  // namespace

TTrackBar::TTrackBar(TForm& form, const TrackBarLayout& layout)
    : TControl(form, std::make_unique<QWidget>(), layout.name, layout.bounds),
      slider_(std::make_unique<QSlider>(&widget())),
      position_(layout.position) {
  const bool vertical = layout.orientation == trVertical;
  widget().setFocusProxy(slider_.get());
  slider_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  slider_->setInvertedAppearance(vertical);
  slider_->setInvertedControls(vertical);
  slider_->setRange(0, layout.max);
  slider_->setSingleStep(kLineSize);
  slider_->setPageStep(kPageSize);
  slider_->setTickInterval(kFrequency);
  slider_->setTickPosition(layout.tick_marks == tmTopLeft ? QSlider::TicksAbove
                                                          : QSlider::TicksBelow);
  slider_->setValue(position_);

  const int thumb = slider_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider_.get());
  const int start = layout.thumb_start - thumb / 2;
  const int length = layout.thumb_travel + thumb;
  slider_->setGeometry(
      vertical ? QRect((layout.bounds.width - kThickness) / 2, start, kThickness, length)
               : QRect(start, (layout.bounds.height - kThickness) / 2, length, kThickness));

  // Not valueChanged: that is silent when the position stays, and it would follow a set-back made
  // during a drag with the stale value.
  const auto notify = [this] {
    position_ = slider_->sliderPosition();
    Dispatch(OnChange);
  };
  QObject::connect(slider_.get(), &QSlider::actionTriggered, notify);
  QObject::connect(slider_.get(), &QSlider::sliderReleased, notify);
}

TTrackBar::~TTrackBar() = default;

void TTrackBar::SetPosition(int position) {
  position = std::clamp(position, 0, slider_->maximum());
  if (position == position_) return;
  position_ = position;
  slider_->setValue(position);
  if (OnChange) OnChange();
}

}  // namespace forms
