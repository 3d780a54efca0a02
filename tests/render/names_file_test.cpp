// The names file: line ends, empty names, the limit of the list, and files
// that cannot be used.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/test_about.h"
#include "tools/credits_render/names_file.h"

namespace credits_render {
namespace {

class NamesFileTest : public ::testing::Test {
 protected:
  std::string write(const QByteArray& bytes) {
    const QString path = dir_.filePath(QStringLiteral("names.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path.toStdString();
  }
  QTemporaryDir dir_;
};

struct GoodFile {
  QByteArray bytes;
  QStringList names;
};

// The bytes as a C literal would write them, so the case's name shows them.
std::string escaped(const QByteArray& bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else if (byte < 0x20 || byte >= 0x7F) {
      static const char digits[] = "0123456789ABCDEF";
      text += std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
    } else {
      text += c;
    }
  }
  return text;
}

void PrintTo(const GoodFile& file, std::ostream* out) { *out << '"' << escaped(file.bytes) << '"'; }

class ReadsNames : public NamesFileTest, public ::testing::WithParamInterface<GoodFile> {};

TEST_P(ReadsNames, OneNameALine) {
  const NamesResult result = readNamesFile(write(GetParam().bytes));
  ASSERT_FALSE(result.problem) << result.problem->message;
  EXPECT_EQ(result.names, GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadsNames,
    ::testing::Values(GoodFile{"a\nb\n", {"a", "b"}},                  // the final LF adds no name
                      GoodFile{"a\nb", {"a", "b"}},                    // nor does its absence lose one
                      GoodFile{"a\r\nb\r\n", {"a", "b"}},              // CRLF
                      GoodFile{"a\r\nb\nc", {"a", "b", "c"}},          // mixed
                      GoodFile{"a\n\nb\n", {"a", "", "b"}},            // an empty line is an empty name
                      GoodFile{"a\n\n", {"a", ""}},
                      GoodFile{"\r\n", {""}},
                      GoodFile{"a\rb\n", {"a\rb"}},                    // a CR not before LF is text
                      GoodFile{" x \n", {" x "}},                      // blanks are kept
                      GoodFile{"\xEF\xBB\xBF\xD0\x9A\xD0\xB5\n", {QStringLiteral("Ке")}}));  // BOM skipped

struct BadFile {
  QByteArray bytes;
  std::string fragment;
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << '"' << escaped(file.bytes) << '"'; }

class RejectsNames : public NamesFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RejectsNames, AsAFailureNamingTheFile) {
  const std::string path = write(GetParam().bytes);
  const NamesResult result = readNamesFile(path);
  ASSERT_TRUE(result.problem);
  EXPECT_EQ(result.problem->exitCode, kExitFailure);
  EXPECT_NE(result.problem->message.find(path), std::string::npos) << result.problem->message;
  EXPECT_NE(result.problem->message.find(GetParam().fragment), std::string::npos) << result.problem->message;
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectsNames,
                         ::testing::Values(BadFile{"", "is empty"},
                                           BadFile{"ok\n\xD0\n\x9A\n", "line 2 is not valid UTF-8"},
                                           BadFile{"\xFF\n", "line 1 is not valid UTF-8"}));

TEST_F(NamesFileTest, HoldsAtMost32767Names) {
  QByteArray full = QByteArray("n\n").repeated(kMaxCreditNames);
  const NamesResult fits = readNamesFile(write(full));
  ASSERT_FALSE(fits.problem);
  EXPECT_EQ(fits.names.size(), 32767);

  const NamesResult over = readNamesFile(write(full + "n\n"));
  ASSERT_TRUE(over.problem);
  EXPECT_NE(over.problem->message.find("has 32768 names; at most 32767"), std::string::npos) << over.problem->message;
  // An empty last line is a name too.
  EXPECT_TRUE(readNamesFile(write(full + "\n")).problem);
}

TEST_F(NamesFileTest, AFileThatCannotBeReadIsAFailureNamingIt) {
  for (const std::string& path : {dir_.filePath("missing.txt").toStdString(), dir_.path().toStdString()}) {
    const NamesResult result = readNamesFile(path);
    ASSERT_TRUE(result.problem) << path;
    EXPECT_EQ(result.problem->exitCode, kExitFailure);
    EXPECT_NE(result.problem->message.find("cannot read names file " + path), std::string::npos)
        << result.problem->message;
  }
}

TEST(DefaultNames, AreTheMainWindowsFiveAndTheHandOverAddsOneEmptyString) {
  const QStringList handed = handOverArray(defaultCreditNames());
  EXPECT_EQ(handed, TestAbout::defaultNames());
  EXPECT_EQ(handed.size(), 6);
  EXPECT_TRUE(handed.last().isEmpty());
}

}  // namespace
}  // namespace credits_render
