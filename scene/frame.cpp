// One frame of the credits screen: the header, the scrolling column, the
// bouncing name, the spheres, backdrop and overlay, and the flag.
//
// Every moving value advances by a fixed step per frame, in the width the
// member has (doubles for the dynamic numbers once they turn fractional,
// single floats for colorPhase); the turning frames depend on that exact
// arithmetic, so no step is folded or reordered.
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "gl/font_module.h"
#include "platform/win/gl_context.h"
#include "scene/about_view.h"
#include "scene/column_view.h"
#include "scene/credit_names.h"
#include "scene/device_pixels.h"
#include "scene/font_class.h"
#include "scene/frame_gl_contract.h"

// The GL state each part of the frame leaves for the next, in frame order
// (frame_gl_contract.h). A part meets the state of the row before it; the
// header of the first frame after a set-up meets the set-up's row, every
// later header the flag's. "came" passes on what the part found; "unread"
// is state that the part changes and no later part reads. The hand-overs
// the picture depends on:
// - the light that set-up leaves on lights the first frame's header and
//   column, and the column puts it out for good;
// - list 1's line width stays set for every later part and frame (only
//   the frames' lines use it);
// - the spheres leave slot 3 bound, on which the backdrop's wrap settings
//   act;
// - the flag leaves slot 0 bound and the texture coordinate of its last
//   corner, which modulate the next frame's header and text;
// - the overlay list's translation is contained by renderAll's push and
//   pop, so every hand-over has the identity at model-view depth 1.
const std::array<GlHandOver, 8>& frameGlContract() {
  using Coordinate = TextureCoordinate;
  constexpr Leaves<bool> on = set(true), off = set(false), came = asItCame<bool>();
  constexpr Leaves<int> slotCame = asItCame<int>();
  constexpr Leaves<Coordinate> coordinateCame = asItCame<Coordinate>(), coordinateUnread = unread<Coordinate>();
  constexpr Leaves<Coordinate> flagCorner = set(Coordinate{1.0F, static_cast<float>(43.0 / 44.0)});
  constexpr Leaves<float> width3 = set(3.0F), widthUnread = unread<float>();
  static const std::array<GlHandOver, 8> table{{
      // part                   name             blend light scissor texture   coordinate        gen  line width
      {FramePart::SetUp,        "set-up",        off,  on,   off,    set(3),   coordinateUnread, off, widthUnread},
      {FramePart::Header,       "header",        on,   came, off,    slotCame, coordinateCame,   off, width3},
      {FramePart::Column,       "column",        on,   off,  off,    slotCame, coordinateCame,   off, width3},
      {FramePart::BouncingName, "bouncing name", on,   off,  off,    slotCame, coordinateCame,   off, width3},
      {FramePart::Spheres,      "spheres",       on,   off,  off,    set(3),   coordinateUnread, off, width3},
      {FramePart::Backdrop,     "backdrop",      on,   off,  off,    set(2),   coordinateUnread, off, width3},
      {FramePart::Overlay,      "overlay",       on,   off,  off,    set(3),   coordinateUnread, off, width3},
      {FramePart::Flag,         "flag",          off,  off,  off,    set(0),   flagCorner,       off, width3},
  }};
  return table;
}

namespace {

// The column's clipping band: 640 x 155 from (1, 60), in pixels at a
// device-pixel ratio of 1.
void setColumnScissor(double ratio) {
  const auto scaled = [ratio](int pixels) { return static_cast<GLint>(std::nearbyint(pixels * ratio)); };
  glScissor(scaled(1), scaled(60), scaled(640), scaled(155));
}

}  // namespace

// Only the texts can put a fragment at depth 1.0 before the backdrop,
// where its copy would take it for the cleared picture: the header's
// labels stand at most 18.2 deep and its frames 4.8, the spheres 9, all
// well inside the far plane at 20 (openGLcontrolClass). The bouncing name
// recedes to 19.3 and turns, so that its far end crosses the far plane and
// is clipped there, at depth 1.0.
void fontClass::renderAll() {
  textsAtDepthOne_ = {};
  const bool headerRestored = headerCache_.restore();
  if (!headerRestored) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  if (!headerRestored) {
    glCallList(kHeaderList);
    headerCache_.store();
  }
  handOver(FramePart::Header);

  drawColumn();
  // Set-up leaves the light on; only the first frame's header and column
  // are lit.
  glDisable(GL_LIGHT0);
  glDisable(GL_LIGHTING);
  handOver(FramePart::Column);

  drawBouncingName();
  handOver(FramePart::BouncingName);
  drawSphere();
  handOver(FramePart::Spheres);

  // These act on slot 3, which the sphere list leaves bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  drawBackdropAndOverlay();
  fadeOverlay();
  handOver(FramePart::Overlay);

  DrawGLScene();
  glDisable(GL_BLEND);
  handOver(FramePart::Flag);
  win::SwapBuffers(FontModule::hDC);
}

