// The autopkgtests of debian/tests, run here against the packages that
// this build made, unpacked into a temporary root, as autopkgtest runs
// them against installed ones: from the root of the sources, with
// AUTOPKGTEST_TMP, the programs on the path, and no output on standard
// error unless a test allows it. (tools/fresh_machine_check.sh runs them
// with autopkgtest itself, in a fresh Debian where the packages are
// installed.)
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "made_packages.h"
#include "support/render_program.h"

namespace {

struct Autopkgtest {
  QString name;
  bool allowsStderr = false;
};

// The tests that debian/tests/control lists, one a Tests field.
std::vector<Autopkgtest> listedTests() {
  std::vector<Autopkgtest> tests;
  const QString control = QString::fromUtf8(bytesOf(QStringLiteral("debian/tests/control")));
  for (const QString& paragraph : control.split(QRegularExpression(QStringLiteral("\n\\s*\n")))) {
    const QString names = QRegularExpression(QStringLiteral("(?m)^Tests:\\s*(.+)$")).match(paragraph).captured(1);
    const QString restrictions =
        QRegularExpression(QStringLiteral("(?m)^Restrictions:\\s*(.+)$")).match(paragraph).captured(1);
    for (const QString& name : names.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
      tests.push_back({name, restrictions.contains(QStringLiteral("allow-stderr"))});
  }
  return tests;
}

TEST(Autopkgtests, EachPassesAgainstTheMadePackages) {
  const QTemporaryDir root;
  for (const char* name : {"credits", "credits-render"})
    ASSERT_TRUE(unpackBinary(binaryPackage(QLatin1String(name)), root.path()));
  const std::vector<Autopkgtest> tests = listedTests();
  ASSERT_FALSE(tests.empty()) << "debian/tests/control lists no test";
  for (const Autopkgtest& test : tests) {
    SCOPED_TRACE(test.name.toStdString());
    const QString script = QStringLiteral("debian/tests/") + test.name;
    ASSERT_TRUE(QFileInfo(script).isExecutable()) << script;
    const QTemporaryDir scratch;
    ProgramSetting setting;
    setting.environment.insert(QStringLiteral("AUTOPKGTEST_TMP"), scratch.path());
    setting.environment.insert(QStringLiteral("PATH"), QDir(root.path()).filePath(QStringLiteral("usr/bin")) +
                                                           QLatin1Char(':') + setting.environment.value("PATH"));
    const ProgramRun run = runProgram(script, {}, setting);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    if (!test.allowsStderr) {
      EXPECT_TRUE(run.err.isEmpty()) << "on standard error:\n" << run.err;
    }
  }
}

}  // namespace
