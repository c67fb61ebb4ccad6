/*
 * Takes ownership of a Qt widget, then attaches it to the form's window, names it and places it.
 */
#include "platform/forms/control.h"

#include <QWidget>
#include <utility>

#include "platform/forms/form.h"
#include "platform/forms/qt_conversions.h"

namespace forms {

TControl::TControl(TForm& form, std::unique_ptr<QWidget> widget, const std::string& name,
                   TRect bounds)
    : widget_(std::move(widget)) {
  // The window is now the widget's Qt parent and would delete it too, so a control must be
  // destroyed before its form's window.
  widget_->setParent(&form.Widget());
  widget_->setObjectName(QString::fromStdString(name));
  SetBounds(bounds);
}

TControl::~TControl() = default;

void TControl::SetBounds(TRect bounds) { widget_->setGeometry(ToQt(bounds)); }

}  // namespace forms
