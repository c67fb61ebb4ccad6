/*
 * Builds the caption and text field controls on Qt's label and line edit, with fonts and colours
 * converted from the layout's values.
 */
#include "platform/forms/label.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/forms/qt_conversions.h"

namespace forms {

TLabel::TLabel(TForm& form, const LabelLayout& layout)
    : TControl(form, std::make_unique<QLabel>(layout.caption), layout.name,
               {layout.place.x, layout.place.y}) {
  auto& label = widget<QLabel>();
  QFont font = ToQt(layout.font);
  if (layout.spread_to > 0) {
    // The missing width is shared out evenly over the characters: a caption of 20 characters that
    // measures 100 pixels and is to fill 120 gets 1 pixel more after each.
    const qreal missing = layout.spread_to - QFontMetricsF(font).horizontalAdvance(label.text());
    font.setLetterSpacing(QFont::AbsoluteSpacing, missing / label.text().size());
  }
  label.setFont(font);
  // The base was given a place without a size, so the label gets its size here, once the font is
  // final.
  label.adjustSize();
}

void TLabel::SetBoxed(TColor background) {
  auto& label = widget<QLabel>();
  label.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  SetBackground(label, background);
  // The border takes room of its own, so the label is measured again.
  label.adjustSize();
}

TTextBox::TTextBox(TForm& form, const std::string& name, TRect bounds, const char* text,
                   const TFont& font)
    : TControl(form, std::make_unique<QLineEdit>(text), name, bounds) {
  widget().setFont(ToQt(font));
  // Shows the beginning of a text that is too long for the box.
  widget<QLineEdit>().setCursorPosition(0);
}

}  // namespace forms