// From the copy kept for this overlay alpha where one serves
// (background_cache.h), else from the lists; where a text may have drawn
// at depth 1.0, from the lists within a box around it, the copy beside it.
// Either way the state ends as the lists leave it: the backdrop's texture
// bound at its hand-over, the overlay's after it, with the overlay's
// colour current.
void fontClass::drawBackdropAndOverlay() {
  const double alpha = frame_.overlayAlpha;
  const auto drawOverlay = [alpha] {
    // The overlay list translates without restoring; the push and pop
    // contain it.
    glPushMatrix();
    glColor4d(1.0, 1.0, 1.0, alpha);
    glCallList(kOverlayList);
    glPopMatrix();
  };
  const auto drawLists = [drawOverlay] {
    glCallList(kBackdropList);
    drawOverlay();
  };
  // A copy is one alpha's as GL takes it, a single float.
  if (!backgroundCache_.putBack(static_cast<GLfloat>(alpha), textsAtDepthOne_, drawLists)) {
    glCallList(kBackdropList);
    handOver(FramePart::Backdrop);
    drawOverlay();
    return;
  }
  if (!textsAtDepthOne_.isNowhere()) {
    drawListsWithin(textsAtDepthOne_.box(), drawOverlay);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, textures[2]);
  handOver(FramePart::Backdrop);
  glBindTexture(GL_TEXTURE_2D, textures[3]);
  glColor4d(1.0, 1.0, 1.0, alpha);
}

// The two lists, clipped to `box` by the scissor test, which is off at
// each hand-over; the scissor box is left as it was.
void fontClass::drawListsWithin(const platform::WindowBox& box, const std::function<void()>& drawOverlay) {
  platform::WindowBox kept{};
  glGetIntegerv(GL_SCISSOR_BOX, kept.data());
  glScissor(box[0], box[1], box[2], box[3]);
  glEnable(GL_SCISSOR_TEST);
  glCallList(kBackdropList);
  glDisable(GL_SCISSOR_TEST);
  handOver(FramePart::Backdrop);
  glEnable(GL_SCISSOR_TEST);
  drawOverlay();
  glDisable(GL_SCISSOR_TEST);
  glScissor(kept[0], kept[1], kept[2], kept[3]);
}

void fontClass::handOver(FramePart part) {
  if (partWatcher_) partWatcher_(part);
}

// The column in its clipping band, and its scroll step.
void fontClass::drawColumn() {
  setColumnScissor(devicePixelScale(about_.picMain()));
  glEnable(GL_SCISSOR_TEST);
  glPushMatrix();
  glTranslatef(-9.0F, frame_.scrollY.toSingle(), -15.0F);
  glColor4d(0.64, 0.78, 0.93, 0.7);
  passColumnMark();
  drawCreditLines();
  glDisable(GL_SCISSOR_TEST);
  scrollColumn();
  glPopMatrix();
}

// The threshold is tested on the value this frame was translated by; a
// reset takes effect from the next frame, after this frame's scroll step.
void fontClass::passColumnMark() {
  if (!(frame_.scrollY > frame_.scrollMark)) return;
  frame_.scrollCount = frame_.scrollCount + 1;
  frame_.scrollMark = frame_.scrollY + 1;
  // scrollCount is never reset, so once it has passed a every later
  // crossing restarts the column, each cycle a unit higher than the last.
  if (frame_.scrollCount > about_.a()) frame_.scrollY = DynamicNumber::int16(-3);
}

void fontClass::drawCreditLines() {
  // The names before the empty last element; read once per frame.
  const std::int16_t limit = (about_.a() - 1).toInt16();
  const ColumnView view = ColumnView::current();
  // A print watcher (tests) sees every line where it stands, as printed.
  const bool watched = static_cast<bool>(printWatcher_);
  std::int32_t line = 0;
  for (; line <= limit && (watched || !view.belowBandFrom(line)); ++line) drawCreditLine(line, view);
  // The rest lie below the band. Their translations would only move the
  // column's matrix, which is popped unused after the loop, so only their
  // texts are checked, as printing them would.
  for (; line <= limit; ++line) checkUnshownLine(line);
  // Like a counted loop, the counter ends one past the limit (0 when the
  // loop did not run).
  const std::int32_t end = std::clamp<std::int32_t>(limit + 1, 0, std::numeric_limits<std::int16_t>::max());
  lineIndex = static_cast<std::int16_t>(end);
}

QString fontClass::creditLineText(std::int32_t line) const {
  return creditLinePrefix(line) + creditName(line);
}

