/*
 * Turns one case's numbers into its finished picture. PaintPlot works out how much of the image
 * the display will show, then uses a PlotPainter once: its constructor prepares the shifted
 * levels, the frame and the ticks, and Paint draws in layers, later ones covering earlier ones.
 * Column and Row convert plot units to pixels. Lines and curves are clipped to the frame, while
 * the labels and the title lie outside it and are drawn after clipping ends.
 */
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "gallery/plots/painters.h"

namespace gallery {
namespace {

constexpr forms::TColor kLevelColors[kLevelCount] = {forms::clRed, forms::clBlue, forms::clLime,
                                                     forms::clFuchsia, forms::clAqua};
constexpr qreal kLevelWidth = 2.75;
constexpr qreal kReferenceWidth = 1.75;
constexpr qreal kCurveWidth = 5.5;
constexpr qreal kDashLength = 8;  // and that of a gap
constexpr int kCurveSteps = 1200;

constexpr qreal kMajorTickLength = 4;
constexpr qreal kMinorTickLength = 2;
constexpr qreal kLeftLabelGap = 8;
constexpr qreal kBottomLabelGap = 10;
constexpr qreal kTitleRise = 12;  // of its baseline over the frame

// Flat caps keep dashes at their stated length; other caps would add half a pen width at each end.
QPen Pen(forms::TColor color, qreal width) {
  return {QColor::fromRgb(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

struct Tick {
  double value;
  bool major;

  // A tick starts in the middle of the one-pixel frame line, so the extra half makes it stand out
  // by the full 4 or 2 pixels.
  qreal Length() const { return 0.5 + (major ? kMajorTickLength : kMinorTickLength); }
};

// A tick that misses the range by a fraction of a pixel still counts.
std::vector<Tick> Ticks(double low, double high, double major_step) {
  // Minor ticks fall on round values: a major step of 20 has leading digit 2 and is cut into 4
  // parts of 5, while 0.5 is cut into 5 parts of 0.1.
  const double leading_digit = major_step / std::pow(10, std::floor(std::log10(major_step)));
  const int parts = std::lround(leading_digit) == 2 ? 4 : 5;
  const double step = major_step / parts;
  const double slack = (high - low) / 1000;
  std::vector<Tick> ticks;
  // With a range from -99.95 to 5.011 and a step of 5, the slack of 0.105 lets i start at -20, so
  // -100 keeps its tick and label. Multiplying, rather than adding up steps, keeps rounding errors
  // from growing.
  for (int i = std::ceil((low - slack) / step); i * step <= high + slack; ++i) {
    ticks.push_back({i * step, i % parts == 0});
  }
  return ticks;
}

// One decimal is enough for the fractional steps in use, 0.2 and 0.5.
int Decimals(double major_step) { return major_step < 1 ? 1 : 0; }

// Holds references to the case and the typesetter, and paints on the caller's image, so all three
// must outlive it.
class PlotPainter {
 public:
  PlotPainter(QImage& image, const Case& plot, const Typesetter& typesetter)
      : painter_(&image),
        plot_(plot),
        axes_(plot.axes),
        typesetter_(typesetter),
        spectrum_(LevelsOf(plot.system)),
        // Through the middles of the frame's pixels.
        frame_(QPointF(plot.frame.left + 0.5, plot.frame.top + 0.5),
               QPointF(plot.frame.right + 0.5, plot.frame.bottom + 0.5)),
        x_ticks_(Ticks(-axes_.X, axes_.X, axes_.x_step)),
        y_ticks_(Ticks(axes_.y_bottom, axes_.y_top, axes_.y_step)) {
    painter_.setRenderHint(QPainter::Antialiasing);
  }

  void Paint(QPointF visible_end) {
    // QRect counts both corner pixels as inside, so the clip includes the frame's own lines. It
    // trims the curves where they run past the axes' range.
    painter_.setClipRect(QRect(QPoint(plot_.frame.left, plot_.frame.top),
                               QPoint(plot_.frame.right, plot_.frame.bottom)));
    for (int n = 0; n < kLevelCount; ++n) {
      DrawAcross(spectrum_.levels[n], Pen(kLevelColors[n], kLevelWidth));
    }
    // The zero of the unshifted energy, which the shift has moved down.
    DrawAcross(-spectrum_.shift, Pen(forms::clBlack, kReferenceWidth));
    DrawReference();
    DrawPotential();
    DrawAxes();
    painter_.setClipping(false);
    DrawLabels(visible_end);
    DrawTitle();
  }

 private:
  // For a frame from column 50 to 617 and X = 12, x = -12 falls on 50.5, 0 on 334 and 12 on 617.5.
  qreal Column(double x) const { return frame_.center().x() + x / axes_.X * frame_.width() / 2; }

  // Rows grow downwards, so y_top maps to the frame's top and smaller values lie below it.
  qreal Row(double y) const {
    return frame_.top() + (axes_.y_top - y) / (axes_.y_top - axes_.y_bottom) * frame_.height();
  }

  void DrawAcross(double y, const QPen& pen) {
    painter_.setPen(pen);
    painter_.drawLine(QLineF(frame_.left(), Row(y), frame_.right(), Row(y)));
  }

  // Each half is drawn from x = 0 outwards, so that the halves mirror each other.
  void DrawReference() {
    // The curve comes unshifted, so its height limit is raised by the shift and each point lowered
    // by it. With p = 1 the shift is 4.75: the curve is asked for up to 4.852, and its bottom is
    // drawn at -4.75.
    for (const auto& piece : ReferenceCurve(plot_.system, axes_.X, axes_.y_top + spectrum_.shift)) {
      for (const int side : {-1, +1}) {
        QPolygonF line;
        for (const auto [x, y] : piece) {
          const QPointF point(Column(side * x), Row(y - spectrum_.shift));
          // The stroker takes a wrong direction from points that all but coincide.
          if (line.isEmpty() || QLineF(line.last(), point).length() > 0.25) line << point;
        }
        DrawDashed(line);
      }
    }
  }

  // A line that starts level shares its first dash with its mirror image. One that starts from a
  // cusp or a corner has a whole dash there, to mark the point.
  void DrawDashed(const QPolygonF& line) {
    // The line needs at least two points. Its first segment alone decides whether it starts level,
    // meaning that it rises by less than a quarter of its run.
    const QPointF start = line[1] - line[0];
    const bool level = std::abs(start.y()) < std::abs(start.x()) / 4;
    const qreal dash = kDashLength / kReferenceWidth;  // Qt counts in pen widths
    QPen pen = Pen(forms::clBlack, kReferenceWidth);
    pen.setDashPattern({dash, dash});
    // Half a dash leaves 4 pixels on this side, and the mirror image adds the other 4.
    pen.setDashOffset(level ? dash / 2 : 0);
    painter_.setPen(pen);
    painter_.drawPolyline(line);
  }

  void DrawPotential() {
    QPolygonF curve;
    for (int step = 0; step <= kCurveSteps; ++step) {
      // Step 600 of 1200 gives exactly x = 0, so the middle of the well is sampled.
      const double x = axes_.X * (2.0 * step / kCurveSteps - 1);
      curve << QPointF(Column(x), Row(ReflectionlessPotential(spectrum_.levels, x)));
    }
    QPen pen = Pen(forms::clGreen, kCurveWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    // The square caps carry the stroke half its width past -X and X, and the clip trims the
    // surplus.
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawPolyline(curve);
  }

  // Filled as rectangles: Qt's fast path for thin lines would move them by up to half a pixel.
  void DrawThinLine(QPointF from, QPointF to) {
    // Takes only upright or level lines. Normalizing is needed because the right and bottom ticks
    // run backwards, which would give a negative width or height.
    const QPointF half_width = from.x() == to.x() ? QPointF(0.5, 0) : QPointF(0, 0.5);
    painter_.fillRect(QRectF(from - half_width, to + half_width).normalized(), Qt::black);
  }

  void DrawAxes() {
    for (const qreal column : {Column(0), frame_.left(), frame_.right()}) {
      // The extra half pixel at each end fills the frame's corners, which the level lines cover
      // only in part.
      DrawThinLine({column, frame_.top() - 0.5}, {column, frame_.bottom() + 0.5});
    }
    DrawThinLine(frame_.topLeft(), frame_.topRight());
    DrawThinLine(frame_.bottomLeft(), frame_.bottomRight());
    for (const Tick& tick : x_ticks_) {
      const qreal column = Column(tick.value);
      DrawThinLine({column, frame_.top()}, {column, frame_.top() + tick.Length()});
      DrawThinLine({column, frame_.bottom()}, {column, frame_.bottom() - tick.Length()});
    }
    for (const Tick& tick : y_ticks_) {
      const qreal row = Row(tick.value);
      DrawThinLine({frame_.left(), row}, {frame_.left() + tick.Length(), row});
      DrawThinLine({frame_.right(), row}, {frame_.right() - tick.Length(), row});
    }
  }

  void DrawLabels(QPointF visible_end) {
    const qreal digit_height = typesetter_.DigitHeight();
    // Labels move up if the display would cut them off. In the first plot, 13-pixel digits would
    // stand on row 416, but the visible part ends at 415.5, so the baseline becomes 414.
    const qreal baseline = std::floor(
        std::min(frame_.bottom() + kBottomLabelGap + digit_height, visible_end.y() - 0.5));
    for (const Tick& tick : x_ticks_) {
      if (!tick.major) continue;
      const QPainterPath label = typesetter_.Number(tick.value, Decimals(axes_.x_step));
      const QRectF box = label.boundingRect();
      // Centred on the tick, unless that would push the label's right edge out of the visible
      // part.
      const qreal left =
          std::min(Column(tick.value) - box.center().x(), visible_end.x() - 0.5 - box.right());
      DrawText(label, left, baseline);
    }
    for (const Tick& tick : y_ticks_) {
      if (!tick.major) continue;
      const QPainterPath label = typesetter_.Number(tick.value, Decimals(axes_.y_step));
      DrawText(label, frame_.left() - kLeftLabelGap - label.boundingRect().right(),
               std::round(Row(tick.value) + digit_height / 2));
    }
  }

  void DrawTitle() {
    const QPainterPath title = typesetter_.PlotTitle(plot_);
    DrawText(title, Column(0) - title.boundingRect().center().x(), plot_.frame.top - kTitleRise);
  }

  void DrawText(const QPainterPath& text, qreal left, qreal baseline) {
    painter_.fillPath(text.translated(left, baseline), Qt::black);
  }

  QPainter painter_;
  const Case& plot_;
  const Axes& axes_;
  const Typesetter& typesetter_;
  // Computed once, because the potential is evaluated from these levels at 1201 points. The ticks
  // below read axes_, so it must stay declared before them.
  const ShiftedLevels spectrum_;
  const QRectF frame_;
  const std::vector<Tick> x_ticks_;
  const std::vector<Tick> y_ticks_;
};

}  // namespace

QImage PaintPlot(const Case& plot, forms::TRect source, const Typesetter& typesetter) {
  // The border hides the last 4 display pixels, scaled here to the source: 625 columns over 580
  // leave 620.7 visible.
  const auto shown = [](int length, int display) {
    return length * (1 - qreal(kDisplayCut) / display);
  };
  const QPointF visible_end(source.left + shown(source.width, kDisplaySize.width),
                            source.top + shown(source.height, kDisplaySize.height));

  QImage image(plot.size.width, plot.size.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The temporary painter is gone by the end of this statement, so the image is free to be
  // returned.
  PlotPainter(image, plot, typesetter).Paint(visible_end);
  return image;
}

}  // namespace gallery
