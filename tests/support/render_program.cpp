/*
 * Runs programs to their end and collects exit code and output, and reads traces and folders into
 * maps for the tests to compare. Text arguments go through QProcess, byte arguments through
 * posix_spawn. A program that does not finish normally, or a trace that cannot be opened, is
 * recorded as a test failure while the caller still gets a result back, its exitCode left at -1.
 */
#include "support/render_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

QStringList ProgramRun::errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

ProgramRun runCreditsRender(const QStringList& args, const ProgramSetting& setting) {
  return runProgram(setting.program.isEmpty() ? QStringLiteral(CREDITS_RENDER_PROGRAM) : setting.program, args,
                    setting);
}

ProgramRun runProgram(const QString& program, const QStringList& args, const ProgramSetting& setting) {
  QProcess process;
  process.setProcessEnvironment(setting.environment);
  process.setWorkingDirectory(setting.workingDirectory.isEmpty() ? QDir::currentPath() : setting.workingDirectory);
  process.start(program, args);
  ProgramRun run;
  // A guard against a hung program only; a run takes seconds.
  if (!process.waitForFinished(10 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    // Lets the killed program end first; whatever it wrote until then is still read below.
    process.waitForFinished();
    ADD_FAILURE() << program.toStdString() << " did not finish normally: " << process.errorString().toStdString();
  } else {
    run.exitCode = process.exitCode();
  }
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

ByteRun runCreditsRenderWithBytes(const std::vector<std::string>& args) {
  ByteRun run;
  char errPath[] = "/tmp/credits-render-err-XXXXXX";
  const int errFd = mkstemp(errPath);
  if (errFd < 0) {
    ADD_FAILURE() << "no file for stderr";
    return run;
  }
  // The open descriptor keeps the file alive without its name, so nothing stays in /tmp however
  // the test ends.
  unlink(errPath);
  std::vector<std::string> words{CREDITS_RENDER_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must not change or grow from here until the
  // spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // The order matters: a child is waited for only if it was spawned, and status is read only once
  // waitpid has filled it. A child ended by a signal counts as a failure too.
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "credits-render did not finish normally";
  } else {
    run.exitCode = WEXITSTATUS(status);
  }
  char buffer[4096];
  // The child wrote through a duplicate that shares this descriptor's offset, so it now stands
  // after the last byte written; without the seek the read would find nothing.
  lseek(errFd, 0, SEEK_SET);
  for (ssize_t count; (count = read(errFd, buffer, sizeof(buffer))) > 0;) run.err.append(buffer, count);
  close(errFd);
  return run;
}

const QString& Trace::at(int frame, const QString& column) const {
  // Static, because the function returns a reference that must outlive the call.
  static const QString missing;
  // Row 0 is only a placeholder: a trace of 3 frames has 4 rows, and frames 1 to 3 are accepted.
  if (frame < 1 || frame >= static_cast<int>(rows.size())) {
    ADD_FAILURE() << "no row for frame " << frame;
    return missing;
  }
  const auto found = rows[frame].find(column);
  if (found == rows[frame].end()) {
    ADD_FAILURE() << "no column " << column.toStdString();
    return missing;
  }
  return *found;
}

double Trace::number(int frame, const QString& column) const {
  const QString& text = at(frame, column);
  bool ok = false;
  // The last part after a colon is the number: "f64:0.5" gives 0.5, and a text with no colon is
  // taken whole.
  const double value = text.section(QLatin1Char(':'), -1).toDouble(&ok);
  EXPECT_TRUE(ok) << "frame " << frame << " " << column.toStdString() << " = " << text.toStdString();
  return value;
}

Trace readTrace(const QString& path) {
  Trace trace;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no trace at " << path.toStdString();
    return trace;
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // An empty file is no failure here; at() reports one when a frame is asked for.
  if (lines.isEmpty()) return trace;
  trace.header = lines.front();
  const QStringList columns = trace.header.split(QLatin1Char(','));
  // The placeholder row makes line k of the file land in rows[k].
  trace.rows.resize(1);
  for (qsizetype k = 1; k < lines.size(); ++k) {
    const QStringList fields = lines[k].split(QLatin1Char(','));
    EXPECT_EQ(fields.size(), columns.size()) << lines[k].toStdString();
    EXPECT_EQ(fields.front().toLongLong(), k) << "rows come in frame order";
    QMap<QString, QString> row;
    // A short line fills only the columns it has; at() reports the others as missing.
    for (qsizetype c = 0; c < std::min(fields.size(), columns.size()); ++c) row.insert(columns[c], fields[c]);
    trace.rows.push_back(row);
  }
  return trace;
}

QMap<QString, QByteArray> folderContents(const QString& dir) {
  QMap<QString, QByteArray> entries;
  // Hidden and system entries are listed as well, so a stray leftover shows in a comparison.
  QDirIterator found(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (found.hasNext()) {
    const QString path = found.next();
    QFile file(path);
    const bool isFolder = found.fileInfo().isDir();
    entries.insert(QDir(dir).relativeFilePath(path),
                   isFolder ? QByteArray("(folder)") : file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  return entries;
}
