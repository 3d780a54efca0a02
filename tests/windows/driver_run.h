// Runs windows_driver in a process of its own and collects its output.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct DriverRun {
  QString output;
  int exitCode;
};

DriverRun runDriver(const QString& mode,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
// A mode with arguments of its own (about-frame FILE N).
DriverRun runDriver(const QStringList& arguments, const QProcessEnvironment& environment);
// On an X display of its own with a window manager (openbox), for a
// screenshot that no other test's window can cover.
DriverRun runDriverOnOwnDisplay(const QStringList& arguments);
