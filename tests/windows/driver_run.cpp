#include "driver_run.h"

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
  const QStringList command = QStringList{QStringLiteral("--window-manager"), QStringLiteral("openbox"),
                                           QStringLiteral(CREDITS_WINDOWS_DRIVER)} +
                               arguments;
  return run(QStringLiteral(CREDITS_VIRTUAL_DISPLAY), command, QProcessEnvironment::systemEnvironment());
}
