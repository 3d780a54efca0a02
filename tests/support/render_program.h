// Runs credits-render (the one built here, or another copy of it) and
// other programs as subprocesses on the tests' display, and reads the
// trace it writes.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages, and QString after << in them.
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
  // stderr, one entry a line.
  QStringList errLines() const;
};

struct ProgramSetting {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QString workingDirectory;  // empty: the repository root, where Data/ is
  QString program;           // for runCreditsRender; empty: the one built here
};

ProgramRun runCreditsRender(const QStringList& args, const ProgramSetting& setting = {});
ProgramRun runProgram(const QString& program, const QStringList& args, const ProgramSetting& setting = {});

// A run whose arguments are bytes, not text: QProcess would encode them
// from text, and no text holds a byte that is not UTF-8. stderr as bytes.
struct ByteRun {
  int exitCode = -1;
  std::string err;
};
ByteRun runCreditsRenderWithBytes(const std::vector<std::string>& args);

// A trace file: rows[n] is frame n's row as column name -> text (rows[0]
// is unused).
struct Trace {
  QString header;
  std::vector<QMap<QString, QString>> rows;

  const QString& at(int frame, const QString& column) const;
  // The VALUE of a TYPE:VALUE column, or the column itself, as a double.
  double number(int frame, const QString& column) const;
};

Trace readTrace(const QString& path);

// Every entry under a folder, by its path from there: a file with its
// bytes, a folder as "(folder)".
QMap<QString, QByteArray> folderContents(const QString& dir);
