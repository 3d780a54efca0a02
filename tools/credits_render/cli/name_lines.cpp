#include "tools/credits_render/cli/name_lines.h"

#include <cstring>

namespace credits_render {
namespace {
const QByteArray kByteOrderMark("\xEF\xBB\xBF");
}  // namespace

// Stateless: each line is decoded on its own, so a sequence cut short at a
// line's end is an error, not the start of a character that the next line
// completes.
NameLines::NameLines(int maxNames)
    : maxNames_(maxNames),
      decode_(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom) {}

bool NameLines::take(const char* bytes, std::size_t count) {
  const char* end = bytes + count;
  while (bytes < end && !tooMany_) {
    // Any byte after the last name that fits starts one more.
    if (lines_ == maxNames_) {
      tooMany_ = true;
      break;
    }
    anyByte_ = true;
    const auto* feed = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(end - bytes)));
    const char* lineEnd = feed != nullptr ? feed : end;
    // Once a line is invalid the file is refused: its names are only counted.
    if (invalidLine_ == 0) line_.append(bytes, lineEnd - bytes);
    bytes = lineEnd;
    if (feed != nullptr) {
      endLine();
      ++bytes;
    }
  }
  return !tooMany_;
}

void NameLines::finish() {
  // A file of nothing but the byte-order mark has no names at all.
  if (lines_ == 0 && line_ == kByteOrderMark) {
    anyByte_ = false;
    line_.clear();
  }
  // A final line feed ends the last name and adds none.
  if (!line_.isEmpty()) endLine();
}

void NameLines::endLine() {
  ++lines_;
  if (lines_ == 1 && line_.startsWith(kByteOrderMark)) line_.remove(0, kByteOrderMark.size());
  if (line_.endsWith('\r')) line_.chop(1);
  if (invalidLine_ == 0) {
    const QString name = decode_.decode(line_);
    if (decode_.hasError()) {
      invalidLine_ = lines_;
      names_.clear();
    } else {
      // The code page has a code for a letter with its accent, not for
      // the accent alone: "e" and U+0301 would draw as "e?", where the
      // same name written with "é" draws as the base letter (and "и" with
      // U+0306 as "и?" where "й" is in the code page). Composed, both
      // spellings of a name draw alike.
      names_.append(name.normalized(QString::NormalizationForm_C));
    }
  }
  line_.clear();
}

}  // namespace credits_render
