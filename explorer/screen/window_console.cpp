#include "explorer/screen/window_console.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "platform/forms/application.h"

namespace explorer {
namespace {

// The key symbols from ISO_Lock to ISO_Level5_Lock, which shift the level or switch the layout.
// The toolkit has no names for most of them.
constexpr quint32 kFirstLayoutKey = 0xFE01;
constexpr quint32 kLastLayoutKey = 0xFE13;

// Modifiers and locks are no keys of their own.
bool IsModifier(const QKeyEvent& event) {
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
      return true;
  }
  return event.nativeVirtualKey() >= kFirstLayoutKey && event.nativeVirtualKey() <= kLastLayoutKey;
}

Key Translate(const QKeyEvent& event) {
  constexpr Key kMeaningless = {.scan_code = ScanCode::kOther};
  switch (event.key()) {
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
  // With Alt or Super a character is a shortcut meant for someone else. AltGr is neither.
  if (event.modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier)) return kMeaningless;
  if (event.key() == Qt::Key_Escape) return Key{kEscape};
  if (event.text().isEmpty() || event.key() == Qt::Key_Delete) return kMeaningless;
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
    if (!IsModifier(*event)) keys.push_back(Translate(*event));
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

    // The window's size was rounded to whole units of the desktop, and may have lost half of one.
    const QSizeF room = (QSizeF(size()) + QSizeF(0.5, 0.5)) * devicePixelRatio();
    const int zoom =
        std::max<int>(1, std::min(room.width() / Screen::kWidth, room.height() / Screen::kHeight));
    const QSize picture = indexed.size() * zoom;
    const QSize margin = (size() * devicePixelRatio() - picture) / 2;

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
  explicit WindowConsole(const char* title) : title_(title) {}

  void SetGraphicsMode() override {
    if (window_) return;
    application_.emplace(title_);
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
  std::optional<forms::TApplication> application_;
  std::unique_ptr<Window> window_;
};

}  // namespace

std::unique_ptr<Console> MakeWindowConsole(const char* title) {
  return std::make_unique<WindowConsole>(title);
}

}  // namespace explorer
