// The includes of the product run down the layers only, and no units
// include each other.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "include_layers.h"
#include "unit_cycles.h"

namespace {

// Gives one line for each include, such as "scene/frame.cpp:2: includes app/about.h", so a failure
// points at the place to edit.
std::string describe(const std::vector<UpwardInclude>& found) {
  std::string text;
  for (const UpwardInclude& up : found)
    text += up.file.toStdString() + ":" + std::to_string(up.line) + ": includes " + up.header.toStdString() + "\n";
  return text;
}

// Calls `read` with the path from the root and the text of every source
// file of the product.
template <typename Read>
void readFolders(const std::vector<QString>& folders, Read read) {
  // CREDITS_SOURCE_DIR has to be a string literal, because QStringLiteral works on literals only.
  const QDir root(QStringLiteral(CREDITS_SOURCE_DIR));
  // Counted over all the folders together. A walk that found no files would report no bad includes
  // either, and the tests would pass without having checked anything.
  int filesRead = 0;
  for (const QString& folder : folders) {
    QDirIterator files(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile source(files.next());
      // A failed ASSERT returns from this function, which is why it must be void. The test that
      // called it is marked as failed but still runs on with what was read so far.
      ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
      // The path has to be relative to the root, since the layer is taken from its first folder:
      // "scene/frame.cpp" ranks as scene, an absolute path as nothing.
      read(root.relativeFilePath(source.fileName()), QString::fromUtf8(source.readAll()));
      ++filesRead;
    }
  }
  EXPECT_GT(filesRead, 0) << "no source files under " << root.path().toStdString();
}

// Walks the layer folders alone, so the sources in tools, tests and bench are not read.
template <typename Read>
void readProduct(Read read) {
  readFolders(layerFolders(), read);
}

// Gives one line for each cycle, such as "scene/x scene/y include each other".
std::string describe(const std::vector<std::vector<QString>>& cycles) {
  std::string text;
  for (const std::vector<QString>& cycle : cycles) {
    for (const QString& unit : cycle) text += unit.toStdString() + " ";
    text += "include each other\n";
  }
  return text;
}

TEST(Layers, NoFileOfTheProductIncludesAHeaderOfAHigherLayer) {
  std::vector<UpwardInclude> found;
  // Gathers over all files before checking, so that one run lists every upward include and not
  // just the first.
  readProduct([&](const QString& file, const QString& text) {
    const auto up = upwardIncludes(file, text);
    found.insert(found.end(), up.begin(), up.end());
  });
  EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layers, NoFileOfTheRendererIncludesAHeaderOfALaterFolder) {
  std::vector<UpwardInclude> found;
  // These paths start with "tools/credits_render/", so they are ranked by the renderer's folders
  // as well. As files of tools they already rank above every layer, so a header of the product
  // never counts as upward here.
  readFolders({QStringLiteral("tools/credits_render")}, [&](const QString& file, const QString& text) {
    const auto up = upwardIncludes(file, text);
    found.insert(found.end(), up.begin(), up.end());
  });
  EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layers, NoUnitsOfTheProductIncludeEachOther) {
  IncludeGraph graph;
  // The whole graph must be built before the search, because a cycle may be closed by the file
  // read last.
  readProduct([&](const QString& file, const QString& text) { addUnitIncludes(graph, file, text); });
  EXPECT_TRUE(unitCycles(graph).empty()) << describe(unitCycles(graph));
}

// Each file of a case holds the includes given, one a line.
struct CycleCase {
  // Also becomes the test's name, where GoogleTest takes only letters, digits and underscores.
  const char* name;
  std::vector<std::pair<const char*, std::vector<const char*>>> files;
  // Compared as a whole, so the order matters: units sorted within a cycle, and cycles sorted by
  // their first unit.
  std::vector<std::vector<QString>> cycles;
};

// GoogleTest finds this by the argument's type and prints the name instead of the bytes of the
// struct.
void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

class UnitCycleRule : public ::testing::TestWithParam<CycleCase> {};

TEST_P(UnitCycleRule, FindsExactlyTheUnitsThatReachEachOther) {
  IncludeGraph graph;
  for (const auto& [file, includes] : GetParam().files) {
    QString text;
    // Writes the includes as source text, so the case goes through the same parsing as a real
    // file.
    for (const char* header : includes) text += QStringLiteral("#include \"%1\"\n").arg(QLatin1String(header));
    addUnitIncludes(graph, QLatin1String(file), text);
  }
  EXPECT_EQ(unitCycles(graph), GetParam().cycles);
}

// In the first case a leads to b, b to c and c to d, with no way back, and a's own header adds
// nothing. In the ring, a leads to b, b to c and c to a; sorted by path that reads files/c,
// text/b, win/a, and the scene pair follows because "platform" sorts before "scene". In the last
// case "GL" is not the layer "gl", as case counts, and tools/x/a.cpp includes a product header but
// no product unit can lead back to it.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitCycleRule,
    ::testing::Values(
        CycleCase{"OwnHeaderAndADownwardChain",
                  {{"platform/win/a.cpp", {"platform/win/a.h", "platform/win/b.h"}},
                   {"platform/win/b.cpp", {"platform/win/b.h", "platform/text/c.h"}},
                   {"platform/text/c.h", {"glyphs/d.h"}}},
                  {}},
        CycleCase{"SourcesIncludingEachOthersHeaders",
                  {{"platform/win/a.cpp", {"platform/win/b.h"}}, {"platform/win/b.cpp", {"platform/win/a.h"}}},
                  {{"platform/win/a", "platform/win/b"}}},
        CycleCase{"AThreeUnitRingAcrossFoldersAndAPairApart",
                  {{"platform/win/a.cpp", {"platform/text/b.h"}},
                   {"platform/text/b.cpp", {"platform/files/c.h"}},
                   {"platform/files/c.h", {"platform/win/a.h"}},
                   {"scene/x.cpp", {"scene/y.h"}},
                   {"scene/y.h", {"scene/x.h"}}},
                  {{"platform/files/c", "platform/text/b", "platform/win/a"}, {"scene/x", "scene/y"}}},
        CycleCase{"HeadersOutsideTheProductAreNoUnits",
                  {{"platform/win/a.cpp", {"GL/gl.h", "tools/x/a.h"}}, {"tools/x/a.cpp", {"platform/win/a.h"}}},
                  {}}),
    [](const ::testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

struct IncludeCase {
  const char* name;
  const char* file;
  const char* text;
  // 1-based lines of `text`, in rising order; empty when no include runs up.
  std::vector<int> upwardLines;
};

void PrintTo(const IncludeCase& c, std::ostream* out) { *out << c.name; }

class LayerRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayerRule, FlagsExactlyTheIncludesThatRunUp) {
  const IncludeCase& c = GetParam();
  std::vector<int> lines;
  // Only the line numbers are compared; file and header follow from the case itself.
  for (const UpwardInclude& up : upwardIncludes(QString::fromLatin1(c.file), QString::fromLatin1(c.text)))
    lines.push_back(up.line);
  EXPECT_EQ(lines, c.upwardLines);
}

INSTANTIATE_TEST_SUITE_P(
    Includes, LayerRule,
    ::testing::Values(
        IncludeCase{"SceneIncludesApp",
                    "scene/frame.cpp",
                    "#include <GL/gl.h>\n#include \"app/about.h\"\n#include \"gl/font_module.h\"\n",
                    {2}},
        IncludeCase{"GlyphsIncludesPlatformWithAngles",
                    "glyphs/mesh_walk.cpp",
                    "#include \"glyphs/mesh_walk.h\"\n  #  include <platform/win/code_page.h>\n",
                    {2}},
        IncludeCase{"PlatformIncludesGl",
                    "platform/win/gl_context.cpp",
                    "#include \"platform/win/device_context.h\"\n#include \"gl/opengl_control.h\"\n",
                    {2}},
        IncludeCase{"GlIncludesSceneAndTools",
                    "gl/font_module.cpp",
                    "#include \"scene/font_class.h\"\n#include \"tools/credits_render/x.h\"\n",
                    {1, 2}},
        IncludeCase{"AppIncludesEveryLayerBelow",
                    "app/about.cpp",
                    "#include \"scene/font_class.h\"\n#include \"gl/font_module.h\"\n#include \"glyphs/font_face.h\"\n",
                    {}},
        IncludeCase{"SceneIncludesAQtWidget",
                    "scene/frame.cpp",
                    "#include <QtGui/QImage>\n#include <QtWidgets/QWidget>\n",
                    {2}},
        IncludeCase{"RendererOutputIncludesVideoAndCli",
                    "tools/credits_render/output/png_frames.cpp",
                    "#include \"tools/credits_render/video/video_export.h\"\n"
                    "#include \"tools/credits_render/cli/options.h\"\n",
                    {1}},
        IncludeCase{"RendererRunIncludesEveryFolderAndMainIsAboveThem",
                    "tools/credits_render/run/render_loop.cpp",
                    "#include \"tools/credits_render/video/video_export.h\"\n"
                    "#include \"scene/font_class.h\"\n#include \"tools/credits_render/main.h\"\n",
                    {3}},
        IncludeCase{"ACommentIsNoInclude",
                    "scene/flag.cpp",
                    "// #include \"app/about.h\" would run up\n#include <QImage>\n",
                    {}}),
    [](const ::testing::TestParamInfo<IncludeCase>& info) { return std::string(info.param.name); });

}  // namespace
