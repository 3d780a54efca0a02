/*
 * Rewrites one file in a temporary folder for each input and links other names to it, aborting
 * when a step reports failure.
 */
#include "input_file.h"

#include <QFile>

#include "fuzz_check.h"

InputFile::InputFile(const QString& name) : path_(folder_.filePath(name)) { FUZZ_REQUIRE(folder_.isValid()); }

void InputFile::write(const std::uint8_t* data, std::size_t size) const {
  QFile file(path_);
  FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const auto length = static_cast<qint64>(size);
  FUZZ_REQUIRE(file.write(reinterpret_cast<const char*>(data), length) == length);
}

QString InputFile::alias(const QString& name) const {
  const QString other = folder_.filePath(name);
  // The link refers to the path, so later writes show through it; a name already taken fails.
  FUZZ_REQUIRE(QFile::link(path_, other));
  return other;
}
