// Controls that hold text.
#pragma once

#include "platform/forms/control.h"

namespace forms {

struct LabelLayout {
  const char* name;
  TPoint place;
  const char* caption;
  TFont font;
  int spread_to = 0;  // if set, the width of a caption whose blanks align it with another control
};

// A caption, as large as its text.
class TLabel : public TControl {
 public:
  TLabel(TForm& form, const LabelLayout& layout);

  // Puts the caption on a background of its own, inside a sunken border.
  void SetBoxed(TColor background);
};

// An editable line of text.
class TTextBox : public TControl {
 public:
  TTextBox(TForm& form, const std::string& name, TRect bounds, const char* text, const TFont& font);
};

}  // namespace forms
