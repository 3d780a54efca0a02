// The names of a names file, taken from its bytes as they are read, so
// that no more than the names themselves is ever held, and reading can
// stop as soon as the file has one name too many.
#pragma once

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>
#include <cstddef>

namespace credits_render {

class NameLines {
 public:
  explicit NameLines(int maxNames);

  // Takes the next bytes of the file. False once the file is known to
  // hold more than maxNames names: the rest need not be read.
  bool take(const char* bytes, std::size_t count);
  // Ends the last name, if the file does not end with a line feed.
  void finish();

  bool empty() const { return !anyByte_; }
  bool tooMany() const { return tooMany_; }
  // The first line (from 1) that is not valid UTF-8; 0 when all are.
  qsizetype invalidLine() const { return invalidLine_; }
  // Every name once finish() was called, if none of the above went wrong,
  // each in Unicode's composed form (NFC).
  const QStringList& names() const { return names_; }

 private:
  void endLine();

  int maxNames_;
  bool anyByte_ = false;
  bool tooMany_ = false;
  qsizetype lines_ = 0;
  qsizetype invalidLine_ = 0;
  QByteArray line_;  // the line being read, without its line feed
  QStringList names_;
  QStringDecoder decode_;
};

}  // namespace credits_render
