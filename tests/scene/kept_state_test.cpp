// What is kept beside a context goes when its set-up makes the lists and
// textures anew and when the context is deleted: every cache hears of both,
// and a showing with other pictures draws no frame from a copy of the last
// showing's.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <vector>

#include "gl/font_module.h"
#include "platform/win/context_state.h"
#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

// A cache that keeps nothing and notes what it is told.
struct HeardCache final : platform::ContextState {
  std::vector<std::pair<win::HGLRC, bool>> heard;
  void drop(win::HGLRC context, bool deleted) override { heard.emplace_back(context, deleted); }
};

TEST(KeptState, EveryCacheHearsOfTheSetUpAndOfTheContextsEnd) {
  HeardCache cache;
  win::HGLRC context = 0;
  {
    SceneOnGl setUp;
    context = FontModule::hRC;
    ASSERT_NE(context, 0U);
    EXPECT_EQ(cache.heard, (std::vector<std::pair<win::HGLRC, bool>>{{context, false}}));
    setUp.step(3);
    setUp.scene.Initialize();
    EXPECT_EQ(cache.heard.size(), 2U);
  }
  EXPECT_EQ(cache.heard, (std::vector<std::pair<win::HGLRC, bool>>{{context, false}, {context, false}, {context, true}}));
}

// The working folder of a run: a Data folder with the program's pictures,
// whose backdrop can be replaced by another picture.
class DataCopy {
 public:
  DataCopy() : previous_(QDir::currentPath()) {
    QDir(folder_.path()).mkdir(QStringLiteral("Data"));
    for (const QString& name : QDir(QStringLiteral("Data")).entryList(QDir::Files))
      QFile::copy(QStringLiteral("Data/") + name, folder_.filePath(QStringLiteral("Data/") + name));
    QDir::setCurrent(folder_.path());
  }
  ~DataCopy() { QDir::setCurrent(previous_); }

  void replaceBackdrop() {
    QFile::remove(QStringLiteral("Data/Fon.bmp"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("Data/Dad.BMP"), QStringLiteral("Data/Fon.bmp")));
  }

 private:
  QString previous_;
  QTemporaryDir folder_;
};

// Two showings of one scene, each in a context of its own as the About
// window makes them, the second with another backdrop: 30 frames each, so
// that the overlay passes several alphas in each and the first showing's
// copies are kept of them.
std::vector<std::size_t> framesOfTwoShowings(bool copies) {
  DataCopy data;
  TestAbout about;
  std::optional<OffscreenGl> gl;
  fontClass scene{about};
  if (!copies) {
    SceneProbe::drawHeaderEveryFrame(scene);
    SceneProbe::drawBackgroundEveryFrame(scene);
  }
  std::vector<std::size_t> frames;
  for (int showing = 1; showing <= 2; ++showing) {
    gl.reset();  // the last showing's context goes at its close
    if (showing == 2) data.replaceBackdrop();
    gl.emplace(SceneOnGl::kPicMainSize);
    scene.Initialize();
    about.handOver(scene, TestAbout::defaultNames());
    for (int frame = 1; frame <= 30; ++frame) {
      scene.renderAll();
      frames.push_back(pictureHash(gl->grab()));
    }
  }
  gl.reset();
  return frames;
}

TEST(KeptState, ASecondShowingWithAnotherBackdropDrawsNoFrameFromTheFirstsCopies) {
  const std::vector<std::size_t> copied = framesOfTwoShowings(true);
  const std::vector<std::size_t> drawn = framesOfTwoShowings(false);
  ASSERT_EQ(copied.size(), drawn.size());
  for (std::size_t k = 0; k < copied.size(); ++k) EXPECT_EQ(copied[k], drawn[k]) << "frame " << k + 1;
}

}  // namespace
