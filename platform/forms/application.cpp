#include "platform/forms/application.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/forms/form.h"
#include "platform/forms/qt_conversions.h"

namespace forms {
namespace {

// The programs take no arguments, so the toolkit gets none either. It keeps these references.
int argument_count = 1;
char* arguments[] = {nullptr, nullptr};

// Without a display the toolkit warns of the reason, and then aborts with advice to reinstall.
void ReportStartUp(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::cerr << qPrintable(QApplication::applicationName()) << ": no display could be opened.\n";
    std::_Exit(EXIT_FAILURE);  // the half-built application cannot be taken down
  }
  std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

void ShowErrorBox(QString text) {
  if (!text.endsWith('.')) text += '.';
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
}

}  // namespace

TApplication::TApplication(const char* title) {
  static QByteArray program_name;
  program_name = QByteArray(title).toLower();
  arguments[0] = program_name.data();
  QApplication::setApplicationName(title);
  const QtMessageHandler usual_handler = qInstallMessageHandler(ReportStartUp);
  application_ = std::make_unique<QApplication>(argument_count, arguments);
  qInstallMessageHandler(usual_handler);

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
