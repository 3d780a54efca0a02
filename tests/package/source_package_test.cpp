// The Debian source package made from these sources
// (tools/build_package.sh): an upstream tarball of the tree without
// debian/, made the same way by anyone, and debian/ beside it, which
// dpkg-source unpacks into the tree again.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "made_packages.h"
#include "support/render_program.h"

namespace {

QString upstreamTarball() { return madeFile(QStringLiteral("credits_*.orig.tar.xz")); }

// The upstream tarball's entries, as `tar --list --verbose` shows them.
QStringList tarballEntries() {
  const ProgramRun listing =
      runProgram(QStringLiteral("tar"), {QStringLiteral("--list"), QStringLiteral("--verbose"),
                                         QStringLiteral("--numeric-owner"), QStringLiteral("--full-time"),
                                         QStringLiteral("--file"), upstreamTarball()});
  EXPECT_EQ(listing.exitCode, 0) << listing.err;
  return listing.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The tarball holds one folder, credits-VERSION, with everything but
// debian/ in it; every entry is root's, at the changelog's time, with
// modes that no umask changed, so that the same sources give the same
// bytes.
TEST(SourcePackage, UpstreamTarballIsTheTreeWithoutDebianFolderInOneFolderAndMadeTheSameByAnyone) {
  ASSERT_FALSE(upstreamTarball().isEmpty()) << "no upstream tarball in " << CREDITS_PACKAGE_FOLDER;
  const ProgramRun changelogTime = runProgram(
      QStringLiteral("dpkg-parsechangelog"), {QStringLiteral("-S"), QStringLiteral("Timestamp")});
  const QDateTime when = QDateTime::fromSecsSinceEpoch(changelogTime.out.trimmed().toLongLong());
  const QString time = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  const QString top = QStringLiteral("credits-%1/").arg(QStringLiteral(CREDITS_VERSION));
  const QStringList entries = tarballEntries();
  ASSERT_FALSE(entries.isEmpty());
  bool holdsCMakeLists = false;
  for (const QString& entry : entries) {
    // -rw-r--r-- 0/0 1234 2026-12-22 12:00:00 credits-1.0.0/README.md
    const QStringList fields = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 6) << entry;
    const QString& path = fields[5];
    EXPECT_TRUE(path.startsWith(top)) << entry;
    EXPECT_FALSE(path.startsWith(top + QStringLiteral("debian/"))) << entry;
    EXPECT_EQ(fields[1], QStringLiteral("0/0")) << entry;
    EXPECT_EQ(fields[3] + QLatin1Char(' ') + fields[4], time) << entry;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[-d]r[-w][-x]r-[-x]r-[-x]$")).match(fields[0]).hasMatch())
        << entry;
    holdsCMakeLists |= path == top + QStringLiteral("CMakeLists.txt");
  }
  EXPECT_TRUE(holdsCMakeLists);
}

// The files git keeps, but for its own (.gitignore, .gitattributes).
QSet<QString> trackedFiles() {
  const ProgramRun files = runProgram(QStringLiteral("git"), {QStringLiteral("ls-files")});
  if (files.exitCode != 0) return {};
  QSet<QString> tracked;
  for (const QString& path : files.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!QDir(path).dirName().startsWith(QStringLiteral(".git"))) tracked.insert(path);
  return tracked;
}

// dpkg-source unpacks the .dsc (its checksums, the upstream tarball and
// debian/) into the tree it was made from: each file with the bytes it has
// here, and every file that git keeps. Unpacking adds only quilt's record
// of its patches, .pc/.
TEST(SourcePackage, UnpacksIntoTheTreeItWasMadeFrom) {
  const QTemporaryDir work;
  const QString source = QDir(work.path()).filePath(QStringLiteral("source"));
  ASSERT_TRUE(unpackSource(source));
  QSet<QString> unpacked;
  for (const QString& path : filesUnder(source)) {
    if (path.startsWith(QStringLiteral(".pc/"))) continue;
    unpacked.insert(path);
    EXPECT_TRUE(bytesOf(QDir(source).filePath(path)) == bytesOf(path)) << path << " differs from the tree's";
  }
  const QSet<QString> tracked = trackedFiles();
  if (tracked.isEmpty()) GTEST_SKIP() << "not a git checkout: no list of the tree's files to compare with";
  EXPECT_EQ(listed(tracked - unpacked), "") << "kept by git, missing from the source package";
}

}  // namespace
