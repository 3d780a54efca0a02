// A file in a private temporary folder that each input is written to, for
// readers that take a path. Paths under the folder can be given other
// names of the same file, so one write serves readers that choose by the
// file's name.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

class InputFile {
 public:
  explicit InputFile(const QString& name);

  // Replaces the file's contents with the input.
  void write(const std::uint8_t* data, std::size_t size) const;
  const QString& path() const { return path_; }
  // Another name for the file, in the same folder.
  QString alias(const QString& name) const;

 private:
  QTemporaryDir folder_;
  QString path_;
};
