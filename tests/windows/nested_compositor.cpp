/*
 * Runs Weston or mutter as a child process whose socket, settings and log all lie in one temporary
 * folder. The constructor prepares the environment, has the command line built, starts the process
 * in a group of its own and polls for the Wayland socket; only its appearance sets the session,
 * and an earlier return leaves it empty. The destructor ends the whole group, first by request and
 * then by force.
 */
#include "nested_compositor.h"

#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr const char* kSocket = "credits-nested";
constexpr int kStartMs = 30000;
constexpr int kEndMs = 10000;

// Nothing on Weston's desktop moves or fades by itself.
constexpr const char* kWestonConfig =
    "[shell]\n"
    "clock-format=none\n"
    "animation=none\n"
    "close-animation=none\n"
    "startup-animation=none\n"
    "focus-animation=none\n";

// Nor on mutter's: its windows appear and go without animations. GSettings
// reads them from a key file in the configuration folder.
constexpr const char* kMutterSettings =
    "[org/gnome/desktop/interface]\n"
    "enable-animations=false\n";

// GSettings' keyfile backend looks for this path under XDG_CONFIG_HOME, which the constructor
// points at the same folder. The directories come first, as QFile creates none.
void writeMutterSettings(const QDir& configuration) {
  configuration.mkpath(QStringLiteral("glib-2.0/settings"));
  QFile file(configuration.filePath(QStringLiteral("glib-2.0/settings/keyfile")));
  if (file.open(QIODevice::WriteOnly)) file.write(kMutterSettings);
}

bool isWeston(NestedCompositor::Kind kind) { return kind != NestedCompositor::Kind::Mutter; }

}  // namespace

bool NestedCompositor::installed(Kind kind) {
  if (isWeston(kind)) return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty();
  return !QStandardPaths::findExecutable(QStringLiteral("mutter")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty();
}

// For Weston this also writes weston.ini into the runtime folder, so the folder must be valid by
// then. The size goes into Weston's arguments only; mutter gets it through the environment.
QStringList NestedCompositor::command(Kind kind, QSize size) const {
  if (kind == Kind::Mutter) {
    // mutter needs a session bus of its own.
    return {QStringLiteral("dbus-run-session"), QStringLiteral("--"),           QStringLiteral("mutter"),
            QStringLiteral("--nested"),        QStringLiteral("--wayland"),     QStringLiteral("--no-x11"),
            QStringLiteral("--wayland-display=") + kSocket};
  }
  const QString shell = kind == Kind::WestonKiosk ? QStringLiteral("kiosk-shell.so") : QStringLiteral("desktop-shell.so");
  const QString config = QDir(runtime_.path()).filePath(QStringLiteral("weston.ini"));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly)) file.write(kWestonConfig);
  return {QStringLiteral("weston"),
          QStringLiteral("--backend=x11-backend.so"),
          QStringLiteral("--shell=") + shell,
          QStringLiteral("--use-pixman"),
          QStringLiteral("--width=%1").arg(size.width()),
          QStringLiteral("--height=%1").arg(size.height()),
          QStringLiteral("--socket=") + kSocket,
          QStringLiteral("--config=") + config,
          QStringLiteral("--idle-time=0")};
}

NestedCompositor::NestedCompositor(Kind kind, QSize size) {
  if (!runtime_.isValid()) return;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
  // Otherwise the child would inherit the name of a Wayland display that the tests themselves may
  // run under.
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // mutter's output, and its settings, kept apart from the user's.
  environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
                     QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
  environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime_.path());
  writeMutterSettings(QDir(runtime_.path()));
  process_.setProcessEnvironment(environment);
  process_.setStandardInputFile(QProcess::nullDevice());
  process_.setStandardOutputFile(QDir(runtime_.path()).filePath(QStringLiteral("compositor.log")));
  process_.setProcessChannelMode(QProcess::MergedChannels);
  // A group of its own, which the end takes down whole: the helpers it
  // starts (Weston's shell, mutter's bus) too.
  process_.setChildProcessModifier([] { ::setpgid(0, 0); });
  const QStringList line = command(kind, size);
  process_.start(line.front(), line.mid(1));
  if (!process_.waitForStarted()) return;
  const QString socket = QDir(runtime_.path()).filePath(QString::fromLatin1(kSocket));
  const QDeadlineTimer deadline(kStartMs);
  // The socket file is taken as the sign that clients can connect. The wait ends early if the
  // process exits, and after 30 s in any case; a process still running then is left to the
  // destructor.
  while (!QFileInfo(socket).exists()) {
    if (process_.state() != QProcess::Running || deadline.hasExpired()) return;
    QThread::msleep(50);
  }
  session_ = WaylandSession{QString::fromLatin1(kSocket), runtime_.path()};
}

NestedCompositor::~NestedCompositor() {
  // Without a process the id is 0, and a signal to group 0 would reach the tests' own group.
  if (process_.state() == QProcess::NotRunning) return;
  // The child made itself group leader, so its id is also the group's, and the minus sign below
  // addresses the group. It is read now because QProcess reports 0 once the process has ended.
  const auto group = static_cast<pid_t>(process_.processId());
  ::kill(-group, SIGTERM);
  if (process_.waitForFinished(kEndMs)) return;
  ::kill(-group, SIGKILL);
  process_.waitForFinished(kEndMs);
}

QString NestedCompositor::log() const {
  QFile file(QDir(runtime_.path()).filePath(QStringLiteral("compositor.log")));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
