// The bytes of one file through credits-render's names-file reader.
//
// The properties: a file is refused with a message naming it, always
// when it is longer than the reader's limit, or read into 1 to
// kMaxCreditNames names, none with a line feed in it, which, written back
// one a line in UTF-8, give the file again in Unicode's composed form
// (NFC), but for a leading byte-order mark, the carriage returns that end
// lines and the final line feed. (A line feed composes with nothing, so
// the file composed is its lines composed.)
//
// The limit on bytes is smaller here than the program's 64 MiB, so that
// the long run's inputs (up to 1 MB, make fuzz) pass it, as they pass the
// 32767 names.
#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

#include "fuzz_check.h"
#include "input_file.h"
#include "scene/credit_names.h"
#include "tools/credits_render/cli/names_file.h"

namespace {

InputFile* input = nullptr;

constexpr credits_render::NamesLimits kLimits{128 * 1024, kMaxCreditNames};

QByteArray withoutLineEndings(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  if (bytes.endsWith('\n')) bytes.chop(1);
  bytes.replace("\r\n", "\n");
  // The last line ends with the end of the file, its carriage return too.
  if (bytes.endsWith('\r')) bytes.chop(1);
  return bytes;
}

void requireSameText(const QStringList& names, const QByteArray& bytes) {
  FUZZ_REQUIRE(names.size() >= 1 && names.size() <= kMaxCreditNames);
  for (const QString& name : names) FUZZ_REQUIRE(!name.contains(QLatin1Char('\n')));
  // A second byte-order mark is a name's character: it is decoded, not
  // skipped, as the reader does.
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString text = decode(withoutLineEndings(bytes));
  FUZZ_REQUIRE(names.join(QLatin1Char('\n')) == text.normalized(QString::NormalizationForm_C));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication application(*argc, *argv);
  input = new InputFile(QStringLiteral("names.txt"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input->write(data, size);
  const credits_render::NamesResult result = credits_render::readNamesFile(input->path().toStdString(), kLimits);
  const bool tooLong = static_cast<std::int64_t>(size) > kLimits.maxBytes;
  if (result.problem) {
    FUZZ_REQUIRE(result.names.isEmpty());
    FUZZ_REQUIRE(result.problem->message.find(input->path().toStdString()) != std::string::npos);
    FUZZ_REQUIRE(!tooLong || result.problem->message.find(" bytes long; ") != std::string::npos);
    return 0;
  }
  FUZZ_REQUIRE(!tooLong);
  requireSameText(result.names, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  return 0;
}
