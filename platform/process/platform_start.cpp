#include "platform/process/platform_start.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <vector>

#include "platform/win/failure_report.h"

namespace platform {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// The handler Qt calls is a plain function, so what it needs is here.
struct Holding {
  std::string program;
  std::string asked;
  std::vector<HeldMessage> messages;
};

Holding& holding() {
  static Holding state;
  return state;
}

bool fromThePlugins(const HeldMessage& message) { return message.category == "qt.qpa.plugin"; }
bool isWarning(const HeldMessage& message) { return message.type != QtDebugMsg && message.type != QtInfoMsg; }

// What Qt said of the start, "; " between the messages `counts` takes.
std::string reasons(bool (*counts)(const HeldMessage&)) {
  std::string text;
  for (const HeldMessage& message : holding().messages) {
    if (counts(message)) text += (text.empty() ? "" : "; ") + message.text.toStdString();
  }
  return text.empty() ? "no reason given" : text;
}

// Once the run's one line is out, nothing Qt says is.
void dropAll(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

// The run ends here, the application object, if made, left as it is:
// Qt's tear-down of a platform that did not fully start is no path it is
// made for (linuxfb's input handlers, for one, are dropped half freed).
[[noreturn]] void endWith(const std::string& line) {
  writeReportLine(holding().program, line);
  holding().messages.clear();
  qInstallMessageHandler(dropAll);
  std::exit(EXIT_FAILURE);
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    endWith("Qt could start none of the platforms tried (" + holding().asked + "): " + reasons(fromThePlugins));
  }
  holding().messages.push_back({type, QByteArray(context.category), text});
}

void passOn() {
  qInstallMessageHandler(nullptr);
  for (const HeldMessage& message : holding().messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  holding().messages.clear();
}

}  // namespace

PlatformStart::PlatformStart(std::string program, std::string asked) {
  holding() = {std::move(program), std::move(asked), {}};
  qInstallMessageHandler(holdBack);
}

PlatformStart::~PlatformStart() { passOn(); }

void PlatformStart::finish() {
  // Qt makes no window without a screen: it ends the process at the first.
  if (QGuiApplication::primaryScreen() == nullptr) {
    endWith("Qt's platform " + QGuiApplication::platformName().toStdString() +
            " started with no screen to show windows on: " + reasons(isWarning));
  }
  passOn();
}

}  // namespace platform
