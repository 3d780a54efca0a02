// The Debian package made from these sources (tools/build_package.sh):
// what Debian's own checkers find in it, how its programs were built and
// where their debugging symbols are, and, unpacked into a temporary root
// as a moved installation, what it holds and depends on, its manual
// pages, its desktop files as their validators see them, and its renderer
// run from a folder that has nothing to do with the repository.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <string>

#include "support/render_program.h"

namespace {

const QString kAppId = QStringLiteral("org.example.credits");

// The one file of the package folder whose name matches `pattern`, or
// nothing.
QString madeFile(const QString& pattern) {
  const QDir folder(QStringLiteral(CREDITS_PACKAGE_FOLDER));
  const QStringList found = folder.entryList({pattern}, QDir::Files);
  return found.size() == 1 ? folder.filePath(found.front()) : QString();
}

QString packageFile() { return madeFile(QStringLiteral("credits_*.deb")); }
QString debugPackageFile() { return madeFile(QStringLiteral("credits-dbgsym_*.deb")); }
QString changesFile() { return madeFile(QStringLiteral("credits_*.changes")); }

const char* const kPrograms[] = {"credits", "credits-render"};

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

// What `dpkg-deb -c` lists: every file and link with its mode and owner.
// The programs are executable, everything else is read-only data; the
// manual pages and the README are compressed, as Debian ships them.
TEST_F(UnpackedPackage, HoldsTheProgramsImagesManualsDesktopFilesAndDocumentsAndNothingElse) {
  const ProgramRun listing = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb_});
  ASSERT_EQ(listing.exitCode, 0) << listing.err;
  QSet<QString> entries;
  for (const QString& line : listing.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    // drwxr-xr-x root/root 0 2026-12-22 12:00 ./usr/
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 6) << line;
    if (fields[0].startsWith(QLatin1Char('d'))) continue;
    entries.insert(fields[0] + QLatin1Char(' ') + fields[1] + QLatin1Char(' ') + fields[5].mid(2));
  }
  const QString program = QStringLiteral("-rwxr-xr-x root/root ");
  const QString data = QStringLiteral("-rw-r--r-- root/root ");
  QSet<QString> expected = {
      data + QStringLiteral("usr/share/applications/%1.desktop").arg(kAppId),
      data + QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kAppId),
      data + QStringLiteral("usr/share/doc/credits/README.md.gz"),
      data + QStringLiteral("usr/share/doc/credits/copyright"),
      data + QStringLiteral("usr/share/doc/credits/changelog.Debian.gz"),
      data + QStringLiteral("usr/share/lintian/overrides/credits"),
  };
  for (const char* name : kPrograms) {
    expected.insert(program + QStringLiteral("usr/bin/") + QLatin1String(name));
    expected.insert(data + QStringLiteral("usr/share/man/man1/%1.1.gz").arg(QLatin1String(name)));
  }
  for (const char* image : {"Dad.BMP", "OpenGL.bmp", "Fon.bmp", "Envroll.bmp"}) {
    expected.insert(data + QStringLiteral("usr/share/credits/Data/") + QLatin1String(image));
    EXPECT_TRUE(bytesOf(installed(QStringLiteral("share/credits/Data/")) + QLatin1String(image)) ==
                bytesOf(QStringLiteral("Data/") + QLatin1String(image)))
        << image;
  }
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    expected.insert(data + QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
  EXPECT_EQ(listed(entries), listed(expected));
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

// One program of the package, unpacked.
class PackagedProgram : public UnpackedPackage, public ::testing::WithParamInterface<const char*> {
 protected:
  QString program() const { return installed(QStringLiteral("bin/") + QLatin1String(GetParam())); }
};

// hardening-check's checks of Debian's hardening flags: PIE, the stack
// protector, fortified libc calls, read-only relocations and immediate
// binding. Its control-flow check is left out: Debian 12's C start files
// (Scrt1.o, crti.o) carry no marks of branch targets, and the linker gives
// a program the mark only when every object it links has it. Its stack
// clash check says "unknown", never "no", when no stack frame is large
// enough to need probes.
TEST_P(PackagedProgram, IsBuiltWithDebiansHardening) {
  const ProgramRun run = runProgram(QStringLiteral("hardening-check"), {QStringLiteral("--nocfprotection"), program()});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* check : {"Position Independent Executable", "Stack protected", "Fortify Source functions",
                            "Read-only relocations", "Immediate binding"})
    EXPECT_TRUE(run.out.contains(QStringLiteral(" %1: yes").arg(QLatin1String(check)))) << check << ":\n" << run.out;
}

