/*
 * Shows one stored plot at a time, picked by option buttons. CaseNumber links the controls: a
 * click on an option sets it and paints its plot through LoadingPicture, while Start paints the
 * plot for the number as it stands. The number counts from 1, so the tables are read at CaseNumber
 * - 1. The constructor connects the handlers, and sets the tab order once the options exist.
 */
#include "gallery/form1.h"

#include <string>

#include "gallery/stored_pictures.h"

namespace gallery {
namespace {

constexpr forms::TFont SerifBold(int height) {
  return {height, forms::Weight::kBold, forms::Typeface::kSerif};
}

constexpr forms::FormLayout kWindow = {
    "", {907, 616}, forms::RGB(255, 192, 255), forms::wsMaximized, forms::bsPinned};

constexpr char kSentence[] = " По задаваемым уровням энергии строятся солитонные потенциалы";

// Bounds are left, top, width and height. An option that names no font height gets 16.
struct OptionLayout {
  forms::TRect bounds;
  const char* caption;
  int font_height = 16;
};
constexpr OptionLayout kOptions[kCaseCount] = {
    {{16, 16, 153, 40}, "E=(n+1/2)^(1/2)"},
    {{16, 72, 153, 40}, "E=(n+1/2)^(2/3)"},
    {{16, 128, 153, 40}, "E=(n+1/2)"},
    {{16, 184, 153, 40}, "E=(n+1/2)^(4/3)"},
    {{16, 240, 153, 40}, "E=(n+1/2)^(3/2)"},
    {{16, 296, 153, 40}, "E=(n+1)^2"},
    {{16, 352, 153, 40}, "E=Arsh(n+1/2)"},
    {{16, 408, 153, 40}, "E=Arsh[(n+1/2)^(1/2)]", 15},
    {{184, 16, 145, 40}, "E=Arch(n+3/2)"},
    {{184, 72, 145, 40}, "E=ln(n+3/2)"},
    {{184, 128, 145, 39}, "E=2ln(n+3/2)"},
    {{184, 184, 145, 39}, "E=500ln(n+3/2)"},
    {{184, 240, 145, 39}, "E=[ln(n+3/2)]^(1/2)"},
    {{184, 296, 145, 39}, "S=2   B=0.462569"},
    {{184, 352, 145, 39}, "S=2   B=5"},
    {{184, 408, 145, 39}, "S=2   B=20"},
};

constexpr forms::TRect DisplayAt(int left, int top) {
  return {left, top, kDisplaySize.width, kDisplaySize.height};
}

}  // namespace

Form1::Form1()
    : TForm(kWindow),
      Picture(std::begin(kPlotPictures), std::end(kPlotPictures)),
      Text1(*this, "Text1", {384, 16, 505, 29}, kSentence, SerifBold(16)),
      Picture21(*this, "Picture21", DisplayAt(350, 64), forms::clInfoBk),
      Image1(*this, "Image1", {192, 480, 773, 149}, kWindow.color),
      Command19(*this, {"Command19", {48, 496, 80, 40}, "Start", SerifBold(32)}),
      Command20(*this, {"Command20", {48, 552, 80, 40}, "Exit", SerifBold(32)}),
      Label2(*this, {"Label2",
                     {16, 650},
                     "Moravine: a gallery of soliton potentials",
                     {11, forms::Weight::kRegular, forms::Typeface::kSerif}}) {
  Label2.SetBoxed(forms::RGB(224, 224, 224));
  // Source and destination are the same rectangle, so the banner is not scaled.
  constexpr forms::TRect kWholeBanner = {0, 0, kBannerSize.width, kBannerSize.height};
  Image1.PaintPicture(forms::TPicture(kBannerPicture), kWholeBanner, kWholeBanner);

  std::vector<const forms::TControl*> tab_order = {&Command19, &Command20};
  for (int number = 1; number <= kCaseCount; ++number) {
    const auto& [bounds, caption, font_height] = kOptions[number - 1];
    const std::string name = "Option" + std::to_string(number);
    // Only option 1 gets true, in step with the number that FormActivate sets.
    Option.emplace_back(*this, forms::ButtonLayout{name, bounds, caption, SerifBold(font_height)},
                        number == 1);
    // Each handler needs its own copy of number, which is gone by the time of a click.
    Option.back().OnClick = [this, number] { OptionClick(number); };
    // The address is kept while more options are added, so Option must be a container that does
    // not move its elements as it grows.
    tab_order.push_back(&Option.back());
  }
  tab_order.insert(tab_order.end(), {&Picture21, &Text1});
  SetTabOrder(tab_order);

  OnActivate = [this] { FormActivate(); };
  Command19.OnClick = [this] { LoadingPicture(); };
  Command20.OnClick = [this] { Close(); };
}

void Form1::FormActivate() {
  Picture21.SetBounds(DisplayAt(350, 50));
  CaseNumber = 1;
}

void Form1::OptionClick(int case_number) {
  CaseNumber = case_number;
  LoadingPicture();
}

void Form1::LoadingPicture() {
  // For a number outside the range there is no plot to index, and the display keeps what it shows.
  if (CaseNumber < 1 || CaseNumber > kCaseCount) return;
  Picture21.PaintPicture(Picture[CaseNumber - 1], DisplayAt(0, 0),
                         kSourceRectangles[CaseNumber - 1]);
}

}  // namespace gallery
