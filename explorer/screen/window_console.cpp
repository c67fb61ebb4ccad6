#include "explorer/screen/window_console.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <utility>

namespace explorer {
namespace {

// Modifiers and locks are no keys of their own.
std::optional<Key> Translate(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return std::nullopt;
    case Qt::Key_Escape:
      return Key{kEscape};
    case Qt::Key_F1:
      return Key{.scan_code = ScanCode::kF1};
    case Qt::Key_Up:
      return Key{.scan_code = ScanCode::kUp};
    case Qt::Key_Down:
      return Key{.scan_code = ScanCode::kDown};
    case Qt::Key_Left:
      return Key{.scan_code = ScanCode::kLeft};
    case Qt::Key_Right:
      return Key{.scan_code = ScanCode::kRight};
  }
  if (event.text().isEmpty() || event.key() == Qt::Key_Delete) {
    return Key{.scan_code = ScanCode::kOther};
  }
  const char character = event.text().front().toLatin1();
  return Key{character != '\0' ? character : '?'};
}

class Window : public QWidget {
 public:
  explicit Window(const Screen& screen) : screen_(screen) { setCursor(Qt::BlankCursor); }

  std::deque<Key> keys;
  bool closed = false;
  bool stale = true;  // the screen may have changed since it was last painted

 private:
  void keyPressEvent(QKeyEvent* event) override {
    if (const auto key = Translate(*event)) keys.push_back(*key);
  }

  void closeEvent(QCloseEvent*) override { closed = true; }

  // Works in device pixels, so that a scaled desktop cannot make the magnification fractional.
  void paintEvent(QPaintEvent*) override {
    QImage indexed(screen_.Pixels().data(), Screen::kWidth, Screen::kHeight,
                   QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (Colour colour = 0; colour < Screen::kColours; ++colour) {
      palette << QColor::fromRgb(screen_.Rgb(colour)).rgb();
    }
    indexed.setColorTable(palette);

    const QSize device = size() * devicePixelRatio();
    const int zoom =
        std::max(1, std::min(device.width() / Screen::kWidth, device.height() / Screen::kHeight));
    const QSize picture = indexed.size() * zoom;
    const QSize margin = (device - picture) / 2;

    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    painter.drawImage(QRect(QPoint(margin.width(), margin.height()), picture),
                      indexed.convertToFormat(QImage::Format_RGB32));
  }

  const Screen& screen_;
};

class WindowConsole : public Console {
 public:
  explicit WindowConsole(const char* title) : title_(title), name_(QByteArray(title).toLower()) {}

  void SetGraphicsMode() override {
    if (window_) return;
    arguments_[0] = name_.data();
    application_ = std::make_unique<QApplication>(argument_count_, arguments_);
    window_ = std::make_unique<Window>(screen);
    window_->setWindowTitle(title_);
    window_->resize(Screen::kWidth, Screen::kHeight);
    window_->showFullScreen();
  }

  std::optional<Key> PollKey() override {
    if (window_->keys.empty()) return window_->closed ? std::optional(Key{kEscape}) : std::nullopt;
    const Key key = window_->keys.front();
    window_->keys.pop_front();
    window_->stale = true;
    return key;
  }

 private:
  void Idle() override {
    if (std::exchange(window_->stale, false)) window_->update();
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  const char* title_;
  QByteArray name_;
  int argument_count_ = 1;  // the toolkit keeps references to these two
  char* arguments_[2] = {};
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<Window> window_;
};

}  // namespace

std::unique_ptr<Console> MakeWindowConsole(const char* title) {
  return std::make_unique<WindowConsole>(title);
}

}  // namespace explorer