// The program is stripped; its debugging symbols are in the -dbgsym
// package, readable by all, at the path of its build ID, where debuggers
// look for them.
TEST_P(PackagedProgram, IsStrippedWithItsSymbolsInTheDebugPackageUnderItsBuildId) {
  const ProgramRun notes = runProgram(QStringLiteral("readelf"), {QStringLiteral("--notes"), program()});
  const QString buildId = QRegularExpression(QStringLiteral("Build ID: ([0-9a-f]+)")).match(notes.out).captured(1);
  ASSERT_GT(buildId.size(), 2) << notes.out << notes.err;
  const auto sections = [](const QString& file) {
    return runProgram(QStringLiteral("readelf"), {QStringLiteral("--section-headers"), QStringLiteral("--wide"), file})
        .out;
  };
  EXPECT_FALSE(sections(program()).contains(QLatin1String(".debug_info"))) << "not stripped";
  EXPECT_FALSE(sections(program()).contains(QLatin1String(".symtab"))) << "not stripped";

  const QString debugPackage = debugPackageFile();
  ASSERT_FALSE(debugPackage.isEmpty()) << "no -dbgsym package in " << CREDITS_PACKAGE_FOLDER;
  const QTemporaryDir debugRoot;
  const ProgramRun unpacked =
      runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), debugPackage, debugRoot.path()});
  ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
  const QString symbols =
      QDir(debugRoot.path())
          .filePath(QStringLiteral("usr/lib/debug/.build-id/%1/%2.debug").arg(buildId.left(2), buildId.mid(2)));
  ASSERT_TRUE(QFileInfo::exists(symbols)) << symbols;
  // 0644, as every data file of a package; not executable.
  EXPECT_EQ(QFileInfo(symbols).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                  QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_TRUE(sections(symbols).contains(QLatin1String(".debug_info"))) << symbols;
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, PackagedProgram, ::testing::ValuesIn(kPrograms),
    [](const ::testing::TestParamInfo<const char*>& info) {
      return QString::fromLatin1(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    });

// The tags of one section of a manual page: the first line after each .TP,
// without its macro and with roff's \- as a plain hyphen.
QStringList manualTags(const QString& page, const QString& section) {
  QStringList tags;
  QString current;
  const QStringList lines = page.split(QLatin1Char('\n'));
  for (qsizetype k = 0; k < lines.size(); ++k) {
    if (lines[k].startsWith(QLatin1String(".SH "))) current = lines[k].mid(4).remove(QLatin1Char('"'));
    if (current == section && lines[k] == QLatin1String(".TP") && k + 1 < lines.size())
      tags << lines[k + 1].section(QLatin1Char(' '), 1).replace(QLatin1String("\\-"), QLatin1String("-"));
  }
  return tags;
}

QSet<QString> matches(const QString& text, const QString& pattern) {
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
    found.insert(match.captured(1));
  return found;
}

// The renderer's installed manual page and its --help cannot drift apart:
// each option that the help lists is a tag of the page's OPTIONS, and the
// page's EXIT STATUS gives the statuses of the help's last line and no
// others.
TEST_F(UnpackedPackage, RendererManualDescribesEachOptionAndExitStatusOfItsHelp) {
  ProgramSetting setting;
  setting.program = installed(QStringLiteral("bin/credits-render"));
  const ProgramRun help = runCreditsRender({"--help"}, setting);
  ASSERT_EQ(help.exitCode, 0) << help.err;
  const ProgramRun page = runProgram(
      QStringLiteral("gzip"), {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/credits-render.1.gz"))});
  ASSERT_EQ(page.exitCode, 0) << page.err;

  const QSet<QString> helpOptions = matches(help.out, QStringLiteral("(?m)^  (--?[a-z][a-z-]*)"));
  ASSERT_GE(helpOptions.size(), 2) << help.out;
  const QSet<QString> pageOptions = matches(manualTags(page.out, QStringLiteral("OPTIONS")).join(QLatin1Char('\n')),
                                            QStringLiteral("(--?[a-z][a-z-]*)"));
  EXPECT_EQ(listed(helpOptions - pageOptions), "") << "options of --help missing from the manual";

  const QString exitLine = QRegularExpression(QStringLiteral("(?m)^Exit status: (.*)$")).match(help.out).captured(1);
  const QSet<QString> helpStatuses = matches(exitLine, QStringLiteral("(?:^|, )(\\d+) "));
  ASSERT_FALSE(helpStatuses.isEmpty()) << help.out;
  const QSet<QString> pageStatuses =
      matches(manualTags(page.out, QStringLiteral("EXIT STATUS")).join(QLatin1Char('\n')), QStringLiteral("(\\d+)"));
  EXPECT_EQ(listed(pageStatuses), listed(helpStatuses));
}

// lintian on the .changes checks both packages it lists and the .changes
// itself, at every level down to the pedantic and the informational, so
// a tag that a change brings fails here. What remains is overridden in
// debian/*.lintian-overrides, each with why it does not apply; lintian
// reports an override that no longer matches anything too.
TEST(MadePackage, LintianFindsNothingInEitherPackageOrTheChanges) {
  const QString changes = changesFile();
  ASSERT_FALSE(changes.isEmpty()) << "no .changes in " << CREDITS_PACKAGE_FOLDER;
  const QString listedFiles = QString::fromUtf8(bytesOf(changes));
  for (const QString& deb : {packageFile(), debugPackageFile()}) {
    ASSERT_FALSE(deb.isEmpty());
    EXPECT_TRUE(listedFiles.contains(QFileInfo(deb).fileName())) << deb << " is not in " << changes;
  }
  const ProgramRun run = runProgram(
      QStringLiteral("lintian"), {QStringLiteral("--pedantic"), QStringLiteral("--display-info"),
                                  QStringLiteral("--fail-on"), QStringLiteral("error,warning,info,pedantic"), changes});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.out, QString()) << "lintian's tags";
}

// Both packages are of format 2.0 with their members compressed by xz,
// and carry the version of the sources with a Debian revision.
TEST(MadePackage, BothPackagesAreXzCompressedAndVersionedWithADebianRevision) {
  for (const QString& deb : {packageFile(), debugPackageFile()}) {
    ASSERT_FALSE(deb.isEmpty());
    const ProgramRun members = runProgram(QStringLiteral("ar"), {QStringLiteral("t"), deb});
    EXPECT_EQ(members.out, QStringLiteral("debian-binary\ncontrol.tar.xz\ndata.tar.xz\n")) << deb << members.err;
    const ProgramRun version =
        runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Version")});
    // 1.0.0-1: the version of the sources, then the Debian revision.
    const QString field = version.out.trimmed();
    EXPECT_EQ(field.section(QLatin1Char('-'), 0, 0), QStringLiteral(CREDITS_VERSION)) << deb;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[^-]+-[0-9]+$")).match(field).hasMatch()) << deb << ": " << field;
  }
}

}  // namespace
