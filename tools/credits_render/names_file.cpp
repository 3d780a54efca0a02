#include "tools/credits_render/names_file.h"

#include <QFile>
#include <QStringDecoder>

namespace credits_render {
namespace {

NamesResult failed(const std::string& message) { return {{}, failure(message)}; }

// Lines of the file's bytes: split at LF, a CR right before the LF dropped.
QList<QByteArray> splitLines(QByteArray bytes) {
  if (bytes.endsWith('\n')) bytes.chop(1);
  QList<QByteArray> lines = bytes.split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  return lines;
}

QByteArray withoutByteOrderMark(const QByteArray& bytes) {
  static const QByteArray mark("\xEF\xBB\xBF");
  return bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes;
}

}  // namespace

NamesResult readNamesFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    return failed("cannot read names file " + path + ": " + file.errorString().toStdString());
  }
  const QByteArray bytes = withoutByteOrderMark(file.readAll());
  if (file.error() != QFileDevice::NoError) {
    return failed("cannot read names file " + path + ": " + file.errorString().toStdString());
  }
  if (bytes.isEmpty()) return failed("names file " + path + " is empty: it needs at least one line");

  const QList<QByteArray> lines = splitLines(bytes);
  if (lines.size() > kMaxCreditNames) {
    return failed("names file " + path + " has " + std::to_string(lines.size()) + " names; at most " +
                  std::to_string(kMaxCreditNames) + " fit in the list");
  }
  NamesResult result;
  // Each line on its own: a sequence cut short at a line's end is an error,
  // not the start of a character that the next line completes.
  QStringDecoder decode(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    QString name = decode.decode(lines[k]);
    if (decode.hasError()) {
      return failed("names file " + path + ": line " + std::to_string(k + 1) + " is not valid UTF-8");
    }
    result.names.append(std::move(name));
  }
  return result;
}

QStringList handOverArray(const QStringList& names) {
  QStringList array = names;
  array.append(QString());
  return array;
}

}  // namespace credits_render
