// Every caption of both windows is shown whole, in the program's dialog
// font, at scale 1 and on a screen scaled by 2: each label, check box,
// button and frame title fits the rectangle the style gives its text and
// lies under no other control. Label3 is read at 1, 33 and 1000 ms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <string>
#include <vector>

#include "app/dialog_font.h"
#include "caption_fit.h"
#include "driver_run.h"
#include "windows_fixture.h"

namespace {

const std::vector<std::string> kEveryCaptionWhole{
    R"(Command1 "About": fits)",
    R"(Command2 "Add": fits)",
    R"(Frame1 "Programm": fits)",
    R"(Check1 "Стоять": fits)",
    R"(Command2 "Default": fits)",
    R"(Command1 "Close": fits)",
    R"(Label1 "Быстрее": fits)",
    R"(Label2 "Медленее": fits)",
    R"(Label3 "Timer1.Interval = 1": fits)",
    R"(Label3 "Timer1.Interval = 33": fits)",
    R"(Label3 "Timer1.Interval = 1000": fits)",
};

std::vector<std::string> toStd(const QStringList& lines) {
  std::vector<std::string> result;
  for (const QString& line : lines) result.push_back(line.toStdString());
  return result;
}

using Captions = WindowsTest;

TEST_F(Captions, AreShownWholeInTheDialogFont) {
  openAbout();
  // The controls have the program's font, not Qt's default.
  EXPECT_EQ(QFontInfo(aboutWindow().Label3->font()).family(), dialogFont().family());
  EXPECT_EQ(aboutWindow().Label3->font().pointSize(), 8);
  EXPECT_EQ(toStd(captionReport(mainWindow(), aboutWindow())), kEveryCaptionWhole);
}

TEST(CaptionsOnAScaledScreen, AreShownWhole) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  const DriverRun run = runDriver(QStringLiteral("captions"), environment);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(toStd(run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)), kEveryCaptionWhole);
}

}  // namespace
