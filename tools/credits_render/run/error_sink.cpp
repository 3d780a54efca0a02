#include "tools/credits_render/run/error_sink.h"

#include <cstdio>
#include <string_view>

#include "gl/font_module.h"
#include "platform/win/failure_report.h"
#include "platform/win/printable_text.h"
#include "tools/credits_render/run/progress_bar.h"

namespace credits_render {
namespace {

void sayOnStderr(ProgressBar* progress, std::string_view source, std::string_view text) {
  if (progress != nullptr) progress->clearLine();
  // A file's name in the text is the user's, control characters and all.
  std::fprintf(stderr, "credits-render: %s: %s\n", platform::printableText(source).c_str(),
               platform::printableText(text).c_str());
}

void reportErrorsOnStderr(ProgressBar* progress) {
  // ShowError's messages and the stand-ins' reasons alike.
  const platform::ReportSink sink = [progress](std::string_view source, std::string_view text) {
    sayOnStderr(progress, source, text);
  };
  FontModule::setErrorSink(sink);
  win::setFailureSink(sink);
}

}  // namespace

ErrorsOnStderr::ErrorsOnStderr(ProgressBar* progress) { reportErrorsOnStderr(progress); }

ErrorsOnStderr::~ErrorsOnStderr() { reportErrorsOnStderr(nullptr); }

}  // namespace credits_render
