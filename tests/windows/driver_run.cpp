#include "driver_run.h"

#include <QProcess>

DriverRun runDriver(const QString& mode, const QProcessEnvironment& environment) {
  QProcess driver;
  driver.setProcessEnvironment(environment);
  driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  driver.start(QStringLiteral(CREDITS_WINDOWS_DRIVER), {mode});
  if (!driver.waitForFinished(60000)) driver.kill();
  return {QString::fromUtf8(driver.readAllStandardOutput()), driver.exitCode()};
}
