#include "platform/forms/form.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/qt_conversions.h"
#include "platform/forms/window_manager.h"

namespace forms {
namespace {

// What is too large for the screen keeps its top-left corner on it.
QRect Centred(QSize size, const QScreen& screen) {
  const QRect area = screen.availableGeometry();
  QRect place(QPoint(), size);
  place.moveCenter(area.center());
  place.moveTopLeft({qMax(place.left(), area.left()), qMax(place.top(), area.top())});
  return place;
}

}  // namespace

// A window of fixed size has that size only while it is not maximized. Window managers would not
// maximize it otherwise, and a Wayland compositor ends a program whose maximized window does not
// take the size of the screen.
class TForm::Window : public QWidget {
 public:
  explicit Window(TForm& form) : form_(form) {}

  // The native window tells of a maximizing as soon as it is asked for, before the new size comes.
  void FreeSizeIfMaximized(Qt::WindowState state) {
    if (state != Qt::WindowMaximized) return;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }

 private:
  // Watches the native window: only it learns that it was uncovered or restored, whereas the
  // widget's paint events also follow our own drawing.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
      // A desktop may withhold the focus from a new window, which must not leave it blank.
      if (!std::exchange(activated_, true)) {
        if (form_.layout_.border == bsPinned) ForbidMoving(*windowHandle());
        Dispatch(form_.OnActivate);
      }
      Dispatch(form_.on_expose_);
    }
    return false;
  }

  // The widget hears of a restoring once it is done. Until the window is up, its state may flicker.
  void changeEvent(QEvent* event) override {
    const QSize client = ToQt(form_.layout_.client);
    const bool restored =
        event->type() == QEvent::WindowStateChange && activated_ && !windowState();
    if (restored && form_.layout_.border == bsSingle && maximumSize() != client) {
      setFixedSize(client);
      move(Centred(frameSize(), *screen()).topLeft());  // or the title bar may be out of reach
    }
    QWidget::changeEvent(event);
  }

  TForm& form_;
  bool activated_ = false;
};

TForm::TForm(const FormLayout& layout) : layout_(layout), window_(std::make_unique<Window>(*this)) {
  // A window manager puts a name of its own in place of an empty caption.
  window_->setWindowTitle(*layout.caption == '\0' ? " " : layout.caption);
  SetBackground(*window_, layout.color);

  const QSize client = ToQt(layout.client);
  window_->setGeometry(Centred(client, *window_->screen()));

  if (layout.border == bsPinned) {
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  } else if (layout.state == wsNormal) {
    window_->setFixedSize(client);
  }
}

TForm::~TForm() = default;

void TForm::Show() {
  window_->winId();  // creates the native window
  window_->windowHandle()->installEventFilter(window_.get());
  QObject::connect(window_->windowHandle(), &QWindow::windowStateChanged, window_.get(),
                   &Window::FreeSizeIfMaximized, Qt::UniqueConnection);
  if (layout_.state == wsMaximized) {
    window_->showMaximized();
  } else {
    window_->show();
  }
}

void TForm::Close() { window_->close(); }

void TForm::SetTabOrder(const std::vector<const TControl*>& controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) {
    QWidget& next = controls[i]->widget();
    if (next.focusPolicy() == Qt::NoFocus) next.setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(&controls[i - 1]->widget(), &next);
  }
  controls.front()->widget().setFocus(Qt::TabFocusReason);
}

QWidget& TForm::Widget() const { return *window_; }

}  // namespace forms
