// Both windows are laid out left to right whatever the application's
// layout direction: run with Qt's -reverse, the About window on the screen
// and the main window's list of names look exactly as they do without it.
// Each run is a program of its own, the direction being set at its start,
// on a display of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "driver_run.h"

namespace {

struct Picture {
  const char* name;
  QStringList arguments;  // the mode; FILE is added at its end or after it
  bool fileSecond;        // about-frame FILE N
};

void PrintTo(const Picture& picture, std::ostream* os) { *os << picture.name; }

class UnderReverse : public ::testing::TestWithParam<Picture> {
 protected:
  QImage take(const QString& file, bool reverse) {
    QStringList arguments = GetParam().arguments;
    arguments.insert(GetParam().fileSecond ? 1 : arguments.size(), file);
    if (reverse) arguments.prepend(QStringLiteral("-reverse"));
    const DriverRun run = runDriverOnOwnDisplay(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(QStringLiteral("message:"))) << run.output.toStdString();
    return QImage(file);
  }
};

TEST_P(UnderReverse, LooksAsWithout) {
  QTemporaryDir folder;
  const QImage normal = take(folder.filePath(QStringLiteral("normal.png")), false);
  const QImage reversed = take(folder.filePath(QStringLiteral("reverse.png")), true);
  ASSERT_FALSE(normal.isNull());
  ASSERT_EQ(normal.size(), reversed.size());
  const bool same = normal == reversed;
  if (!same) folder.setAutoRemove(false);
  EXPECT_TRUE(same) << "the two pictures differ; both are kept in " << folder.path().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, UnderReverse,
    ::testing::Values(Picture{"AboutWindow", {QStringLiteral("about-frame"), QStringLiteral("20")}, true},
                      Picture{"NamesList", {QStringLiteral("names-list")}, false}),
    [](const ::testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

}  // namespace
