/*
 * Each message passes through a callback that keeps the given pointer, so a progress bar passed
 * here must outlive the reports that use it.
 */
#include "tools/credits_render/error_sink.h"

#include <cstdio>

#include "gl/font_module.h"
#include "tools/credits_render/progress_bar.h"

namespace credits_render {

void reportShowErrorsOnStderr(ProgressBar* progress) {
  FontModule::setErrorSink([progress](const QString& message) {
    if (progress != nullptr) progress->clearLine();
    std::fprintf(stderr, "credits-render: ShowError: %s\n", message.toUtf8().constData());
  });
}

}  // namespace credits_render
