/*
 * Shows modal message boxes and, once useErrorBox has run, sends FontModule's errors to the
 * critical one.
 */
#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <string_view>

#include "gl/font_module.h"

namespace {
void showBox(QMessageBox::Icon icon, const QString& message) {
  QMessageBox box(icon, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
  // Runs a nested event loop, so timers keep ticking while the caller waits.
  box.exec();
}
}  // namespace

void showErrorBox(const QString& message) { showBox(QMessageBox::Critical, message); }

void showWarningBox(const QString& message) { showBox(QMessageBox::Warning, message); }

void useErrorBox() {
  FontModule::setErrorSink([](std::string_view /*source: ShowError*/, std::string_view text) {
    // Passes the length because a string_view need not end in a zero.
    showErrorBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  });
}
