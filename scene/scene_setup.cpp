// The scene's life: creation, set-up at every opening, the name store and
// the clean-up at program end.
#include <GL/gl.h>

#include "gl/font_module.h"
#include "platform/win/context_state.h"
#include "scene/about_view.h"
#include "scene/font_class.h"

fontClass::fontClass(AboutView& about) : about_(about) {}

fontClass::~fontClass() { deleteOutlineFont(); }

void fontClass::Initialize() {
  // Every list and texture of the context is made anew below, and what
  // was kept beside the last ones is stale.
  platform::contextObjectsRemade(FontModule::hRC);
  frame_.scrollY = DynamicNumber::int16(-3);
  frame_.scrollMark = DynamicNumber::int16(3);
  frame_.nameZ = DynamicNumber::int16(-7);
  frame_.nameX = DynamicNumber::int16(0);
  frame_.nameReceding = true;
  frame_.nameMovingLeft = true;
  frame_.nameIndex = DynamicNumber::int16(0);
  frame_.colorPhase = 0.0F;
  frame_.overlayFading = false;
  reportedPrintErrors_.clear();

  // Loading a picture resizes the area to it; the geometry is put back
  // afterwards, Top as a whole number.
  PictureBox& picture = about_.picMain();
  const auto savedHeight = static_cast<float>(picture.Height());
  const auto savedWidth = static_cast<float>(picture.Width());
  const auto savedLeft = static_cast<float>(picture.Left());
  const std::int16_t savedTop = DynamicNumber::real(picture.Top()).toInt16();
  picture.setAutoRedraw(true);
  loadTextures();
  picture.setAutoRedraw(false);
  picture.setHeight(savedHeight);
  picture.setWidth(savedWidth);
  picture.setLeft(savedLeft);
  picture.setTop(savedTop);

  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

  buildFlagMesh();
  createOutlineFont();

  lightAmbient = {0.7F, 0.7F, 0.7F, 1.0F};
  lightDiffuse = {0.1F, 0.1F, 0.1F, 1.0F};
  lightPosition = {4.0F, 4.0F, 6.0F, 1.0F};
  glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient.data());
  glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse.data());
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition.data());
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);

  compileHeaderList();
  compileBackdropList();
  compileOverlayList();
  compileSphereList();
}

void fontClass::a_Name(const QString& ar_num) {
  const std::int32_t upper = about_.a().toInt32();
  const std::int32_t index = about_.i().toInt32();
  // An upper bound below 0 leaves no element; an index outside the array is
  // a caller's mistake and stores nothing.
  creditNames.resize(upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1);
  quietLines_.resize(creditNames.size());
  if (index < 0 || index > upper) return;
  creditNames[static_cast<std::size_t>(index)] = ar_num;
  quietLines_[static_cast<std::size_t>(index)] = false;
}
