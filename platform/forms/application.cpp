#include "platform/forms/application.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "platform/forms/form.h"
#include "platform/forms/qt_conversions.h"

namespace forms {
namespace {

// The programs take no arguments, so the toolkit gets none either. It keeps these references.
int argument_count = 1;
char* arguments[] = {nullptr, nullptr};

void ShowErrorBox(QString text) {
  if (!text.endsWith('.')) text += '.';
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
}

}  // namespace

TApplication::TApplication(const char* title) {
  static QByteArray program_name;
  program_name = QByteArray(title).toLower();
  arguments[0] = program_name.data();
  application_ = std::make_unique<QApplication>(argument_count, arguments);
  QApplication::setApplicationName(title);

  // The forms have fixed, light colours, on which a dark desktop theme's text would be lost.
  QApplication::setStyle("Fusion");
  QPalette palette(ToQt(clBtnFace), ToQt(clBtnFace));
  palette.setColor(QPalette::Highlight, ToQt(RGB(48, 140, 198)));
  QApplication::setPalette(palette);
}

TApplication::~TApplication() = default;

int TApplication::Run(TForm& form) {
  form.Show();
  return application_->exec();
}

void Dispatch(const TNotifyEvent& handler) {
  try {
    if (handler) handler();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  }
}

}  // namespace forms
