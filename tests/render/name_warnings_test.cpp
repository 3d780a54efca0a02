// A names file whose names are not all drawn as written: the run warns on
// stderr, once for each kind of loss of each name, and draws the frames as
// they are; with --strict it draws none and fails.
#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "support/render_program.h"

namespace {

struct WarningCase {
  const char* name;
  QString text;  // the names file's line under test
  int line;      // where it stands, from 1; the lines before are plain
  // The warning expected after "credits-render: warning: names file F,
  // line N: "; empty: none.
  QString warning;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

QString letters(int count) { return QString(count, QLatin1Char('a')); }

QString lengthWarning(const char* prefix, int lineLength, const char* bouncing) {
  return QStringLiteral("its credit line, \"%1\" and the name, is %2 characters long, and a line of more than 256 "
                        "characters is not drawn; %3")
      .arg(QLatin1String(prefix))
      .arg(lineLength)
      .arg(QLatin1String(bouncing));
}

const char* const kBouncingDrawn = "the bouncing name alone is drawn";

void writeNames(const QString& path, const QString& text, int line) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (int k = 1; k < line; ++k) file.write("Plain\n");
  file.write(text.toUtf8() + '\n');
}

class NameWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(NameWarnings, SayWhatIsNotDrawnAsWrittenAndTheRunGoesOn) {
  const WarningCase& c = GetParam();
  QTemporaryDir dir;
  const QString names = dir.filePath(QStringLiteral("names.txt"));
  writeNames(names, c.text, c.line);
  const QString frames = dir.filePath(QStringLiteral("frames"));
  const ProgramRun run =
      runCreditsRender({"--names", names, "--frames", "1", "--size", "32x24", "--png", frames, "--no-progress"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(QDir(frames).entryList(QDir::Files).size(), 1);
  const QStringList expected =
      c.warning.isEmpty() ? QStringList()
                          : QStringList{QStringLiteral("credits-render: warning: names file %1, line %2: %3")
                                            .arg(names)
                                            .arg(c.line)
                                            .arg(c.warning)};
  EXPECT_EQ(run.errLines(), expected) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameWarnings,
    ::testing::Values(
        WarningCase{"Cyrillic", QStringLiteral("Тарн Осипович"), 1, {}},
        WarningCase{"BaseLetters", QStringLiteral("Café Müller"), 1,
                    QStringLiteral("\"Café Müller\" is drawn as \"Cafe Muller\": Windows-1251 has no \"é\" (U+00E9), "
                                   "drawn as \"e\"; no \"ü\" (U+00FC), drawn as \"u\"")},
        WarningCase{"QuestionMarks", QStringLiteral("Œuvre Straße"), 2,
                    QStringLiteral("\"Œuvre Straße\" is drawn as \"?uvre Stra?e\": Windows-1251 has no \"Œ\" "
                                   "(U+0152), drawn as \"?\"; no \"ß\" (U+00DF), drawn as \"?\"")},
        // Control characters are drawn as their codes' glyphs, and quoted
        // written out: an escape sequence in a names file changes nothing
        // on the user's terminal.
        WarningCase{"ControlCharacters", QStringLiteral("\x1b[2JCafé\r\a!"), 1,
                    QStringLiteral("\"\\x1b[2JCafé\\r\\x07!\" is drawn as \"\\x1b[2JCafe\\r\\x07!\": Windows-1251 "
                                   "has no \"é\" (U+00E9), drawn as \"e\"")},
        // Each character once, however often it stands in the name.
        WarningCase{"EachCharacterOnce", QStringLiteral("王王"), 1,
                    QStringLiteral("\"王王\" is drawn as \"??\": Windows-1251 has no \"王\" (U+738B), drawn as \"?\"")},
        WarningCase{"APairOfCodeUnits", QString::fromUtf8("\xf0\x9f\x98\x80 Smile"), 1,
                    QString::fromUtf8("\"\xf0\x9f\x98\x80 Smile\" is drawn as \"?? Smile\": Windows-1251 has no "
                                      "\"\xf0\x9f\x98\x80\" (U+1F600), drawn as \"??\" (one \"?\" for each of its "
                                      "two UTF-16 code units)")},
        // "Programming: " is 13 characters, on the first three lines.
        WarningCase{"ProgrammingLineOf255", letters(242), 3, {}},
        WarningCase{"ProgrammingLineOf256", letters(243), 3, {}},
        WarningCase{"ProgrammingLineOf257", letters(244), 3, lengthWarning("Programming: ", 257, kBouncingDrawn)},
        // "Gratitude: " is 11, from the fourth.
        WarningCase{"GratitudeLineOf256", letters(245), 4, {}},
        WarningCase{"GratitudeLineOf257", letters(246), 4, lengthWarning("Gratitude: ", 257, kBouncingDrawn)},
        // The bouncing name is drawn alone up to 256 characters.
        WarningCase{"NameOf256", letters(256), 1, lengthWarning("Programming: ", 269, kBouncingDrawn)},
        WarningCase{"NameOf257", letters(257), 1,
                    lengthWarning("Programming: ", 270, "nor is the bouncing name, 257 characters long")}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// A letter and its accent written apart ("e" and U+0301) draw as the
// letter written with its accent: both spellings give the same frames,
// byte for byte, and the same warnings. Without that, the accent alone
// would be drawn as "?" ("Cafe?", "И?о"), though the code page has "Й".
struct Spellings {
  const char* name;
  QString apart;
  QString composed;
};

void PrintTo(const Spellings& spellings, std::ostream* os) { *os << spellings.name; }

class ComposedSpelling : public ::testing::TestWithParam<Spellings> {};

// The frames (1 and 40) and stderr of a run that draws `name` first.
std::pair<QByteArrayList, QString> drawn(const QString& name, const QString& dir) {
  const QString names = dir + QStringLiteral("/names.txt");
  writeNames(names, name, 1);
  const QString frames = dir + QStringLiteral("/frames");
  QDir(frames).removeRecursively();
  const ProgramRun run =
      runCreditsRender({"--names", names, "--frames", "40", "--every", "39", "--png", frames, "--no-progress"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  QByteArrayList written;
  for (const QString& frame : QDir(frames).entryList(QDir::Files)) {
    QFile file(QDir(frames).filePath(frame));
    written << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  EXPECT_EQ(written.size(), 2);
  return {written, run.err};
}

TEST_P(ComposedSpelling, DrawsAsTheLetterWrittenWithItsAccent) {
  QTemporaryDir dir;
  const auto [apartFrames, apartSaid] = drawn(GetParam().apart, dir.path());
  const auto [composedFrames, composedSaid] = drawn(GetParam().composed, dir.path());
  EXPECT_TRUE(apartFrames == composedFrames) << "the frames differ";
  EXPECT_EQ(apartSaid, composedSaid);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ComposedSpelling,
    ::testing::Values(Spellings{"LatinWithAnAccentTheCodePageLacks", QString::fromUtf8("Cafe\xCC\x81"),
                                QString::fromUtf8("Caf\xC3\xA9")},
                      Spellings{"CyrillicInTheCodePage", QString::fromUtf8("\xD0\x98\xCC\x86\xD0\xBE"),
                                QString::fromUtf8("\xD0\x99\xD0\xBE")}),
    [](const ::testing::TestParamInfo<Spellings>& info) { return std::string(info.param.name); });

// Both kinds of loss of one name, then --strict: every warning becomes an
// error, and no frame is drawn.
TEST(NameWarnings, StrictMakesThemErrorsAndDrawsNoFrame) {
  QTemporaryDir dir;
  const QString names = dir.filePath(QStringLiteral("names.txt"));
  writeNames(names, QStringLiteral("é") + letters(250), 4);
  const QString frames = dir.filePath(QStringLiteral("frames"));
  const ProgramRun run = runCreditsRender(
      {"--names", names, "--strict", "--frames", "1", "--size", "32x24", "--png", frames, "--no-progress"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const QStringList lines = run.errLines();
  ASSERT_EQ(lines.size(), 3) << run.err;
  const QString where = QStringLiteral("credits-render: names file %1, line 4: ").arg(names);
  EXPECT_TRUE(lines[0].startsWith(where + QStringLiteral("\"é"))) << lines[0];
  EXPECT_EQ(lines[1], where + lengthWarning("Gratitude: ", 262, kBouncingDrawn));
  EXPECT_EQ(lines[2], QStringLiteral("credits-render: --strict: 2 warnings about the names; no frame was drawn"));
  EXPECT_FALSE(QDir(frames).exists() && !QDir(frames).entryList(QDir::Files).isEmpty());
}

}  // namespace
