/*
 * Runs the driver program to its end, for at most a minute, and returns its standard output
 * decoded as UTF-8 with its exit code.
 */
#include "driver_run.h"

#include <QProcess>

DriverRun runDriver(const QString& mode, const QProcessEnvironment& environment) {
  return runDriver(QStringList{mode}, environment);
}

DriverRun runDriver(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess driver;
  driver.setProcessEnvironment(environment);
  // The driver's error messages go straight to this process's stderr, so the collected output
  // holds only the report lines.
  driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  driver.start(QStringLiteral(CREDITS_WINDOWS_DRIVER), arguments);
  if (!driver.waitForFinished(60000)) driver.kill();
  return {QString::fromUtf8(driver.readAllStandardOutput()), driver.exitCode()};
}
