#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "gl/font_module.h"

void showErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
  box.exec();
}

void useErrorBox() { FontModule::setErrorSink(showErrorBox); }
