// fontClass: the scene. It owns everything drawn on the About window's GL
// surface: the animation state, the outline font, the textures, the static
// display lists, the sphere pair and the flag.
//
// Its operations are spread over one file each: set-up and the name store
// (scene_setup.cpp), the outline font and glPrint (outline_font.cpp),
// textures (texture_loading.cpp), lists 1 to 4 and the spheres
// (display_lists.cpp), the frame (frame.cpp) and the flag (flag.cpp).
#pragma once

#include <GL/gl.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/text/depth_one_area.h"
#include "platform/win/windows_types.h"
#include "scene/background_cache.h"
#include "scene/dynamic_number.h"
#include "scene/frame_state.h"
#include "scene/header_cache.h"
#include "scene/pixel_buffer.h"

class AboutView;
enum class FramePart;
class ColumnView;
class PictureBox;
struct SceneProbe;

class fontClass {
  // The moving values (frame_state.h), first so that the public angles
  // below can name theirs.
  FrameState frame_;

 public:
  // Flag angles about X, Y and Z (zrot is also the flag's depth offset) and
  // the wave step's scratch value. yrot and zrot move every frame, so they
  // live with the other moving values; the names stay here too.
  float xrot = 0.0F;
  float& yrot = frame_.yrot;
  float& zrot = frame_.zrot;
  float hold = 0.0F;

  explicit fontClass(AboutView& about);
  ~fontClass();
  fontClass(const fontClass&) = delete;
  fontClass& operator=(const fontClass&) = delete;

  // Sets the scene up; needs a current context on the picture area.
  void Initialize();
  // Draws, advances and presents one frame.
  void renderAll();
  // Advances the moving values by `count` frames exactly as that many
  // renderAll calls would, drawing nothing and touching no GL state
  // (frame_skip.cpp). The GL state is the frames' own: the first frame
  // drawn after set-up is lit whatever was skipped, so a frame drawn as a
  // whole run draws it needs a drawn frame before it.
  void skipFrames(std::int64_t count);
  // Write-only property: stores a name at the About window's index i of an
  // array sized to its a.
  void a_Name(const QString& ar_num);
  // Draws and advances the flag.
  void DrawGLScene();
  // The texts of the credit lines the column shows, in order, as they were
  // stored: not yet in the code page they are drawn in.
  QStringList creditLines() const;

 private:
  friend struct SceneProbe;

  static constexpr int kFlagSize = 45;
  // The static display lists, compiled at set-up and called by every frame.
  // Their numbers are fixed, not taken from glGenLists, and they lie inside
  // the font's block: on a fresh context glGenLists(256) hands out lists 1
  // to 256, so the font block starts at 1 (fontBase) and lists 1 to 4
  // replace the glyphs of the character codes 0 to 3. Those control codes
  // are never meant to be printed; a name that holds them calls these
  // lists from inside its text (the text printing tests show that nothing
  // recurses or is left on a stack), and a benchmark that swaps in other
  // glyph lists must leave these four as they are.
  static constexpr GLuint kHeaderList = 1;
  static constexpr GLuint kBackdropList = 2;
  static constexpr GLuint kOverlayList = 3;
  static constexpr GLuint kSphereList = 4;
  static constexpr GLuint kSceneLists = 4;

  void createOutlineFont();
  void deleteOutlineFont();
  void deleteFontObject();
  void glPrint(const QString& text);
  // glPrint, with the drawing left out when `drawn` is false: the text is
  // checked, and reported if it cannot be printed, all the same. False
  // when the text has a message (given or already given).
  bool printText(const QString& text, bool drawn);
  void drawCodes(const std::uint8_t* codes, int count);
  void drawGlyphRun(const std::uint8_t* codes, int count);

  void loadTextures();
  bool loadImageFile(const QString& path, PixelBuffer& buffer);
  void pictureToBytes(PictureBox& picture, PixelBuffer& buffer);
  bool loadBitmapFile(const QString& file, PixelBuffer& buffer, QString& error);

  void drawSphere();
  void turnSpheres();
  void restartSpheres();
  void compileHeaderList();
  void compileBackdropList();
  void compileOverlayList();
  void compileSphereList();

  void buildFlagMesh();
  void waveFlag();
  void swingFlag();

  // The steps of a frame (frame.cpp).
  // Marks the end of one part of the frame (frame_gl_contract.h).
  void handOver(FramePart part);
  void drawColumn();
  void passColumnMark();
  void drawCreditLines();
  QString creditLineText(std::int32_t line) const;
  void drawCreditLine(std::int32_t line, const ColumnView& view);
  void checkUnshownLine(std::int32_t line);
  void scrollColumn();
  void drawBouncingName();
  void moveBouncingName();
  void drawBackdropAndOverlay();
  void drawListsWithin(const platform::WindowBox& box, const std::function<void()>& drawOverlay);
  void fadeOverlay();
  const QString& creditName(std::int32_t index) const;

  AboutView& about_;

  std::int32_t fontBase = 0;
  // The font of the latest set-up; it stays selected into hDC while that
  // showing lasts, and goes at the next set-up or with the scene.
  win::HFONT font_ = 0;
  std::vector<QString> creditNames;
  // The credit line a frame's column is at; the loop's counter, not a
  // moving value: every frame starts it afresh.
  std::int16_t lineIndex = 0;
  double flagPoints[kFlagSize][kFlagSize][3] = {};
  std::array<GLuint, 4> textures = {};
  // The image files (as dataFilePath found them) that the latest set-up
  // could not use: their slots hold grey stand-ins.
  QStringList unreadImages_;
  std::array<float, 4> lightAmbient = {};
  std::array<float, 4> lightDiffuse = {};
  std::array<float, 4> lightPosition = {};

  // Strings whose printing failed in this showing: each is reported once,
  // not in every frame that prints it. Cleared by Initialize.
  QSet<QString> reportedPrintErrors_;
  // Per credit line: its text was checked and needs no message. Set by
  // the frame for lines below the band, cleared when a_Name stores the
  // line's name.
  std::vector<bool> quietLines_;
  // The header of the frames of this opening (see header_cache.h).
  HeaderCache headerCache_;
  // The backdrop and overlay on the untouched pixels (background_cache.h).
  BackgroundCache backgroundCache_;
  // Where the texts this frame drew since its clear may have put fragments
  // at depth 1.0, which the backdrop's copy keeps off (see renderAll).
  // Nowhere as each frame starts.
  platform::DepthOneArea textsAtDepthOne_;

  // Sees every string glPrint is asked to draw; set only by tests.
  std::function<void(const QString&)> printWatcher_;
  // Sees the end of each part of a frame; set only by tests.
  std::function<void(FramePart)> partWatcher_;
};
