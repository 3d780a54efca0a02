/*
 * Queues Qt's messages in one process-wide list from the constructor of PlatformStart to its
 * destructor. A fatal message ends the process from inside the handler, with the queued plugin
 * messages as its reasons. Otherwise the destructor replays the queue in order and empties it.
 */
#include "tools/credits_render/platform_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tools/credits_render/render_problem.h"

namespace credits_render {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::vector<HeldMessage>& heldMessages() {
  static std::vector<HeldMessage> messages;
  return messages;
}

// What Qt said about its platform plugins, the reasons of the failure.
std::string pluginReasons() {
  std::string reasons;
  for (const HeldMessage& message : heldMessages()) {
    if (message.category != "qt.qpa.plugin") continue;
    reasons += (reasons.empty() ? "" : "; ") + message.text.toStdString();
  }
  return reasons.empty() ? "no reason given" : reasons;
}

[[noreturn]] void endWithoutPlatform() {
  const char* asked = std::getenv("QT_QPA_PLATFORM");
  report(failure(std::string("Qt could start none of the platforms tried (") + (asked != nullptr ? asked : "") +
                 "): " + pluginReasons()));
  std::exit(kExitFailure);
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt aborts the process once a handler returns from a fatal message, so this call must not
  // return.
  if (type == QtFatalMsg) endWithoutPlatform();
  heldMessages().push_back({type, QByteArray(context.category), text});
}

}  // namespace

PlatformStart::PlatformStart() { qInstallMessageHandler(holdBack); }

PlatformStart::~PlatformStart() {
  // Comes before the replay: qt_message_output goes through the installed handler, and holdBack
  // would append to the very list being walked.
  qInstallMessageHandler(nullptr);
  for (const HeldMessage& message : heldMessages()) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  heldMessages().clear();
}

}  // namespace credits_render
