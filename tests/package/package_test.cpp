// The Debian package of this build, unpacked into a temporary root as a
// moved installation: what it holds and depends on, its desktop files as
// their validators see them, and its renderer run from a folder that has
// nothing to do with the repository.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <string>

#include "render_program.h"

namespace {

const QString kAppId = QStringLiteral("org.example.credits");

QString packageFile() {
  const QStringList debs =
      QDir(QStringLiteral(CREDITS_PACKAGE_FOLDER)).entryList({QStringLiteral("credits_*.deb")}, QDir::Files);
  return debs.size() == 1 ? QDir(QStringLiteral(CREDITS_PACKAGE_FOLDER)).filePath(debs.front()) : QString();
}

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line each, in order, for a readable difference.
std::string listed(const QSet<QString>& names) {
  QStringList sorted(names.begin(), names.end());
  sorted.sort();
  return sorted.join(QLatin1Char('\n')).toStdString();
}

// The value of `key=` in a desktop entry.
QString desktopValue(const QString& entry, const QString& key) {
  const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
  return line.match(entry).captured(1);
}

class UnpackedPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    deb_ = packageFile();
    ASSERT_FALSE(deb_.isEmpty()) << "not exactly one package in " << CREDITS_PACKAGE_FOLDER;
    const ProgramRun unpacked = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, root_.path()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
  }

  QString installed(const QString& path) const { return QDir(root_.path()).filePath(QStringLiteral("usr/") + path); }

  // Frame 2 of the unpacked renderer, run in `folder`; its stderr lines.
  QImage renderUnpacked(const QString& folder, QStringList& errors) const {
    ProgramSetting setting;
    setting.program = installed(QStringLiteral("bin/credits-render"));
    setting.workingDirectory = folder;
    return render(setting, errors);
  }

  // The same frame from the renderer of this build, run in the repository
  // root, whose Data/ holds the real images.
  static QImage renderInRepository() {
    QStringList errors;
    const QImage frame = render({}, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n'));
    return frame;
  }

  QString deb_;
  QTemporaryDir root_;

 private:
  static QImage render(const ProgramSetting& setting, QStringList& errors) {
    QTemporaryDir out;
    const QString frames = QDir(out.path()).filePath(QStringLiteral("frames"));
    const ProgramRun run = runCreditsRender({"--frames", "2", "--size", "160x100", "--png", frames}, setting);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    errors = run.errLines();
    return QImage(QDir(frames).filePath(QStringLiteral("frame-000002.png")));
  }
};

TEST_F(UnpackedPackage, RendererFromAnUnrelatedFolderShowsTheInstalledImages) {
  const QTemporaryDir elsewhere;
  QStringList errors;
  const QImage frame = renderUnpacked(elsewhere.path(), errors);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n'));
  ASSERT_FALSE(frame.isNull());
  // Grey stand-ins for any of the four textures would change the frame.
  EXPECT_TRUE(frame == renderInRepository()) << "the unpacked renderer's frame differs from the repository's";
}

// The working directory's own Data folder comes first, even when it holds
// none of the images: the installed ones are not read, and the messages
// name the working folder only.
TEST_F(UnpackedPackage, AWorkingFolderWithItsOwnDataFolderIsReadInstead) {
  const QTemporaryDir working;
  ASSERT_TRUE(QDir(working.path()).mkdir(QStringLiteral("Data")));
  QStringList errors;
  const QImage frame = renderUnpacked(working.path(), errors);
  ASSERT_EQ(errors.size(), 4) << errors.join(QLatin1Char('\n'));
  for (const QString& error : errors) {
    EXPECT_TRUE(error.contains(QLatin1String("the working folder is ") + working.path())) << error;
    EXPECT_FALSE(error.contains(installed(QStringLiteral("share")))) << error;
  }
  EXPECT_FALSE(frame == renderInRepository()) << "the grey stand-ins do not show in the frame";
}

TEST_F(UnpackedPackage, HoldsTheProgramsImagesDesktopFilesAndReadmeAndNothingElse) {
  QSet<QString> files;
  QDirIterator walk(root_.path(), QDir::Files, QDirIterator::Subdirectories);
  while (walk.hasNext()) files.insert(QDir(root_.path()).relativeFilePath(walk.next()));
  QSet<QString> expected = {
      QStringLiteral("usr/bin/credits"),
      QStringLiteral("usr/bin/credits-render"),
      QStringLiteral("usr/share/applications/%1.desktop").arg(kAppId),
      QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kAppId),
      QStringLiteral("usr/share/doc/credits/README.md"),
  };
  for (const char* image : {"Dad.BMP", "OpenGL.bmp", "Fon.bmp", "Envroll.bmp"}) {
    expected.insert(QStringLiteral("usr/share/credits/Data/") + QLatin1String(image));
    EXPECT_TRUE(bytesOf(installed(QStringLiteral("share/credits/Data/")) + QLatin1String(image)) ==
                bytesOf(QStringLiteral("Data/") + QLatin1String(image)))
        << image;
  }
  for (const int size : {32, 48, 64, 128, 256})
    expected.insert(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
  EXPECT_EQ(listed(files), listed(expected));
  for (const char* program : {"bin/credits", "bin/credits-render"})
    EXPECT_TRUE(QFileInfo(installed(QLatin1String(program))).isExecutable()) << program;
}

// The libraries come from the programs (dpkg-shlibdeps); the outline font
// and the dialog font are found by name at run time, so the package names
// them.
TEST_F(UnpackedPackage, DependsOnTheLibrariesOfItsProgramsAndBothFonts) {
  const ProgramRun field = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb_, "Depends"});
  ASSERT_EQ(field.exitCode, 0) << field.err;
  QSet<QString> names;
  for (const QString& dependency : field.out.trimmed().split(QStringLiteral(", "))) {
    for (const QString& choice : dependency.split(QStringLiteral(" | ")))
      names.insert(choice.section(QLatin1Char(' '), 0, 0));
  }
  for (const char* name : {"fonts-liberation2", "fonts-cantarell", "libc6", "libqt6widgets6", "libqt6gui6",
                           "libfreetype6", "libfontconfig1", "libglu1-mesa"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name << " is not in: " << field.out;
}

TEST_F(UnpackedPackage, DesktopEntryAndMetainfoPassTheirValidatorsAndNameWhatIsInstalled) {
  const QString entryFile = installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
  const ProgramRun entry = runProgram(QStringLiteral("desktop-file-validate"), {entryFile});
  EXPECT_EQ(entry.exitCode, 0) << entry.out << entry.err;
  EXPECT_TRUE(entry.out.isEmpty()) << entry.out;
  // The metainfo on its own, then with the files it refers to.
  const QString metainfo = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
  for (const QStringList& args : {QStringList{"validate", "--no-net", metainfo},
                                  QStringList{"validate-tree", "--no-net", root_.path()}}) {
    const ProgramRun checked = runProgram(QStringLiteral("appstreamcli"), args);
    EXPECT_EQ(checked.exitCode, 0) << args.join(QLatin1Char(' ')) << ": " << checked.out << checked.err;
  }
  const QString desktop = QString::fromUtf8(bytesOf(entryFile));
  EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/") + desktopValue(desktop, QStringLiteral("Exec")))).isExecutable());
  const QString icon = desktopValue(desktop, QStringLiteral("Icon"));
  for (const int size : {48, 128, 256}) {
    const QImage image(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon)));
    EXPECT_EQ(image.size(), QSize(size, size)) << "icon " << icon << " at " << size;
  }
}

}  // namespace
