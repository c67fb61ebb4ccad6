#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/pictures.h"

namespace gallery {

// The gallery's window: sixteen option buttons, and a display for the chosen one's stored plot.
class Form1 : public forms::TForm {
 public:
  Form1();

 private:
  void FormActivate();
  void OptionClick(int case_number);
  void LoadingPicture();

  std::uint8_t CaseNumber = 0;  // from 1 to 16 once the window is active

  std::vector<forms::TPicture> Picture;
  forms::TTextBox Text1;
  forms::TPictureBox Picture21;  // the display
  forms::TPictureBox Image1;     // the banner
  std::deque<forms::TOptionButton> Option;
  forms::TButton Command19;
  forms::TButton Command20;
  forms::TLabel Label2;
};

}  // namespace gallery
