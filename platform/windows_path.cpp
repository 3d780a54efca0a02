#include "platform/windows_path.h"

#include <QDir>

namespace win {

QString localPath(const QString& windowsPath) {
  // Qt does not read a backslash as a separator where the platform does not
  // (it may be part of a file name there), so it is replaced first.
  QString path = windowsPath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir::toNativeSeparators(path);
}

}  // namespace win
