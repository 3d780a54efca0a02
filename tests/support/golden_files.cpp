/*
 * Reads the golden run's two settings from the environment and builds the paths for stored and
 * failed outputs.
 */
#include "support/golden_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

bool regeneratingGoldens() {
  return QProcessEnvironment::systemEnvironment().value(QStringLiteral("CREDITS_REGENERATE_GOLDEN")) ==
         QLatin1String("1");
}

QString storedGolden(const QString& name) {
  const QString data = QProcessEnvironment::systemEnvironment().value(QStringLiteral("CREDITS_TEST_DATA"));
  return QDir(data).filePath(QStringLiteral("golden/") + name);
}

QString failureOutput(const QString& name) {
  QDir dir(QCoreApplication::applicationDirPath());
  // mkpath also succeeds when the folder is already there, so each failing test may call this.
  dir.mkpath(QStringLiteral("golden-failures"));
  return dir.filePath(QStringLiteral("golden-failures/") + name);
}
