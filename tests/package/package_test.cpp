// The Debian binary packages made from these sources
// (tools/build_package.sh): credits, the dialog program, and
// credits-render, the renderer. What Debian's own checkers find in them,
// how their programs were built and where their debugging symbols are,
// and, unpacked together into a temporary root as a moved installation,
// what each holds and depends on, their manual pages, their desktop files
// as their validators see them, and the renderer run from a folder that
// has nothing to do with the repository.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <string>

#include "made_packages.h"
#include "support/render_program.h"

namespace {

const QString kAppId = QStringLiteral("org.example.credits");

// Each program is the package of its name.
const char* const kPrograms[] = {"credits", "credits-render"};
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The value of `key=` in a desktop entry.
QString desktopValue(const QString& entry, const QString& key) {
  const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
  return line.match(entry).captured(1);
}

// The names of the packages in a Depends field, alternatives and all.
QSet<QString> dependencyNames(const QString& deb) {
  const ProgramRun field = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, "Depends"});
  EXPECT_EQ(field.exitCode, 0) << field.err;
  QSet<QString> names;
  for (const QString& dependency : field.out.trimmed().split(QStringLiteral(", "))) {
    for (const QString& choice : dependency.split(QStringLiteral(" | ")))
      names.insert(choice.section(QLatin1Char(' '), 0, 0));
  }
  return names;
}

class UnpackedPackage : public ::testing::Test {
 protected:
  // Both packages, as installing the renderer installs the dialog
  // program's package with it.
  void SetUp() override {
    for (const char* name : kPrograms) ASSERT_TRUE(unpackBinary(binaryPackage(QLatin1String(name)), root_.path()));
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
QSet<QString> contents(const QString& deb) {
  const ProgramRun listing = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
  EXPECT_EQ(listing.exitCode, 0) << listing.err;
  QSet<QString> entries;
  for (const QString& line : listing.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    // drwxr-xr-x root/root 0 2026-12-22 12:00 ./usr/
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_GE(fields.size(), 6) << line;
    if (fields.size() < 6 || fields[0].startsWith(QLatin1Char('d'))) continue;
    entries.insert(fields[0] + QLatin1Char(' ') + fields[1] + QLatin1Char(' ') + fields[5].mid(2));
  }
  return entries;
}

const QString kProgramMode = QStringLiteral("-rwxr-xr-x root/root ");
const QString kDataMode = QStringLiteral("-rw-r--r-- root/root ");

// The files every package of ours has: its program, manual page,
// copyright, changelog and lintian overrides.
QSet<QString> commonFiles(const QString& name) {
  return {kProgramMode + QStringLiteral("usr/bin/") + name,
          kDataMode + QStringLiteral("usr/share/man/man1/%1.1.gz").arg(name),
          kDataMode + QStringLiteral("usr/share/doc/%1/copyright").arg(name),
          kDataMode + QStringLiteral("usr/share/doc/%1/changelog.Debian.gz").arg(name),
          kDataMode + QStringLiteral("usr/share/lintian/overrides/") + name};
}

// The programs are executable, everything else is read-only data; the
// manual pages are compressed, as Debian ships them. The images, the menu
// entry, the icons and the README are the dialog program's; the renderer
// brings only itself, its manual and its metainfo.
TEST_F(UnpackedPackage, EachPackageHoldsItsProgramAndWhatGoesWithItAndNothingElse) {
  QSet<QString> dialog = commonFiles(QStringLiteral("credits"));
  dialog += {kDataMode + QStringLiteral("usr/share/applications/%1.desktop").arg(kAppId),
             kDataMode + QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kAppId),
             kDataMode + QStringLiteral("usr/share/doc/credits/README.md")};
  for (const char* image : {"Dad.BMP", "OpenGL.bmp", "Fon.bmp", "Envroll.bmp"}) {
    dialog.insert(kDataMode + QStringLiteral("usr/share/credits/Data/") + QLatin1String(image));
    EXPECT_TRUE(bytesOf(installed(QStringLiteral("share/credits/Data/")) + QLatin1String(image)) ==
                bytesOf(QStringLiteral("Data/") + QLatin1String(image)))
        << image;
  }
  for (const int size : kIconSizes)
    dialog.insert(kDataMode + QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
  EXPECT_EQ(listed(contents(binaryPackage(QStringLiteral("credits")))), listed(dialog));

  QSet<QString> renderer = commonFiles(QStringLiteral("credits-render"));
  renderer.insert(kDataMode + QStringLiteral("usr/share/metainfo/%1.render.metainfo.xml").arg(kAppId));
  EXPECT_EQ(listed(contents(binaryPackage(QStringLiteral("credits-render")))), listed(renderer));
}

// The installed README is the one for users, and whatever it links is in
// the package beside it.
TEST_F(UnpackedPackage, ReadmeIsTheUsersAndLinksOnlyWhatIsInstalled) {
  const QString readme = installed(QStringLiteral("share/doc/credits/README.md"));
  EXPECT_TRUE(bytesOf(readme) == bytesOf(QStringLiteral("docs/user/README.md")));
  const QString text = QString::fromUtf8(bytesOf(readme));
  for (const QRegularExpressionMatch& link : QRegularExpression(QStringLiteral("\\]\\(([^)]+)\\)")).globalMatch(text)) {
    const QString target = link.captured(1);
    if (target.contains(QLatin1String("://"))) continue;
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(readme).dir().filePath(target))) << "README links " << target;
  }
}

