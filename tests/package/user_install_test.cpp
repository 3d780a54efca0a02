// An install of this build as a user makes it (cmake --install with a
// prefix of their own, not on the path), and its removal by the
// uninstall script. The install is of the default component, so that its
// list of what was installed does not replace the one of an install the
// developer made from this build (install_manifest.txt).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "made_packages.h"
#include "support/render_program.h"

namespace {

const QString kManifest = QStringLiteral(CREDITS_BINARY_DIR "/install_manifest_Unspecified.txt");

class UserInstall : public ::testing::Test {
 protected:
  // A home folder with a space in its name, as some have, and a file of
  // another program already where the menu entry goes.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(prefix_ + QStringLiteral("/share/applications")));
    QFile other(othersEntry());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Desktop Entry]\n");
    other.close();
    const ProgramRun install =
        runProgram(QStringLiteral(CREDITS_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(CREDITS_BINARY_DIR), QStringLiteral("--prefix"),
                    prefix_, QStringLiteral("--component"), QStringLiteral("Unspecified")});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
  }

  QString installed(const QString& path) const { return prefix_ + QLatin1Char('/') + path; }
  QString othersEntry() const { return installed(QStringLiteral("share/applications/other.desktop")); }

  QTemporaryDir home_;
  const QString prefix_ = home_.path() + QStringLiteral("/my home/.local");
};

// The manual pages and the licence come with the programs, and the README
// is the one for users.
TEST_F(UserInstall, InstallsTheManualPagesTheLicenceAndTheUsersReadme) {
  for (const char* page : {"credits.1", "credits-render.1"})
    EXPECT_TRUE(bytesOf(installed(QStringLiteral("share/man/man1/") + QLatin1String(page))) ==
                bytesOf(QStringLiteral("man/") + QLatin1String(page)))
        << page;
  EXPECT_TRUE(bytesOf(installed(QStringLiteral("share/doc/credits/LICENSE"))) == bytesOf(QStringLiteral("LICENSE")));
  EXPECT_TRUE(bytesOf(installed(QStringLiteral("share/doc/credits/README.md"))) ==
              bytesOf(QStringLiteral("docs/user/README.md")));
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/org.example.credits.png").arg(size)));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
  }
}

// The desktop finds the menu entry's program with the path its session
// had at login, which does not hold the new prefix yet; GLib's launcher
// (gio launch) looks it up the same way, and refuses an entry whose
// program it cannot find. Started with a scale factor it refuses, the
// program says so at once and ends: its line shows it was started.
TEST_F(UserInstall, MenuEntryStartsTheInstalledProgramWithAPathThatLacksThePrefix) {
  const QString entry = installed(QStringLiteral("share/applications/org.example.credits.desktop"));
  const ProgramRun valid = runProgram(QStringLiteral("desktop-file-validate"), {entry});
  EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
  EXPECT_TRUE(valid.out.isEmpty()) << valid.out;

  const QString said = home_.path() + QStringLiteral("/launched.err");
  QProcess launcher;
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
  environment.insert(QStringLiteral("HOME"), home_.path());
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("refused"));
  launcher.setProcessEnvironment(environment);
  launcher.setStandardErrorFile(said);
  launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
  ASSERT_TRUE(launcher.waitForFinished());
  ASSERT_EQ(launcher.exitCode(), 0) << bytesOf(said).toStdString();
  // The program runs on its own once launched; its line comes in a moment.
  EXPECT_TRUE(QTest::qWaitFor([&] { return bytesOf(said).contains("credits: QT_SCALE_FACTOR"); }, 60'000))
      << bytesOf(said).toStdString();
}

// Removal by the list of what was installed leaves no file and no folder
// of ours, and the other program's entry where it was.
TEST_F(UserInstall, RemovalLeavesNothingOfOursAndWhatWasThereBefore) {
  const ProgramRun removal = runProgram(
      QStringLiteral(CREDITS_CMAKE), {QStringLiteral("-DCREDITS_MANIFEST=") + kManifest, QStringLiteral("-P"),
                                      QStringLiteral("cmake/uninstall.cmake")});
  ASSERT_EQ(removal.exitCode, 0) << removal.out << removal.err;
  EXPECT_EQ(listed(filesUnder(home_.path())), "my home/.local/share/applications/other.desktop");
  QSet<QString> folders;
  const QDir base(home_.path());
  QDirIterator walk(home_.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (walk.hasNext()) folders.insert(base.relativeFilePath(walk.next()));
  EXPECT_EQ(listed(folders), "my home\nmy home/.local\nmy home/.local/share\nmy home/.local/share/applications");
}

}  // namespace
