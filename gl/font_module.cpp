#include "gl/font_module.h"

#include <cstdio>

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
  std::fprintf(stderr, "ShowError: %s\n", message.toUtf8().constData());
}

void setErrorSink(ErrorSink sink) { errorSink() = std::move(sink); }

}  // namespace FontModule
