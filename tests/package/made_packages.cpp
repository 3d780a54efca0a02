/*
 * Finds built packages by wildcard in one folder fixed at compile time, and unpacks them with
 * Debian's own tools. A lookup that fails gives an empty path, which both unpacking functions turn
 * into a recorded test failure and false, as they do a tool's nonzero exit.
 */
#include "made_packages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include "support/render_program.h"

QString madeFile(const QString& pattern) {
  const QDir folder(QStringLiteral(CREDITS_PACKAGE_FOLDER));
  const QStringList found = folder.entryList({pattern}, QDir::Files);
  // Several matches count as none: with credits_1.0-1_amd64.deb and credits_1.0-2_amd64.deb both
  // present, the path is empty, not an arbitrary choice.
  return found.size() == 1 ? folder.filePath(found.front()) : QString();
}

// The underscore ends the name, so credits_*.deb matches neither credits-render_ nor
// credits-dbgsym_ files.
QString binaryPackage(const QString& name) { return madeFile(name + QStringLiteral("_*.deb")); }
QString debugPackage(const QString& name) { return madeFile(name + QStringLiteral("-dbgsym_*.deb")); }
QString changesFile() { return madeFile(QStringLiteral("credits_*.changes")); }
QString sourceDescription() { return madeFile(QStringLiteral("credits_*.dsc")); }

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads like an empty one, so two missing files compare equal.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string listed(const QSet<QString>& names) {
  // QSet has no defined order; sorting makes equal sets give equal text.
  QStringList sorted(names.begin(), names.end());
  sorted.sort();
  return sorted.join(QLatin1Char('\n')).toStdString();
}

bool unpackBinary(const QString& deb, const QString& root) {
  if (deb.isEmpty()) {
    ADD_FAILURE() << "a package is missing from " << CREDITS_PACKAGE_FOLDER;
    return false;
  }
  const ProgramRun unpacked = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root});
  // ASSERT_EQ needs a void function, hence EXPECT_EQ and a returned result.
  EXPECT_EQ(unpacked.exitCode, 0) << deb << ": " << unpacked.err;
  return unpacked.exitCode == 0;
}

bool unpackSource(const QString& folder) {
  const QString dsc = sourceDescription();
  if (dsc.isEmpty()) {
    ADD_FAILURE() << "no .dsc in " << CREDITS_PACKAGE_FOLDER;
    return false;
  }
  // The packages are not signed (dpkg-buildpackage -us -uc).
  const ProgramRun unpacked =
      runProgram(QStringLiteral("dpkg-source"), {QStringLiteral("--no-check"), QStringLiteral("-x"), dsc, folder});
  EXPECT_EQ(unpacked.exitCode, 0) << unpacked.out << unpacked.err;
  return unpacked.exitCode == 0;
}

QSet<QString> filesUnder(const QString& folder) {
  QSet<QString> files;
  const QDir base(folder);
  // Without Hidden, dotfiles would be skipped.
  QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (walk.hasNext()) files.insert(base.relativeFilePath(walk.next()));
  return files;
}
