#include "platform/files/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// CREDITS_INSTALLED_DATA, set by the build from the installation's layout,
// is the installed Data folder seen from the installed executable's folder.

namespace win {

namespace {

const QString kDataFolder = QStringLiteral("Data");

bool workingDirectoryHasDataFolder() { return QFileInfo(kDataFolder).isDir(); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A path as the program writes it, "Data\Dad.BMP", in this platform's form:
// every backslash becomes the platform's separator; a relative path stays
// relative, so it is found under the working directory. Qt does not read a
// backslash as a separator where the platform does not (it may be part of
// a file name there), so it is replaced first.
QString localPath(const QString& windowsPath) {
  QString path = windowsPath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir::toNativeSeparators(path);
}

}  // namespace

QString installedDataFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QLatin1String(CREDITS_INSTALLED_DATA));
}

QString dataFilePath(const QString& windowsPath) {
  const QString local = localPath(windowsPath);
  const QString inData = kDataFolder + QDir::separator();
  if (!local.startsWith(inData) || workingDirectoryHasDataFolder()) return local;
  return QDir(installedDataFolder()).filePath(QDir::fromNativeSeparators(local.mid(inData.size())));
}

QString missingFileReason(const QString& file) {
  const QString absolute = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
  const bool triedInstalled =
      !workingDirectoryHasDataFolder() && absolute.startsWith(installedDataFolder() + QLatin1Char('/'));
  if (!triedInstalled)
    return QStringLiteral("the file does not exist (the working folder is %1)").arg(shown(QDir::currentPath()));
  return QStringLiteral("the file does not exist (looked for in %1, which is not there, then in %2)")
      .arg(shown(QDir::current().filePath(kDataFolder)), shown(installedDataFolder()));
}

}  // namespace win
