// The GL state each part of a frame hands the next, checked against the
// frame's own table at every hand-over of the first frames of two
// openings: a change of what a part leaves breaks the row that names it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <optional>
#include <vector>

#include "scene/frame_gl_contract.h"
#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

// A watcher called at each hand-over reads the live GL state into a GlReading and compares it with
// that part's row. The reading then becomes the "before" of the next part, so a row may promise
// either a fixed value or that nothing changed since the previous hand-over. The reading taken
// ahead of a showing's first frame is tested against the set-up row and starts this chain.
// Everything here queries GL directly, so a context must be current throughout.
bool enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

// The state the table speaks of, as it stands.
struct GlReading {
  GLint matrixMode = 0;
  GLint modelViewDepth = 0;
  bool modelViewIdentity = false;
  GLint activeUnit = 0;
  bool masksOpen = false;
  bool blend = false;
  bool lighting = false;
  bool scissor = false;
  // An index into the scene's textures rather than a GL name, since names are handed out at run
  // time; -1 when the bound texture is none of them.
  int boundTexture = -1;
  TextureCoordinate textureCoordinate;
  bool textureGeneration = false;
  float lineWidth = 0.0F;
};

int slotOf(const fontClass& scene, GLint name) {
  const auto& textures = SceneProbe::textures(scene);
  for (std::size_t k = 0; k < textures.size(); ++k) {
    if (static_cast<GLint>(textures[k]) == name) return static_cast<int>(k);
  }
  return -1;
}

GlReading read(const fontClass& scene) {
  GlReading r;
  glGetIntegerv(GL_MATRIX_MODE, &r.matrixMode);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &r.modelViewDepth);
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  r.modelViewIdentity = true;
  // Elements 0, 5, 10 and 15 are the diagonal of the 4 x 4 matrix. The comparison is exact, so
  // even a rounding residue counts as not identity.
  for (int k = 0; k < 16; ++k) r.modelViewIdentity = r.modelViewIdentity && m[k] == (k % 5 == 0 ? 1.0F : 0.0F);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &r.activeUnit);
  GLboolean colour[4];
  GLboolean depth = GL_FALSE;
  glGetBooleanv(GL_COLOR_WRITEMASK, colour);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depth);
  r.masksOpen = colour[0] && colour[1] && colour[2] && colour[3] && depth;
  r.blend = enabled(GL_BLEND);
  // True only with both switches on; false does not tell which one is off.
  r.lighting = enabled(GL_LIGHTING) && enabled(GL_LIGHT0);
  r.scissor = enabled(GL_SCISSOR_TEST);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  r.boundTexture = slotOf(scene, bound);
  GLfloat coordinate[4];
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinate);
  r.textureCoordinate = {coordinate[0], coordinate[1]};
  r.textureGeneration = enabled(GL_TEXTURE_GEN_S) || enabled(GL_TEXTURE_GEN_T);
  glGetFloatv(GL_LINE_WIDTH, &r.lineWidth);
  return r;
}

// A row of any other kind promises nothing, and the value passes unchecked. Values are compared
// with ==, without tolerance for floats.
template <typename T>
void expectLeaves(const char* what, const Leaves<T>& leaves, const T& now, const T& before) {
  using Kind = typename Leaves<T>::Kind;
  if (leaves.kind == Kind::Value) {
    EXPECT_TRUE(now == leaves.value) << what << " is not as the row says";
  } else if (leaves.kind == Kind::AsItCame) {
    EXPECT_TRUE(now == before) << what << " is not as the part found it";
  }
}

void expectRow(const GlHandOver& row, const GlReading& now, const GlReading& before) {
  SCOPED_TRACE(row.name);
  // These five hold at every hand-over, whatever the row. A depth of 1 means that each matrix
  // pushed has been popped again.
  EXPECT_EQ(now.matrixMode, GL_MODELVIEW);
  EXPECT_EQ(now.modelViewDepth, 1);
  EXPECT_TRUE(now.modelViewIdentity);
  EXPECT_EQ(now.activeUnit, GL_TEXTURE0);
  EXPECT_TRUE(now.masksOpen);
  expectLeaves("blending", row.blend, now.blend, before.blend);
  expectLeaves("lighting", row.lighting, now.lighting, before.lighting);
  expectLeaves("the scissor test", row.scissor, now.scissor, before.scissor);
  expectLeaves("the bound texture", row.boundTexture, now.boundTexture, before.boundTexture);
  expectLeaves("the texture coordinate", row.textureCoordinate, now.textureCoordinate, before.textureCoordinate);
  expectLeaves("texture generation", row.textureGeneration, now.textureGeneration, before.textureGeneration);
  expectLeaves("the line width", row.lineWidth, now.lineWidth, before.lineWidth);
}

const GlHandOver& rowOf(FramePart part) {
  for (const GlHandOver& row : frameGlContract()) {
    if (row.part == part) return row;
  }
  // This failure does not end the test, so a row must still be returned.
  ADD_FAILURE() << "no row for a part";
  return frameGlContract().front();
}

TEST(FrameGlContract, EveryPartLeavesWhatItsRowSaysForTheNext) {
  const auto& table = frameGlContract();
  SceneOnGl setUp;
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    GlReading before = read(setUp.scene);
    expectRow(rowOf(FramePart::SetUp), before, before);
    std::vector<FramePart> parts;
    SceneProbe::watchParts(setUp.scene, [&](FramePart part) {
      const GlReading now = read(setUp.scene);
      expectRow(rowOf(part), now, before);
      before = now;
      parts.push_back(part);
    });
    // The first frame after a set-up, the second (whose header is drawn
    // and stored), and the third (whose header is copied back); then on to
    // the first whose backdrop is copied beside a box, where the bouncing
    // name may have been clipped at the far plane, and drawn from the
    // lists inside it.
    std::size_t frames = 0;
    bool spared = false;
    while (frames < 3 || (!spared && frames < 200)) {
      ++frames;
      SCOPED_TRACE(frames);
      setUp.scene.renderAll();
      spared = spared || SceneProbe::backgroundSparedABox(setUp.scene);
    }
    SceneProbe::watchParts(setUp.scene, nullptr);
    EXPECT_TRUE(spared);
    // Every part of every frame was seen, in the table's order.
    ASSERT_EQ(parts.size(), frames * (table.size() - 1));
    for (std::size_t k = 0; k < parts.size(); ++k) EXPECT_EQ(parts[k], table[1 + k % (table.size() - 1)].part) << k;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    setUp.scene.Initialize();
  }
}

}  // namespace
