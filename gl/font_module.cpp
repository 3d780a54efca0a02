/*
 * Failure messages go through one replaceable sink, which ShowError looks up again for each
 * message, so a sink set by setErrorSink takes effect from the next one.
 */
#include "gl/font_module.h"

#include <QByteArray>
#include <string_view>

namespace FontModule {

win::HDC hDC = 0;
win::HGLRC hRC = 0;

namespace {
platform::ReportSink& errorSink() {
  static platform::ReportSink sink;
  return sink;
}
}  // namespace

void ShowError(const QString& message) {
  constexpr std::string_view source = "ShowError";
  // Owns the bytes that view points into, so a sink that keeps the message must copy it.
  const QByteArray text = message.toUtf8();
  const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
  if (errorSink()) {
    errorSink()(source, view);
    return;
  }
  platform::writeReportLine(source, view);
}

void setErrorSink(platform::ReportSink sink) { errorSink() = std::move(sink); }

}  // namespace FontModule
