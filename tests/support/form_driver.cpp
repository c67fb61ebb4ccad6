/*
 * Drives a form through synthetic Qt events and reads back what it shows. Each action sends its
 * event to the form's window and then drains the event queue, so that handlers and repaints are
 * done before it returns. Controls are looked up by object name, and their geometry supplies the
 * points to click. The driver remembers the last mouse point and whether the button is down, since
 * a release takes place where the mouse was left. An application-wide filter records and closes
 * message boxes meanwhile.
 */
#include "tests/support/form_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QMessageBox>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace support {
namespace {

// Without this, a box run by exec() would wait for a user and hold up the test for good.
class BoxWatcher : public QObject {
 public:
  explicit BoxWatcher(std::vector<std::string>& seen) : seen_(seen) {
    qApp->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(object) : nullptr;
    if (box != nullptr) {
      seen_.push_back((box->windowTitle() + ": " + box->text()).toStdString());
      // The box is still being shown here, so closing it is left to the event loop. As the timer's
      // context, a box destroyed earlier cancels the call.
      QTimer::singleShot(0, box, &QDialog::accept);
    }
    return false;
  }

  // Refers to the driver's error_boxes, which is declared before the watcher and so outlives it.
  std::vector<std::string>& seen_;
};

// Searches all descendants. A control of another type than Widget counts as missing and throws
// too.
template <typename Widget = QWidget>
Widget& Find(const forms::TForm& form, const std::string& name) {
  auto* widget = form.Widget().findChild<Widget*>(QString::fromStdString(name));
  if (widget == nullptr) throw std::invalid_argument("No control " + name);
  return *widget;
}

std::string FocusedControl(const forms::TForm& form) {
  return form.Widget().focusWidget()->objectName().toStdString();
}

// RGB32 takes four bytes a pixel, so rows have no padding and one run of width * height covers
// them. A null image gives an empty picture.
void Copy(const QImage& image, Picture& picture) {
  const QImage converted = image.convertToFormat(QImage::Format_RGB32);
  const auto* pixels = reinterpret_cast<const forms::TColor*>(converted.constBits());
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.assign(pixels, pixels + image.width() * image.height());
}

void Settle() { QApplication::processEvents(); }

void ShowAndFocus(forms::TForm& form) {
  form.Show();
  form.Widget().activateWindow();
  if (!QTest::qWaitForWindowActive(&form.Widget())) throw std::runtime_error("No active window");
  Settle();
}

}  // namespace

// Qt reads its platform settings when the application object is constructed, so the environment is
// prepared first. Scale factors are cleared because they would make screenshot pixels differ from
// form coordinates.
forms::TApplication OffscreenApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SUPPORT_DIR "/offscreen.json");
  qputenv("QT_LOGGING_RULES", "default.warning=false");  // of hints that it cannot pass on
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME"}) {
    qunsetenv(name);
  }
  return forms::TApplication("Test");
}

Picture DecodePng(std::span<const std::uint8_t> png) {
  Picture picture;
  Copy(QImage::fromData(png.data(), png.size()), picture);
  return picture;
}

// The watcher is in place before the form is shown, so a box that opens during showing is caught
// as well.
FormDriver::FormDriver(forms::TForm& form)
    : form_(form), box_watcher_(std::make_unique<BoxWatcher>(error_boxes)) {
  ShowAndFocus(form_);
}

// Qt's record of pressed buttons outlives the form, so a held button is released here.
FormDriver::~FormDriver() {
  if (mouse_down_) MouseUp();
}

void FormDriver::MouseDown(forms::TPoint point) {
  MouseMove(point);
  QTest::mousePress(form_.Widget().windowHandle(), Qt::LeftButton, {}, {point.x, point.y});
  mouse_down_ = true;
  Settle();
}

void FormDriver::MouseMove(forms::TPoint point) {
  mouse_ = point;
  QTest::mouseMove(form_.Widget().windowHandle(), {point.x, point.y});
  Settle();
}

void FormDriver::MouseUp() {
  QTest::mouseRelease(form_.Widget().windowHandle(), Qt::LeftButton, {}, {mouse_.x, mouse_.y});
  mouse_down_ = false;
  Settle();
}

void FormDriver::ClickAt(forms::TPoint point) {
  MouseDown(point);
  MouseUp();
}

void FormDriver::Click(const std::string& control) {
  const forms::TRect bounds = Bounds(control);
  // A control at left 100, top 40 with height 20 is clicked at (110, 50).
  ClickAt({bounds.left + 10, bounds.top + bounds.height / 2});
}

void FormDriver::RightClick(const std::string& control) {
  QTest::mouseClick(form_.Widget().windowHandle(), Qt::RightButton, {},
                    Find(form_, control).geometry().center());
  Settle();
}

void FormDriver::Type(const char* key) {
  // Only the first key of the sequence is sent, without its modifiers.
  QTest::keyClick(form_.Widget().windowHandle(), QKeySequence(key)[0].key());
  Settle();
}

void FormDriver::HideAndShow() {
  form_.Widget().hide();
  Settle();
  ShowAndFocus(form_);
}

