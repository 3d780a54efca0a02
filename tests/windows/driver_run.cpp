/*
 * Starts the driver program as a child process, either run to its end or kept in conversation with
 * the test. The one-shot functions all go through run, which blocks for up to 60 seconds and
 * returns the standard output with the exit code. RunningDriver starts its process on
 * construction, then trades lines with it through nextLine and tell. Both pass the child's stderr
 * on to the test's own.
 */
#include "driver_run.h"

#include <QDeadlineTimer>
#include <QProcess>

DriverRun runDriver(const QString& mode, const QProcessEnvironment& environment) {
  return runDriver(QStringList{mode}, environment);
}

namespace {

DriverRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess driver;
  driver.setProcessEnvironment(environment);
  driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  driver.start(program, arguments);
  if (!driver.waitForFinished(60000)) driver.kill();
  return {QString::fromUtf8(driver.readAllStandardOutput()), driver.exitCode()};
}

}  // namespace

DriverRun runDriver(const QStringList& arguments, const QProcessEnvironment& environment) {
  return run(QStringLiteral(CREDITS_WINDOWS_DRIVER), arguments, environment);
}

DriverRun runDriverOnOwnDisplay(const QStringList& arguments) {
  // The display program takes the driver as its command, so the driver's own arguments come last.
  const QStringList command = QStringList{QStringLiteral("--window-manager"), QStringLiteral("openbox"),
                                           QStringLiteral(CREDITS_WINDOWS_DRIVER)} +
                               arguments;
  return run(QStringLiteral(CREDITS_VIRTUAL_DISPLAY), command, QProcessEnvironment::systemEnvironment());
}

RunningDriver::RunningDriver(const QStringList& arguments, const QProcessEnvironment& environment) {
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(CREDITS_WINDOWS_DRIVER), arguments);
}

RunningDriver::~RunningDriver() {
  process_.closeWriteChannel();
  if (!process_.waitForFinished(60000)) process_.kill();
  process_.waitForFinished();
}

std::optional<QString> RunningDriver::nextLine(int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  while (!process_.canReadLine()) {
    // Output may arrive as part of a line, so the loop goes on with the time left, not a fresh
    // waitMs. After a failed wait or an ended process the buffer is asked once more, since a whole
    // line may have come in meanwhile.
    if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(deadline.remainingTime())) {
      if (!process_.canReadLine()) return std::nullopt;
    }
  }
  const QString line = QString::fromUtf8(process_.readLine()).trimmed();
  said_ += line + QLatin1Char('\n');
  return line;
}

void RunningDriver::tell(const QString& line) {
  process_.write((line + QLatin1Char('\n')).toUtf8());
  process_.waitForBytesWritten();
}
