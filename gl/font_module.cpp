#include "gl/font_module.h"

#include <QApplication>
#include <QMessageBox>

namespace FontModule {

win::HDC hDC = 0;
win::HGLRC hRC = 0;

namespace {
ErrorSink& errorSink() {
  static ErrorSink sink;
  return sink;
}
}  // namespace

void ShowError(const QString& message) {
  if (errorSink()) {
    errorSink()(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
  box.exec();
}

void setErrorSink(ErrorSink sink) { errorSink() = std::move(sink); }

}  // namespace FontModule
