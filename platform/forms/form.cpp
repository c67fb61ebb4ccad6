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

class TForm::Window : public QWidget {
 public:
  explicit Window(TForm& form) : form_(form) {}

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

  TForm& form_;
  bool activated_ = false;
};

TForm::TForm(const FormLayout& layout) : layout_(layout), window_(std::make_unique<Window>(*this)) {
  // A window manager puts a name of its own in place of an empty caption.
  window_->setWindowTitle(*layout.caption == '\0' ? " " : layout.caption);
  SetBackground(*window_, layout.color);

  const QRect screen = window_->screen()->availableGeometry();
  const QSize client = ToQt(layout.client);
  QRect place(QPoint(), client);
  place.moveCenter(screen.center());
  place.moveTopLeft({qMax(place.left(), screen.left()), qMax(place.top(), screen.top())});
  window_->setGeometry(place);

  if (layout.border == bsPinned) {
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  } else if (layout.state == wsNormal) {
    window_->setFixedSize(client);
  } else {
    // Window managers do not maximize a window of fixed size. One that may only grow in steps
    // larger than any screen is just as fixed to the mouse, and maximizing ignores the steps.
    constexpr int kBeyondAnyScreen = 16000;
    window_->setMinimumSize(client.boundedTo(screen.size()));
    window_->setBaseSize(client);
    window_->setSizeIncrement(kBeyondAnyScreen, kBeyondAnyScreen);
  }
}

TForm::~TForm() = default;

void TForm::Show() {
  window_->winId();  // creates the native window
  window_->windowHandle()->installEventFilter(window_.get());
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