// The libraries come from the programs (dpkg-shlibdeps); the outline font
// and the dialog font are found by name at run time, so the package names
// them.
TEST(MadePackage, DialogProgramDependsOnItsLibrariesAndBothFonts) {
  const QSet<QString> names = dependencyNames(binaryPackage(QStringLiteral("credits")));
  for (const char* name : {"fonts-liberation2", "fonts-cantarell", "libc6", "libqt6widgets6", "libqt6gui6",
                           "libfreetype6", "libfontconfig1", "libglu1-mesa"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name << " is not in: " << listed(names);
}

// FFmpeg's libraries, as the programs name them in their dynamic section
// (readelf), and their packages.
const char* const kFfmpegLibraries[] = {"libavcodec", "libavformat", "libavfilter", "libavutil", "libswscale"};

QStringList neededLibraries(const QString& program) {
  const ProgramRun dynamic = runProgram(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), program});
  EXPECT_EQ(dynamic.exitCode, 0) << dynamic.err;
  QStringList needed;
  for (const QRegularExpressionMatch& match :
       QRegularExpression(QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[([^]]+)\\]")).globalMatch(dynamic.out))
    needed << match.captured(1);
  return needed;
}

bool isFfmpeg(const QString& name) {
  for (const char* library : kFfmpegLibraries)
    if (name.startsWith(QLatin1String(library))) return true;
  return false;
}

// The renderer alone links FFmpeg, so the dialog program's package pulls
// in none of it; the renderer's needs the dialog program's of its own
// version, for the images.
TEST_F(UnpackedPackage, OnlyTheRendererNeedsFfmpegAndItsPackageNeedsTheDialogProgramsOfItsVersion) {
  const QStringList dialogNeeds = neededLibraries(installed(QStringLiteral("bin/credits")));
  ASSERT_FALSE(dialogNeeds.isEmpty());
  for (const QString& library : dialogNeeds) EXPECT_FALSE(isFfmpeg(library)) << "credits links " << library;
  for (const QString& name : dependencyNames(binaryPackage(QStringLiteral("credits"))))
    EXPECT_FALSE(isFfmpeg(name)) << "the credits package depends on " << name;

  const QStringList rendererNeeds = neededLibraries(installed(QStringLiteral("bin/credits-render")));
  const QSet<QString> rendererDepends = dependencyNames(binaryPackage(QStringLiteral("credits-render")));
  for (const char* library : kFfmpegLibraries) {
    const QStringList linked = rendererNeeds.filter(QRegularExpression(QStringLiteral("^%1\\.so\\.").arg(library)));
    ASSERT_EQ(linked.size(), 1) << "credits-render links " << library << ": " << rendererNeeds.join(' ');
    // libavcodec.so.59 is in libavcodec59.
    const QString package = QString(linked.front()).remove(QStringLiteral(".so."));
    EXPECT_TRUE(rendererDepends.contains(package)) << package << " is not in: " << listed(rendererDepends);
  }
  const ProgramRun field = runProgram(QStringLiteral("dpkg-deb"),
                                      {QStringLiteral("--field"), binaryPackage(QStringLiteral("credits-render")),
                                       QStringLiteral("Depends")});
  EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|, )credits \\(= %1-[0-9]+\\)(,|$)").arg(CREDITS_VERSION))
                  .match(field.out.trimmed())
                  .hasMatch())
      << field.out;
}

