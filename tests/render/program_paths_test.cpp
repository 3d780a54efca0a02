// Paths are bytes: each path option takes a name that is not UTF-8 as the
// system does, and writes under exactly that name.
#include <dirent.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <set>

#include "support/render_program.h"

namespace {

// The names in a directory, as bytes.
std::set<std::string> entriesOf(const std::string& dir) {
  // A directory that cannot be opened gives an empty set, so a comparison with expected names
  // fails instead of crashing.
  std::set<std::string> names;
  DIR* stream = opendir(dir.c_str());
  if (stream == nullptr) return names;
  while (const dirent* entry = readdir(stream)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(stream);
  return names;
}

// The byte 0xFF never occurs in valid UTF-8, so a path decoded and encoded again on its way would
// come out changed.
TEST(ProgramPaths, EveryPathOptionTakesAndWritesTheBytesItIsGiven) {
  QTemporaryDir temporary;
  const std::string dir = temporary.path().toStdString();
  const std::string names = dir + "/names-\xFF.txt";
  // The temporary stream closes at the end of this statement, so both names are on disk before the
  // program starts.
  std::ofstream(names) << "One\nTwo\n";
  const ByteRun run = runCreditsRenderWithBytes({"--frames", "2", "--size", "32x24", "--names", names, "--png",
                                                 dir + "/frames-\xFF", "--sheet", dir + "/sheet-\xFF.png", "--trace",
                                                 dir + "/trace-\xFF.csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Whole sets are compared: a file written under an altered name fails twice over, as one entry
  // missing and one too many.
  EXPECT_EQ(entriesOf(dir),
            (std::set<std::string>{"names-\xFF.txt", "frames-\xFF", "sheet-\xFF.png", "trace-\xFF.csv"}));
  EXPECT_EQ(entriesOf(dir + "/frames-\xFF"), (std::set<std::string>{"frame-000001.png", "frame-000002.png"}));
}

// A byte that is no UTF-8 is written out, as a control character is: the
// line stays text that any terminal shows as it is.
TEST(ProgramPaths, AMessageNamesThePathWithItsOddBytesWrittenOut) {
  QTemporaryDir temporary;
  const std::string dir = temporary.path().toStdString();
  const ByteRun run = runCreditsRenderWithBytes({"--names", dir + "/none-\xFF\x9B.txt"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.err, "credits-render: cannot read names file " + dir +
                         "/none-\\xff\\x9b.txt: No such file or directory\n");
}

}  // namespace
