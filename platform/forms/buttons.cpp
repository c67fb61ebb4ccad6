/*
 * Wraps Qt's buttons as form controls and passes their signals to OnClick through Dispatch. A
 * plain push button forwards its clicked signal. Grouped buttons go through JoinGroup, which makes
 * them checkable and mutually exclusive and hangs both the tab stop and OnClick on the toggled
 * signal. An option button adds a second route, for clicks that leave the check where it is.
 */
#include "platform/forms/buttons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "platform/forms/qt_conversions.h"

namespace forms {
namespace {

// Qt would make a button of a group the tab stop as soon as it gets the focus, checked or not.
template <typename Button>
class GroupButton : public Button {
  void focusInEvent(QFocusEvent* event) override { QWidget::focusInEvent(event); }
};

// Qt would look for the nearest button in the arrow's direction, which in a column of buttons of
// unequal width leads anywhere.
class RadioButton : public GroupButton<QRadioButton> {
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
        return MoveCheck(+1);
      case Qt::Key_Left:
      case Qt::Key_Up:
        return MoveCheck(-1);
      default:
        QRadioButton::keyPressEvent(event);
    }
  }

  // The group is the parent's auto-exclusive buttons, in the order in which they became its
  // children. The clamp stops the check at the ends: with the last of three checked, a step of +1
  // gives 3, cut back to 2, so the same button is checked again, toggled stays silent and OnClick
  // does not run.
  void MoveCheck(int step) {
    auto group = parentWidget()->findChildren<QAbstractButton*>();
    group.removeIf([](const QAbstractButton* button) { return !button->autoExclusive(); });
    const int checked = std::ranges::find_if(group, &QAbstractButton::isChecked) - group.begin();
    QAbstractButton* next = group[std::clamp<int>(checked + step, 0, group.size() - 1)];
    next->setFocus(Qt::TabFocusReason);
    next->setChecked(true);
  }
};

}  // namespace

TButtonControl::TButtonControl(TForm& form, std::unique_ptr<QWidget> button,
                               const ButtonLayout& layout)
    : TControl(form, std::move(button), layout.name, layout.bounds) {
  widget<QAbstractButton>().setText(layout.caption);
  widget().setFont(ToQt(layout.font));
}

void TButtonControl::JoinGroup(bool checked) {
  auto& button = widget<QAbstractButton>();
  button.setCheckable(true);
  button.setAutoExclusive(true);
  button.setChecked(checked);
  const auto set_tab_stop = [&button](bool stop) {
    button.setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  };
  // The check was set before the connection below exists, so building a form runs no OnClick, and
  // the first tab stop has to be set here.
  set_tab_stop(checked);
  QObject::connect(&button, &QAbstractButton::toggled, [this, set_tab_stop](bool now_checked) {
    set_tab_stop(now_checked);
    // A change of check toggles two buttons, the one that loses it and the one that gains it. Only
    // the gaining one runs its handler.
    if (now_checked) Dispatch(OnClick);
  });
}

TButton::TButton(TForm& form, const ButtonLayout& layout)
    : TButtonControl(form, std::make_unique<QPushButton>(), layout) {
  auto& button = widget<QPushButton>();
  button.setAutoDefault(true);  // Enter presses it while it has the focus
  QObject::connect(&button, &QPushButton::clicked, [this] { Dispatch(OnClick); });
}

TRadioButton::TRadioButton(TForm& form, const ButtonLayout& layout, bool checked)
    : TButtonControl(form, std::make_unique<RadioButton>(), layout) {
  JoinGroup(checked);
}

TOptionButton::TOptionButton(TForm& form, const ButtonLayout& layout, bool checked)
    : TButtonControl(form, std::make_unique<GroupButton<QPushButton>>(), layout) {
  JoinGroup(checked);
  auto& button = widget<QPushButton>();
  // A click changes the check on release, so at the press the button still shows its old state. If
  // it was unchecked, toggled already runs OnClick and clicked must not run it again; if it was
  // checked, toggled stays silent and clicked runs it.
  QObject::connect(&button, &QPushButton::pressed,
                   [this, &button] { checked_when_pressed_ = button.isChecked(); });
  QObject::connect(&button, &QPushButton::clicked, [this] {
    if (checked_when_pressed_) Dispatch(OnClick);
  });
}

}  // namespace forms
