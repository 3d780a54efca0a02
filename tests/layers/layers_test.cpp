// The includes of the product run down the layers only.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "include_layers.h"

namespace {

// Gives one line per include, such as "scene/frame.cpp:2: includes app/about.h", so that a failed
// check names each place to look at. An empty list gives an empty string.
std::string describe(const std::vector<UpwardInclude>& found) {
  std::string text;
  for (const UpwardInclude& up : found)
    text += up.file.toStdString() + ":" + std::to_string(up.line) + ": includes " + up.header.toStdString() + "\n";
  return text;
}

// Walks the folders of layerFolders() only, so sources under tools, tests and bench are not read:
// they may include from any layer. All findings are gathered before the check, and one run reports
// them together.
TEST(Layers, NoFileOfTheProductIncludesAHeaderOfAHigherLayer) {
  const QDir root(QStringLiteral(CREDITS_SOURCE_DIR));
  std::vector<UpwardInclude> found;
  int filesRead = 0;
  for (const QString& folder : layerFolders()) {
    QDirIterator files(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile source(files.next());
      ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
      // The path must be relative to the root, because its first section decides the file's rank.
      // An absolute path starts with a slash, so its first section is empty and ranks -1, and even
      // an include of the file's own layer would count as upward.
      const auto up = upwardIncludes(root.relativeFilePath(source.fileName()), QString::fromUtf8(source.readAll()));
      found.insert(found.end(), up.begin(), up.end());
      ++filesRead;
    }
  }
  // A wrong root would give no files and so no findings, and the next check would pass without
  // having read anything.
  EXPECT_GT(filesRead, 0) << "no source files under " << root.path().toStdString();
  EXPECT_TRUE(found.empty()) << describe(found);
}

// One source text and the 1-based numbers of its lines that must be flagged, in ascending order,
// since the vectors are compared element by element.
struct IncludeCase {
  const char* name;
  const char* file;
  const char* text;
  std::vector<int> upwardLines;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's bytes.
void PrintTo(const IncludeCase& c, std::ostream* out) { *out << c.name; }

class LayerRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayerRule, FlagsExactlyTheIncludesThatRunUp) {
  const IncludeCase& c = GetParam();
  std::vector<int> lines;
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
                    "#include \"glyphs/mesh_walk.h\"\n  #  include <platform/code_page.h>\n",
                    {2}},
        IncludeCase{"PlatformIncludesGl",
                    "platform/gl_context.cpp",
                    "#include \"platform/device_context.h\"\n#include \"gl/opengl_control.h\"\n",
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
        IncludeCase{"ACommentIsNoInclude",
                    "scene/flag.cpp",
                    "// #include \"app/about.h\" would run up\n#include <QImage>\n",
                    {}}),
    [](const ::testing::TestParamInfo<IncludeCase>& info) { return std::string(info.param.name); });

}  // namespace
