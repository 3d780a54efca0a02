// credits-render started as a subprocess that a test watches while it
// runs: its stderr as it comes, its progress bar's count, signals sent to
// it. Used by the tests of stopped runs and of exports split into jobs.
#pragma once

#include <sys/types.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <csignal>

// credits-render running while the test watches its stderr.
class RunningRender {
 public:
  explicit RunningRender(const QStringList& args) {
    process_.setReadChannel(QProcess::StandardError);
    process_.start(QStringLiteral(CREDITS_RENDER_PROGRAM), args);
    process_.closeWriteChannel();
  }
  ~RunningRender() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  RunningRender(const RunningRender&) = delete;
  RunningRender& operator=(const RunningRender&) = delete;

  // Waits until stderr holds a match of `pattern`; false when the program
  // ended first. Its first group, if any, in `captured`.
  bool waitFor(const QRegularExpression& pattern, QString* captured = nullptr) {
    for (;;) {
      const QRegularExpressionMatch match = pattern.match(err_);
      if (match.hasMatch()) {
        if (captured != nullptr) *captured = match.captured(1);
        return true;
      }
      // A guard against a hung program only.
      if (!process_.waitForReadyRead(kGuardMs)) return false;
      err_ += QString::fromUtf8(process_.readAllStandardError());
    }
  }
  // Until the progress bar has counted `frames` frames done.
  bool waitForProgress(int frames, const QString& total) {
    const QRegularExpression count(QStringLiteral("\\] (\\d+)/") + total);
    for (;;) {
      QString done;
      if (!waitFor(count, &done)) return false;
      if (done.toInt() >= frames) return true;
      err_.clear();
    }
  }
  pid_t pid() const { return static_cast<pid_t>(process_.processId()); }
  void send(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
  // The exit status, and all of stderr.
  int finish(QString& err) {
    const bool ended = process_.waitForFinished(kGuardMs) && process_.exitStatus() == QProcess::NormalExit;
    err = err_ + QString::fromUtf8(process_.readAllStandardError());
    return ended ? process_.exitCode() : -1;
  }

 private:
  static constexpr int kGuardMs = 10 * 60 * 1000;
  QProcess process_;
  QString err_;
};

