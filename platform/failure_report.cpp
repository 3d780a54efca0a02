/*
 * Passes each failure to one shared sink, or to stderr while that is empty.
 */
#include "platform/failure_report.h"

#include <cstdio>

namespace win {

namespace {
FailureSink& failureSink() {
  // Built on first use, whatever the static initialization order.
  static FailureSink sink;
  return sink;
}
}  // namespace

void reportFailure(std::string_view call, std::string_view why) {
  if (failureSink()) {
    failureSink()(call, why);
    return;
  }
  // A string_view need not end in a null, hence explicit lengths.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(call.size()), call.data(), static_cast<int>(why.size()),
               why.data());
}

void setFailureSink(FailureSink sink) { failureSink() = std::move(sink); }

std::string namesNothing(std::string_view kind, std::uint32_t handle) {
  std::string text(kind);
  text += ' ';
  text += std::to_string(handle);
  text += " names nothing";
  return text;
}

}  // namespace win