QStringList fontClass::creditLines() const {
  // The same lines as drawCreditLines draws.
  const std::int16_t limit = (about_.a() - 1).toInt16();
  QStringList lines;
  for (std::int32_t line = 0; line <= limit; ++line) lines.append(creditLineText(line));
  return lines;
}

void fontClass::drawCreditLine(std::int32_t line, const ColumnView& view) {
  lineIndex = static_cast<std::int16_t>(line);
  glPushMatrix();
  const QString text = creditLineText(line);
  printText(text, view.mayShow(line, static_cast<int>(text.size())));
  glPopMatrix();
  glTranslatef(0.0F, -1.0F, 0.0F);
}

// A text once checked without a message stays so until its name is
// stored again (a_Name), so a long list does not build and check the
// texts of thousands of unshown lines in every frame. A text with a
// message is checked each time; printText gives the message once per
// showing.
void fontClass::checkUnshownLine(std::int32_t line) {
  const auto k = static_cast<std::size_t>(line);
  const bool known = k < quietLines_.size();
  if (known && quietLines_[k]) return;
  lineIndex = static_cast<std::int16_t>(line);
  const bool quiet = printText(creditLineText(line), false);
  if (known) quietLines_[k] = quiet;
}

void fontClass::scrollColumn() {
  frame_.scrollY = frame_.scrollY + 0.05;
  // Only reachable once scrollMark has climbed past 720; the remainder of
  // the rounded value is then 0.
  if (frame_.scrollY > 720.0) frame_.scrollY = frame_.scrollY.mod(DynamicNumber::literal(720));
}

void fontClass::drawBouncingName() {
  glPushMatrix();
  glTranslatef(frame_.nameX.toSingle(), 0.0F, frame_.nameZ.toSingle());
  glRotatef(frame_.nameAngle.toSingle(), 0.0F, 1.0F, 0.0F);
  const double phase = frame_.colorPhase;
  // Negative components go to GL as they are; it clamps them.
  glColor4d(std::cos(phase / 20.0), std::sin(phase / 25.0), 1.0 - std::cos(phase / 17.0) * 0.5, 0.6);
  glPrint(creditName(frame_.nameIndex.toInt32()));
  moveBouncingName();
  glPopMatrix();
}

void fontClass::moveBouncingName() {
  frame_.nameAngle = frame_.nameAngle + 2;
  // On the position before this frame's motion; this frame still showed the
  // old name. Wrapping at "not below a" rather than "equal to a" keeps the
  // index inside the names when a is 0.
  if (frame_.nameX >= 0.0 && frame_.nameX <= 0.1 && frame_.nameZ >= -5.0) {
    frame_.nameIndex = frame_.nameIndex + 1;
    if (frame_.nameIndex >= about_.a()) frame_.nameIndex = DynamicNumber::int16(0);
  }

  // At the far end the test follows the step, at the near end it precedes
  // it, so the step back is taken on the turning frame too.
  if (frame_.nameMovingLeft) {
    frame_.nameX = frame_.nameX - 0.2;
    if (frame_.nameX < -4.0) frame_.nameMovingLeft = false;
  } else {
    if (frame_.nameX > 2.0) frame_.nameMovingLeft = true;
    frame_.nameX = frame_.nameX + 0.2;
  }

  if (frame_.nameReceding) {
    frame_.nameZ = frame_.nameZ - 0.3;
    if (frame_.nameZ < -19.0) frame_.nameReceding = false;
  } else {
    if (frame_.nameZ > -1.0) frame_.nameReceding = true;
    frame_.nameZ = frame_.nameZ + 0.3;
  }

  // Runs 1 to 720, never 0: 721 wraps to 1.
  frame_.colorPhase = frame_.colorPhase + 1.0F;
  if (frame_.colorPhase > 720.0F) frame_.colorPhase = static_cast<float>(static_cast<std::int32_t>(std::nearbyint(frame_.colorPhase)) % 720);
}

void fontClass::fadeOverlay() {
  if (!frame_.overlayFading) {
    frame_.overlayAlpha = frame_.overlayAlpha + 0.08;
    if (frame_.overlayAlpha > 0.7) frame_.overlayFading = true;
  } else {
    frame_.overlayAlpha = frame_.overlayAlpha - 0.08;
    if (frame_.overlayAlpha < 0.2) frame_.overlayFading = false;
  }
}

// A name the array does not hold (no hand-over yet, or an index past its
// end) reads as the empty string, which prints nothing.
const QString& fontClass::creditName(std::int32_t index) const {
  static const QString kNone;
  if (index < 0 || static_cast<std::size_t>(index) >= creditNames.size()) return kNone;
  return creditNames[static_cast<std::size_t>(index)];
}
