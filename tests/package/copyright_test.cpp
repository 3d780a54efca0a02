// debian/copyright, read as Debian's machine-readable format defines it
// (each file falls under the last stanza whose Files patterns match it),
// held against the files of the source package: the files of other
// authors, found by their content, are under stanzas of their own, and
// the licence that any file states is its stanza's.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "made_packages.h"
#include "support/render_program.h"

namespace {

struct Stanza {
  std::vector<QRegularExpression> files;
  QString copyright;
  QString licence;  // the short name, the field's first line
};

// A Files pattern: * is any run of characters, / included; ? is one.
QRegularExpression filePattern(const QString& glob) {
  QString expression = QRegularExpression::escape(glob);
  expression.replace(QStringLiteral("\\*"), QStringLiteral(".*")).replace(QStringLiteral("\\?"), QStringLiteral("."));
  return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

// The stanzas with a Files field, in order; a field's continuation lines
// begin with a space.
std::vector<Stanza> fileStanzas(const QString& path) {
  std::vector<Stanza> stanzas;
  const QString text = QString::fromUtf8(bytesOf(path));
  for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\n\\s*\n")))) {
    QMap<QString, QString> fields;
    QString current;
    for (const QString& line : paragraph.split(QLatin1Char('\n'))) {
      if (line.startsWith(QLatin1Char(' ')) && !current.isEmpty()) {
        fields[current] += QLatin1Char('\n') + line.trimmed();
      } else if (line.contains(QLatin1Char(':'))) {
        current = line.section(QLatin1Char(':'), 0, 0);
        fields[current] = line.section(QLatin1Char(':'), 1).trimmed();
      }
    }
    if (!fields.contains(QStringLiteral("Files"))) continue;
    Stanza stanza;
    for (const QString& glob : fields[QStringLiteral("Files")].split(QRegularExpression(QStringLiteral("\\s+")),
                                                                    Qt::SkipEmptyParts))
      stanza.files.push_back(filePattern(glob));
    stanza.copyright = fields[QStringLiteral("Copyright")];
    stanza.licence = fields[QStringLiteral("License")].section(QLatin1Char('\n'), 0, 0);
    stanzas.push_back(stanza);
  }
  return stanzas;
}

const Stanza* stanzaOf(const std::vector<Stanza>& stanzas, const QString& file) {
  const Stanza* found = nullptr;
  for (const Stanza& stanza : stanzas)
    for (const QRegularExpression& pattern : stanza.files)
      if (pattern.match(file).hasMatch()) found = &stanza;
  return found;
}

const QString kOurs = QStringLiteral("the credits developers");

class SourceCopyright : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(unpackSource(source_));
    stanzas_ = fileStanzas(QDir(source_).filePath(QStringLiteral("debian/copyright")));
    ASSERT_FALSE(stanzas_.empty());
    for (const QString& path : filesUnder(source_))
      if (!path.startsWith(QStringLiteral(".pc/"))) files_.insert(path);
  }

  QTemporaryDir work_;
  const QString source_ = QDir(work_.path()).filePath(QStringLiteral("source"));
  std::vector<Stanza> stanzas_;
  QSet<QString> files_;
};

// The bitmaps of the shared corpus (bmpsuite), whose author is not ours:
// every file of the source package with the bytes of one of them is under
// a stanza of another author, and every file under such a stanza is one
// of them. Each file falls under some stanza.
TEST_F(SourceCopyright, TheFilesOfOtherAuthorsAndOnlyThoseAreUnderStanzasOfTheirOwn) {
  const char* shared = std::getenv("CREDITS_SHARED");
  const QString corpus = shared != nullptr ? QDir(QString::fromLocal8Bit(shared)).filePath(QStringLiteral("bmpsuite"))
                                           : QString();
  if (corpus.isEmpty() || !QDir(corpus).exists())
    GTEST_SKIP() << "no bitmap corpus: CREDITS_SHARED does not name a folder with bmpsuite/";
  QSet<QByteArray> corpusFiles;
  QDirIterator walk(corpus, QDir::Files, QDirIterator::Subdirectories);
  while (walk.hasNext()) corpusFiles.insert(bytesOf(walk.next()));

  QSet<QString> copied;
  QSet<QString> underOthers;
  for (const QString& file : files_) {
    const Stanza* stanza = stanzaOf(stanzas_, file);
    ASSERT_NE(stanza, nullptr) << file << " is under no stanza";
    if (corpusFiles.contains(bytesOf(QDir(source_).filePath(file)))) copied.insert(file);
    if (!stanza->copyright.contains(kOurs)) underOthers.insert(file);
  }
  EXPECT_FALSE(copied.isEmpty()) << "the fuzzer's seeds hold bitmaps of the corpus";
  EXPECT_EQ(listed(underOthers), listed(copied));
}

// licensecheck's short names for the licences of our stanzas.
QString stanzaLicence(const QString& found) {
  if (found == QStringLiteral("MIT License") || found == QStringLiteral("Expat License")) return QStringLiteral("MIT");
  if (found.startsWith(QStringLiteral("Creative Commons CC0"))) return QStringLiteral("CC0-1.0");
  if (found == QStringLiteral("Public domain")) return QStringLiteral("public-domain");
  return found;
}

// Where licensecheck finds a licence in a file (the licence text, a
// licence header), it is that of the file's stanza. debian/copyright,
// which names them all, is left out.
TEST_F(SourceCopyright, TheLicenceThatAFileStatesIsItsStanzas) {
  ProgramSetting inSource;
  inSource.workingDirectory = source_;
  const ProgramRun check = runProgram(
      QStringLiteral("licensecheck"),
      {QStringLiteral("--recursive"), QStringLiteral("--machine"), QStringLiteral("--lines=0"), QStringLiteral(".")},
      inSource);
  ASSERT_EQ(check.exitCode, 0) << check.err;
  int stated = 0;
  for (const QString& line : check.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    // ./LICENSE<TAB>MIT License
    const QString file = line.section(QLatin1Char('\t'), 0, 0).mid(2);
    const QString licence = line.section(QLatin1Char('\t'), 1, 1);
    if (licence == QStringLiteral("UNKNOWN") || file == QStringLiteral("debian/copyright") ||
        file.startsWith(QStringLiteral(".pc/")))
      continue;
    ++stated;
    const Stanza* stanza = stanzaOf(stanzas_, file);
    ASSERT_NE(stanza, nullptr) << file;
    EXPECT_EQ(stanza->licence, stanzaLicence(licence)) << file << " states " << licence;
  }
  EXPECT_GT(stated, 0) << "licensecheck found no licence, not even in LICENSE:\n" << check.out;
}

}  // namespace
