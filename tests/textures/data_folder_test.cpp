// Where the images are read from: Data/ under the working directory, or
// the installed Data folder beside the program when the working directory
// has no Data folder; a missing image's message names every place looked
// in. (Reading from an installed folder is tested on the unpacked package.)
#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "platform/files/data_folder.h"
#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/test_about.h"
#include "texture_fixtures.h"

namespace {

using DataFolder = WorkingFolder::DataFolder;

// Each row fills exactly one of installedPath and localPath, and the test takes installedPath
// whenever it is not null. A row with both null would expect an empty path.
struct PathCase {
  const char* name;
  DataFolder data;
  const char* windowsPath;
  const char* installedPath;  // the file in the installed folder; null: the path stays as written
  const char* localPath;      // when it stays
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of PathCase;
// without it a failure would dump the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class DataFilePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataFilePath, OnlyTheDataFolderFallsBackAndOnlyWhenTheWorkingFolderHasNone) {
  const PathCase& c = GetParam();
  // Has to come before the dataFilePath call and live to the end of the test, because it switches
  // the working directory that the lookup depends on.
  const WorkingFolder folder(c.data);
  // The Data part is dropped and deeper folders are kept: with no Data folder, Data\more\raw.MOT
  // is expected as more/raw.MOT under the installed folder.
  const QString expected = c.installedPath != nullptr
                               ? QDir(win::installedDataFolder()).filePath(QString::fromLatin1(c.installedPath))
                               : QString::fromLatin1(c.localPath);
  EXPECT_EQ(win::dataFilePath(QString::fromLatin1(c.windowsPath)).toStdString(), expected.toStdString());
}

// The same Data\Dad.BMP runs with and without a working Data folder, so only the folder's presence
// changes the result. Database and lower-case data stay local, which pins the match to the whole
// folder name and its case. The row names become test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Paths, DataFilePath,
    ::testing::Values(PathCase{"WorkingFolderHasData", DataFolder::Made, "Data\\Dad.BMP", nullptr, "Data/Dad.BMP"},
                      PathCase{"WorkingFolderHasNoData", DataFolder::Absent, "Data\\Dad.BMP", "Dad.BMP", nullptr},
                      PathCase{"DeeperInData", DataFolder::Absent, "Data\\more\\raw.MOT", "more/raw.MOT", nullptr},
                      PathCase{"OtherFolder", DataFolder::Absent, "Pictures\\Dad.BMP", nullptr, "Pictures/Dad.BMP"},
                      PathCase{"FolderNamedLikeData", DataFolder::Absent, "Database\\Dad.BMP", nullptr,
                               "Database/Dad.BMP"},
                      PathCase{"LowerCaseData", DataFolder::Absent, "data\\Dad.BMP", nullptr, "data/Dad.BMP"},
                      PathCase{"NoFolder", DataFolder::Absent, "Dad.BMP", nullptr, "Dad.BMP"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

struct MissingCase {
  const char* name;
  DataFolder data;
  const char* path;  // in Data, where neither place has it
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class MissingImage : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingImage, MessageNamesEachPlaceLookedIn) {
  const MissingCase& c = GetParam();
  const WorkingFolder folder(c.data);
  // Must exist before the load, so that the message lands in its list instead of a box.
  ErrorCapture errors;
  TestAbout about;
  fontClass scene{about};
  PixelBuffer buffer;
  EXPECT_FALSE(SceneProbe::loadImageFile(scene, QStringLiteral("Data\\") + QString::fromLatin1(c.path), buffer));
  // Stops the test here on a wrong count, since the next line reads the first message.
  ASSERT_EQ(errors.messages.size(), 1);
  const std::string message = errors.messages[0].toStdString();
  // Only joins the path as text, so it also works when the folder was not made.
  const std::string workingData = QDir(folder.path()).filePath(QStringLiteral("Data")).toStdString();
  const std::string installed = win::installedDataFolder().toStdString();
  if (c.data == DataFolder::Made) {
    EXPECT_NE(message.find("the working folder is " + folder.path().toStdString()), std::string::npos) << message;
    // With a Data folder present there is no fallback, so naming the installed folder would
    // mislead the user.
    EXPECT_EQ(message.find(installed), std::string::npos) << message;
  } else {
    EXPECT_NE(message.find(workingData + ", which is not there"), std::string::npos) << message;
    EXPECT_NE(message.find("then in " + installed), std::string::npos) << message;
  }
}

// Both kinds of file run with and without Data, as each must report its own missing file; the last
// row adds a subfolder to the fallback.
INSTANTIATE_TEST_SUITE_P(Files, MissingImage,
                         ::testing::Values(MissingCase{"BitmapWithData", DataFolder::Made, "Dad.BMP"},
                                           MissingCase{"BitmapWithoutData", DataFolder::Absent, "Dad.BMP"},
                                           MissingCase{"MotWithData", DataFolder::Made, "raw.MOT"},
                                           MissingCase{"MotWithoutData", DataFolder::Absent, "raw.MOT"},
                                           MissingCase{"DeeperWithoutData", DataFolder::Absent, "more\\Dad.BMP"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

}  // namespace
