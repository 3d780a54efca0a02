#include "platform/win/failure_report.h"

#include <cstdio>
#include <set>

#include "platform/win/printable_text.h"

namespace platform {

void writeReportLine(std::string_view source, std::string_view text) {
  std::fprintf(stderr, "%s: %s\n", printableText(source).c_str(), printableText(text).c_str());
}

}  // namespace platform

namespace win {

namespace {
FailureSink& failureSink() {
  static FailureSink sink;
  return sink;
}

// "call: why" of every reason said in this round. A round holds what one
// opening's handles give, so it stays small.
std::set<std::string, std::less<>>& saidThisRound() {
  static std::set<std::string, std::less<>> said;
  return said;
}

// Whether the reason is new in this round; notes it when it is.
bool firstTimeThisRound(std::string_view call, std::string_view why) {
  std::string line(call);
  line += ": ";
  line += why;
  return saidThisRound().insert(std::move(line)).second;
}
}  // namespace

void reportFailure(std::string_view call, std::string_view why) {
  if (!firstTimeThisRound(call, why)) return;
  if (failureSink()) {
    failureSink()(call, why);
    return;
  }
  platform::writeReportLine(call, why);
}

void setFailureSink(FailureSink sink) {
  failureSink() = std::move(sink);
  startFailureRound();
}

void startFailureRound() { saidThisRound().clear(); }

std::string namesNothing(std::string_view kind, std::uint32_t handle) {
  std::string text(kind);
  text += ' ';
  text += std::to_string(handle);
  text += " names nothing";
  return text;
}

}  // namespace win
