#include "accessibility_bus.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>

namespace {

const char* const kSessionName = "credits-test-session";
const char* const kAccessibilityName = "credits-test-accessibility";

QProcessEnvironment sessionEnvironment(const QString& runtimeFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
  // The launcher reads its settings; with the memory back end it neither
  // starts dconf on this bus nor writes the user's settings.
  environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
  return environment;
}

}  // namespace

AccessibilityBus::AccessibilityBus() {
  if (!runtimeFolder_.isValid()) return;
  // A runtime folder is the user's alone.
  QFile::setPermissions(runtimeFolder_.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  daemon_.setProcessEnvironment(sessionEnvironment(runtimeFolder_.path()));
  // What the daemon and the services it starts say is not the test's.
  daemon_.setStandardErrorFile(QProcess::nullDevice());
  daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address")});
  if (!daemon_.waitForStarted(10000)) return;
  while (!daemon_.canReadLine() && daemon_.waitForReadyRead(10000)) {
  }
  sessionAddress_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

AccessibilityBus::~AccessibilityBus() {
  QDBusConnection::disconnectFromBus(QLatin1String(kAccessibilityName));
  QDBusConnection::disconnectFromBus(QLatin1String(kSessionName));
  // The launcher, its bus and the registry end with the session.
  if (daemon_.state() != QProcess::NotRunning) {
    daemon_.terminate();
    if (!daemon_.waitForFinished(10000)) daemon_.kill();
    daemon_.waitForFinished(10000);
  }
}

QProcessEnvironment AccessibilityBus::programEnvironment(QProcessEnvironment base) const {
  base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
  return base;
}

std::optional<QDBusConnection> AccessibilityBus::connectToAccessibilityBus() {
  QDBusConnection session = QDBusConnection::connectToBus(sessionAddress_, QLatin1String(kSessionName));
  if (!session.isConnected()) return std::nullopt;
  const QDBusReply<QString> address = session.call(QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
      QStringLiteral("GetAddress")));
  if (!address.isValid()) return std::nullopt;
  QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QLatin1String(kAccessibilityName));
  if (!bus.isConnected()) return std::nullopt;
  return bus;
}
