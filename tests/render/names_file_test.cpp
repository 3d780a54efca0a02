// The names file: line ends, empty names, the limits of the list and of
// the file's length, and files that cannot be used.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QFile>
#include <QTemporaryDir>

#include "support/test_about.h"
#include "tools/credits_render/cli/names_file.h"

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
                      GoodFile{"\xEF\xBB\xBF\xD0\x9A\xD0\xB5\n", {QStringLiteral("Ке")}},  // BOM skipped
                      // Composed: "e" and U+0301 as "é", "И" and U+0306 as "Й".
                      GoodFile{"Cafe\xCC\x81\n\xD0\x98\xCC\x86\n", {QStringLiteral("Café"), QStringLiteral("Й")}}));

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
  EXPECT_NE(over.problem->message.find("has more than 32767 names; at most 32767"), std::string::npos)
      << over.problem->message;
  // An empty last line is a name too.
  EXPECT_TRUE(readNamesFile(write(full + "\n")).problem);
}

// Nothing but a regular file is opened: a FIFO with no writer would keep
// open() waiting for ever, and a device could be read without end.
TEST_F(NamesFileTest, AFileThatCannotBeReadIsAFailureNamingItAndWhy) {
  const std::string fifo = dir_.filePath("fifo").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = dir_.filePath("socket").toStdString();
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  const std::pair<std::string, std::string> cases[] = {
      {dir_.filePath("missing.txt").toStdString(), "No such file or directory"},
      {dir_.path().toStdString(), "it is a directory, not a regular file"},
      {fifo, "it is a FIFO (named pipe), not a regular file"},
      {socketPath, "it is a socket, not a regular file"},
      {"/dev/zero", "it is a character device, not a regular file"},
  };
  for (const auto& [path, why] : cases) {
    const NamesResult result = readNamesFile(path);
    ASSERT_TRUE(result.problem) << path;
    EXPECT_EQ(result.problem->exitCode, kExitFailure);
    EXPECT_EQ(result.problem->message, "cannot read names file " + path + ": " + why);
  }
  close(listener);
}

// The limit on bytes, met exactly and passed by one; a file's length is
// known before it is read, a stream's only as it is read.
TEST_F(NamesFileTest, AFileLongerThanTheLimitIsRefusedAndAStreamIsReadOnlyOneBytePastIt) {
  const NamesLimits limits{100, kMaxCreditNames};
  const NamesResult fits = readNamesFile(write(QByteArray(99, 'x') + "\n"), limits);
  ASSERT_FALSE(fits.problem) << fits.problem->message;
  EXPECT_EQ(fits.names, QStringList{QString(99, QLatin1Char('x'))});

  const std::string longer = write(QByteArray(100, 'x') + "\n");
  const NamesResult over = readNamesFile(longer, limits);
  ASSERT_TRUE(over.problem);
  EXPECT_EQ(over.problem->message,
            "names file " + longer + " is 101 bytes long; a names file may have at most 100 bytes");

  // The program's own limit, on a file that holds no data at all.
  const std::string sparse = dir_.filePath("sparse").toStdString();
  {
    QFile file(QString::fromStdString(sparse));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxNamesFileBytes + 1));
  }
  const NamesResult huge = readNamesFile(sparse);
  ASSERT_TRUE(huge.problem);
  EXPECT_NE(huge.problem->message.find("is 67108865 bytes long"), std::string::npos) << huge.problem->message;

  // The standard input, a pipe holding more than the limit: what is left
  // in it shows how much was read.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  ASSERT_EQ(::write(pipeEnds[1], QByteArray(300, 'x').constData(), 300), 300);
  close(pipeEnds[1]);
  const int savedInput = dup(STDIN_FILENO);
  ASSERT_EQ(dup2(pipeEnds[0], STDIN_FILENO), STDIN_FILENO);
  close(pipeEnds[0]);
  const NamesResult streamed = readNamesFile(kStandardInputPath, limits);
  char rest[300];
  const ssize_t left = read(STDIN_FILENO, rest, sizeof(rest));
  dup2(savedInput, STDIN_FILENO);
  close(savedInput);
  ASSERT_TRUE(streamed.problem);
  EXPECT_EQ(streamed.problem->message,
            "names file /dev/stdin is longer than 100 bytes, the most a names file may have");
  EXPECT_EQ(left, 300 - 101);
}

TEST(DefaultNames, AreTheMainWindowsFiveAndTheHandOverAddsOneEmptyString) {
  const QStringList handed = handOverArray(defaultCreditNames());
  EXPECT_EQ(handed, TestAbout::defaultNames());
  EXPECT_EQ(handed.size(), 6);
  EXPECT_TRUE(handed.last().isEmpty());
}

}  // namespace
}  // namespace credits_render