// The Debian package installs the program into /usr/bin, on every
// session's path, so the menu entry names it by its name alone.
TEST_F(UnpackedPackage, DesktopEntryAndMetainfoPassTheirValidatorsAndNameWhatIsInstalled) {
  const QString entryFile = installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
  const ProgramRun entry = runProgram(QStringLiteral("desktop-file-validate"), {entryFile});
  EXPECT_EQ(entry.exitCode, 0) << entry.out << entry.err;
  EXPECT_TRUE(entry.out.isEmpty()) << entry.out;
  // Each metainfo on its own, then all with the files they refer to.
  QList<QStringList> validations;
  for (const QString& id : {kAppId, kAppId + QStringLiteral(".render")})
    validations.append({"validate", "--no-net", installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id))});
  validations.append({"validate-tree", "--no-net", root_.path()});
  for (const QStringList& args : validations) {
    const ProgramRun checked = runProgram(QStringLiteral("appstreamcli"), args);
    EXPECT_EQ(checked.exitCode, 0) << args.join(QLatin1Char(' ')) << ": " << checked.out << checked.err;
  }
  const QString desktop = QString::fromUtf8(bytesOf(entryFile));
  EXPECT_EQ(desktopValue(desktop, QStringLiteral("Exec")), QStringLiteral("credits"));
  EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/credits"))).isExecutable());
  const QString icon = desktopValue(desktop, QStringLiteral("Icon"));
  for (const int size : kIconSizes) {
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

  const QTemporaryDir debugRoot;
  ASSERT_TRUE(unpackBinary(debugPackage(QLatin1String(GetParam())), debugRoot.path()));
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

// Every package this build makes: both programs' and their debugging
// symbols'.
QStringList allBinaryPackages() {
  QStringList debs;
  for (const char* name : kPrograms) debs << binaryPackage(QLatin1String(name)) << debugPackage(QLatin1String(name));
  return debs;
}

// The .changes lists the source package and the binary ones, so lintian on
// it checks them all and the .changes itself, at every level down to the
// pedantic, the informational and the experimental, so a tag that a change
// brings fails here. What remains is overridden in debian/*lintian-overrides
// and debian/source/lintian-overrides, each with why it does not apply;
// lintian reports an override that no longer matches anything too.
TEST(MadePackage, LintianFindsNothingInTheSourceOrBinaryPackagesOrTheChanges) {
  const QString changes = changesFile();
  ASSERT_FALSE(changes.isEmpty()) << "no .changes in " << CREDITS_PACKAGE_FOLDER;
  const QString listedFiles = QString::fromUtf8(bytesOf(changes));
  QStringList made = allBinaryPackages();
  made << sourceDescription() << madeFile(QStringLiteral("credits_*.orig.tar.xz"))
       << madeFile(QStringLiteral("credits_*.debian.tar.xz"));
  for (const QString& file : made) {
    ASSERT_FALSE(file.isEmpty()) << "a package is missing from " << CREDITS_PACKAGE_FOLDER;
    EXPECT_TRUE(listedFiles.contains(QFileInfo(file).fileName())) << file << " is not in " << changes;
  }
  const ProgramRun run =
      runProgram(QStringLiteral("lintian"),
                 {QStringLiteral("--pedantic"), QStringLiteral("--display-info"), QStringLiteral("--display-experimental"),
                  QStringLiteral("--fail-on"), QStringLiteral("error,warning,info,pedantic"), changes});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.out, QString()) << "lintian's tags";
}

// Every package is of format 2.0 with its members compressed by xz, and
// carries the version of the sources with a Debian revision.
TEST(MadePackage, EveryPackageIsXzCompressedAndVersionedWithADebianRevision) {
  for (const QString& deb : allBinaryPackages()) {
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
