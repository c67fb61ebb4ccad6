#include "platform/forms/buttons.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/qt_conversions.h"

namespace forms {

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
  set_tab_stop(checked);
  QObject::connect(&button, &QAbstractButton::toggled, [this, set_tab_stop](bool now_checked) {
    set_tab_stop(now_checked);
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
    : TButtonControl(form, std::make_unique<QRadioButton>(), layout) {
  JoinGroup(checked);
}

TOptionButton::TOptionButton(TForm& form, const ButtonLayout& layout, bool checked)
    : TButtonControl(form, std::make_unique<QPushButton>(), layout) {
  JoinGroup(checked);
  auto& button = widget<QPushButton>();
  QObject::connect(&button, &QPushButton::pressed,
                   [this, &button] { checked_when_pressed_ = button.isChecked(); });
  QObject::connect(&button, &QPushButton::clicked, [this] {
    if (checked_when_pressed_) Dispatch(OnClick);
  });
}

}  // namespace forms
