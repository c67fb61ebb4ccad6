#include "platform/forms/canvas.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "platform/forms/qt_conversions.h"

namespace forms {
namespace {

constexpr qreal kDashLength = 18;
constexpr qreal kDashGap = 6;

// The cost of filling a path grows faster than its length: a curve in pieces of this many points
// takes well under half the time of the whole.
constexpr qsizetype kLongestPath = 16;

// The part of a line that lies inside a rectangle. QPainter is only reliable within +-32768, and
// the rows of a curve reach millions.
std::optional<QLineF> Clipped(const QLineF& line, const QRectF& bounds) {
  if (bounds.contains(line.p1()) && bounds.contains(line.p2())) return line;
  qreal enter = 0;
  qreal leave = 1;
  const auto narrow = [&](qreal start, qreal run, qreal low, qreal high) {
    if (run == 0) return start >= low && start <= high;
    const qreal at_low = (low - start) / run;
    const qreal at_high = (high - start) / run;
    enter = std::max(enter, std::min(at_low, at_high));
    leave = std::min(leave, std::max(at_low, at_high));
    return enter <= leave;
  };
  if (!narrow(line.x1(), line.dx(), bounds.left(), bounds.right())) return std::nullopt;
  if (!narrow(line.y1(), line.dy(), bounds.top(), bounds.bottom())) return std::nullopt;
  return QLineF(line.pointAt(enter), line.pointAt(leave));
}

bool AreParallel(const QLineF& a, const QLineF& b) { return a.dx() * b.dy() == a.dy() * b.dx(); }

bool IsSharpTurn(const QLineF& a, const QLineF& b) {
  return a.dx() * b.dx() + a.dy() * b.dy() <= 0;
}

QPen ToQt(const TPen& pen) {
  QPen result(forms::ToQt(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
  if (pen.Width <= 1) {
    result.setCapStyle(Qt::SquareCap);
    // The square caps make every dash one pixel longer.
    if (pen.Style == psDash) result.setDashPattern({kDashLength - 1, kDashGap + 1});
  }
  return result;
}

}  // namespace

// The bitmap and the widget that shows it. Connected lines of one pen are collected and stroked
// together, because one by one their soft edges would pile up into ragged ones.
class TCanvas::Surface : public QWidget {
 public:
  Surface(QWidget& owner, TSize size)
      : QWidget(&owner),
        bitmap_(forms::ToQt(size) * owner.devicePixelRatio(), QImage::Format_RGB32) {
    setGeometry(0, 0, size.width, size.height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    lower();
    bitmap_.setDevicePixelRatio(owner.devicePixelRatio());
    bitmap_.fill(Blank());
  }

  QColor Blank() const { return parentWidget()->palette().color(QPalette::Window); }

  void Fill(const QRect& area, const QColor& color) {
    StrokePath();
    QPainter(&bitmap_).fillRect(area, color);
    update();
  }

  void AddLine(TPoint from, TPoint to, const TPen& pen) {
    const int margin = pen.Width + 1;  // keeps the ends of a cut line out of sight
    const auto line = Clipped(QLineF(from.x, from.y, to.x, to.y),
                              rect().adjusted(-margin, -margin, margin, margin));
    if (!line) return;
    if (!ContinuesPath(*line, pen)) {
      StrokePath();
      path_pen_ = pen;
      path_ << line->p1();
      update();
    } else if (AreParallel(LastLine(), *line)) {
      path_.removeLast();
    }
    path_ << line->p2();
  }

 private:
  QLineF LastLine() const { return {path_[path_.size() - 2], path_.last()}; }

  // A sharp turn starts a new path, whose round end makes the corner.
  bool ContinuesPath(const QLineF& line, const TPen& pen) const {
    return !path_.isEmpty() && path_.size() < kLongestPath && pen == path_pen_ &&
           path_.last() == line.p1() && !IsSharpTurn(LastLine(), line);
  }

  void StrokePath() {
    if (path_.isEmpty()) return;
    QPainter painter(&bitmap_);
    painter.setRenderHint(QPainter::Antialiasing);
    // An odd width is centred on the pixel and an even one on its corner, so that level and
    // upright lines have sharp edges.
    if (path_pen_.Width % 2 != 0) painter.translate(0.5, 0.5);
    painter.setPen(ToQt(path_pen_));
    painter.drawPolyline(path_);
    path_.clear();
  }

  void paintEvent(QPaintEvent*) override {
    StrokePath();
    QPainter(this).drawImage(0, 0, bitmap_);
  }

  QImage bitmap_;
  QPolygonF path_;
  TPen path_pen_;
};

TCanvas::TCanvas(QWidget& owner, TSize size) : surface_(std::make_unique<Surface>(owner, size)) {}

TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  surface_->Fill(QRect(left, top, right - left, bottom - top), ToQt(Brush.Color));
  const TPoint corners[] = {
      {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  for (int side = 0; side < 4; ++side)
    surface_->AddLine(corners[side], corners[(side + 1) % 4], Pen);
}

void TCanvas::Erase(TRect area) { surface_->Fill(ToQt(area), surface_->Blank()); }

void TCanvas::MoveTo(int x, int y) { position_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  surface_->AddLine(position_, {x, y}, Pen);
  position_ = {x, y};
}

}  // namespace forms
