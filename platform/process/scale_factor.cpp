#include "platform/process/scale_factor.h"

#include <QString>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

// The value as it stands in the one line: a control character in it (a
// line feed) would break the line, so it is shown as an escape.
std::string shown(const char* value) {
  std::string text;
  for (const char* c = value; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte == '\n') {
      text += "\\n";
    } else if (byte == '\t') {
      text += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      text += QString::asprintf("\\x%02x", byte).toStdString();
    } else {
      text += *c;
    }
  }
  return text;
}

}  // namespace

std::optional<std::string> scaleFactorProblem() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  if (value == nullptr || *value == '\0') return std::nullopt;
  // Read as Qt reads it, so that what passes here is the factor Qt uses.
  bool isNumber = false;
  const double factor = QString::fromLocal8Bit(value).toDouble(&isNumber);
  if (isNumber && std::isfinite(factor) && factor >= kSmallestScaleFactor && factor <= kLargestScaleFactor)
    return std::nullopt;
  return "QT_SCALE_FACTOR is \"" + shown(value) + "\"; it must be a number from " +
         QString::number(kSmallestScaleFactor).toStdString() + " to " +
         QString::number(kLargestScaleFactor).toStdString() + ", or unset";
}

}  // namespace platform
