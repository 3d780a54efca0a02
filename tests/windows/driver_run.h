// Runs windows_driver in a process of its own and collects its output.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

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

// windows_driver running beside the test, which reads what it says as it
// says it and writes lines to its input. Going, it closes the input, which
// ends the driver, and waits for its end.
class RunningDriver {
 public:
  RunningDriver(const QStringList& arguments, const QProcessEnvironment& environment);
  ~RunningDriver();
  RunningDriver(const RunningDriver&) = delete;
  RunningDriver& operator=(const RunningDriver&) = delete;

  // The next line it says, within `waitMs`; none when it says none by then.
  std::optional<QString> nextLine(int waitMs);
  void tell(const QString& line);
  // Everything it has said, for a failure's message.
  const QString& said() const { return said_; }

 private:
  QProcess process_;
  QString said_;
};
