// Runs windows_driver in a process of its own and collects its output.
#pragma once

#include <QProcessEnvironment>
#include <QString>

struct DriverRun {
  QString output;
  int exitCode;
};

DriverRun runDriver(const QString& mode,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
