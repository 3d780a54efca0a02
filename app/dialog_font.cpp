#include "app/dialog_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <string>

#include "platform/win/failure_report.h"

namespace {

const char* const kFamily = "Cantarell";
constexpr int kPointSize = 8;

}  // namespace

QFont dialogFont() { return QFont(QString::fromLatin1(kFamily), kPointSize); }

void useDialogFont() {
  // fontconfig would answer any family with some other face; only the
  // real one has the widths the layouts were measured for.
  if (!QFontDatabase::hasFamily(QString::fromLatin1(kFamily))) {
    // Through the platform's reports, as a stand-in's reason would go: to
    // stderr, or to the sink a test or credits-render has set.
    win::reportFailure("credits", std::string("the dialog font ") + kFamily + " is not installed; captions may be cut");
    return;
  }
  QApplication::setFont(dialogFont());
}