void FormDriver::Scroll(const std::string& slider, int position) {
  QSlider& widget = Find<QSlider>(form_, slider);
  // setSliderPosition does nothing when the position is unchanged, so the action is triggered
  // directly.
  if (widget.sliderPosition() == position) {
    widget.triggerAction(QSlider::SliderMove);
  } else {
    widget.setSliderPosition(position);
  }
  Settle();
}

void FormDriver::DoAnything(RandomEvents& random, const std::vector<std::string>& controls) {
  constexpr const char* kKeys[] = {"Tab",  "Tab",   "Backtab", "Up",       "Down",
                                   "Left", "Right", "PgUp",    "PgDown",   "Home",
                                   "End",  "Space", "Esc",     "Backspace"};
  const std::string control = random.OneOf(controls);
  const forms::TRect bounds = Bounds(control);
  // Up to 4 pixels outside on each side: left 100 and width 50 give 96 to 154.
  const forms::TPoint nearby = {bounds.left + random.Between(-4, bounds.width + 4),
                                bounds.top + random.Between(-4, bounds.height + 4)};
  const bool slider = Find(form_, control).inherits("QSlider");

  // Out of 100, 25 are keys. With the button down, 40 move and 35 release; with it up, 35 press,
  // 25 click, 12 turn the wheel and 3 hide and show.
  const int choice = random.Between(0, 99);
  if (choice < 25) {
    Type(random.OneOf(kKeys));
  } else if (mouse_down_) {
    choice < 65 ? MouseMove(nearby) : MouseUp();
  } else if (choice < 60) {
    // Pressing on the thumb lets later moves drag it.
    MouseDown(slider ? Thumb(control) : nearby);
  } else if (choice < 85) {
    ClickAt(nearby);
  } else if (choice < 97) {
    // Qt counts 120 to a notch, so this is up to three notches either way, or none.
    QWheelEvent wheel({}, {}, {}, {0, 120 * random.Between(-3, 3)}, {}, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&Find(form_, control), &wheel);
    Settle();
  } else {
    HideAndShow();
  }
  if (!IsOpen()) {  // that was "Exit"
    // The form may have closed with the button held. It must be visible again before the release
    // that brings Qt and mouse_down_ back into step.
    mouse_down_ = false;
    ShowAndFocus(form_);
    MouseUp();
  }
}

// Not a fresh rendering, which would also show what was drawn but never sent to the window.
const Picture& FormDriver::Screenshot() const {
  // The cast throws std::bad_cast if the window is not backed by an image.
  Copy(dynamic_cast<const QImage&>(*form_.Widget().backingStore()->paintDevice()), screenshot_);
  return screenshot_;
}

int FormDriver::Position(const std::string& slider) const {
  return Find<QSlider>(form_, slider).sliderPosition();
}

forms::TPoint FormDriver::Thumb(const std::string& slider) const {
  const QSlider& widget = Find<QSlider>(form_, slider);
  QStyleOptionSlider option;
  option.initFrom(&widget);
  option.orientation = widget.orientation();
  option.tickPosition = widget.tickPosition();
  option.maximum = widget.maximum();
  option.sliderPosition = widget.sliderPosition();
  // A vertical slider normally has its maximum at the top, which the style calls upside down.
  option.upsideDown = (widget.orientation() == Qt::Vertical) != widget.invertedAppearance();
  const QRect thumb =
      widget.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &widget);
  const QPoint centre = widget.mapTo(&form_.Widget(), thumb.center());
  return {centre.x(), centre.y()};
}

// Geometry is relative to the parent widget, so these are form coordinates for direct children of
// the form.
forms::TRect FormDriver::Bounds(const std::string& control) const {
  const QRect bounds = Find(form_, control).geometry();
  return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

bool FormDriver::IsChecked(const std::string& button) const {
  return Find<QAbstractButton>(form_, button).isChecked();
}

bool FormDriver::IsOpen() const { return form_.Widget().isVisible(); }

// Moves the real focus with Tab until it is back where it began. The limit ends the loop if it
// never returns there.
std::vector<std::string> FormDriver::TabOrder() {
  constexpr std::size_t kMoreThanAnyFormHas = 50;
  std::vector<std::string> order;
  do {
    order.push_back(FocusedControl(form_));
    Type("Tab");
  } while (FocusedControl(form_) != order.front() && order.size() < kMoreThanAnyFormHas);
  return order;
}

std::vector<std::string> FormDriver::ClippedTexts() const {
  constexpr int kBorders = 6;
  std::vector<std::string> clipped;
  for (const QWidget* widget : form_.Widget().findChildren<QWidget*>()) {
    if (!widget->inherits("QPushButton") && !widget->inherits("QLineEdit")) continue;
    // Text 70 wide needs 76 with borders, so a control 75 wide is listed.
    const int width = widget->fontMetrics().horizontalAdvance(widget->property("text").toString());
    if (width + kBorders > widget->width()) clipped.push_back(widget->objectName().toStdString());
  }
  return clipped;
}

}  // namespace support
