#include "app/window_icon.h"

#include <QApplication>
#include <QIcon>

namespace {

// The menu entry's Icon= name; the installed files are named after it.
const char* const kIconName = "org.example.credits";

QIcon builtInIcon() {
  QIcon icon;
  for (const int size : {32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/credits/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(kIconName)));
  }
  return icon;
}

}  // namespace

QIcon programIcon() { return QIcon::fromTheme(QLatin1String(kIconName), builtInIcon()); }

void useProgramIcon() { QApplication::setWindowIcon(programIcon()); }
