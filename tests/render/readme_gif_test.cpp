// The README's GIF is what the README's command makes: the script that
// remakes it (tools/make_readme_gif.sh) reads that command from README.md
// and runs it here into a folder of the test's own; the GIF writer is
// deterministic, so the result must be docs/credits.gif byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/render_program.h"

namespace {

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReadmeGif, IsWhatTheReadmesCommandMakes) {
  QTemporaryDir dir;
  const QString made = dir.filePath("credits.gif");
  const ProgramRun run = runProgram(QStringLiteral("/bin/sh"),
                                    {"tools/make_readme_gif.sh", CREDITS_RENDER_PROGRAM, made});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QByteArray stored = contentsOf(QStringLiteral("docs/credits.gif"));
  ASSERT_FALSE(stored.isEmpty()) << "docs/credits.gif cannot be read";
  EXPECT_TRUE(contentsOf(made) == stored)
      << "docs/credits.gif is not what the README's command makes (" << contentsOf(made).size() << " bytes against "
      << stored.size() << "); remake it with tools/make_readme_gif.sh";
}

}  // namespace
