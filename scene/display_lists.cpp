// The static display lists 1 to 4 and the sphere pair.
//
// The lists record what is current when they are compiled (texture names,
// the font's list numbers), so set-up compiles them after the textures and
// the font exist, and again at every opening in the new context.
#include <GL/gl.h>
#include <GL/glu.h>

#include "gl/font_module.h"
#include "scene/device_pixels.h"
#include "scene/font_class.h"

namespace {

// The quad behind everything, shared by the backdrop and the overlay. Its
// fourth corner sits at y = -8, so the bottom edge rises to the right.
void issueBackdropQuad() {
  glBegin(GL_QUADS);
  glTexCoord2d(0.0, 0.0);
  glVertex3d(-15.0, -9.0, 0.0);
  glTexCoord2d(0.0, 7.0);
  glVertex3d(-15.0, 9.0, 0.0);
  glTexCoord2d(12.0, 7.0);
  glVertex3d(15.0, 9.0, 0.0);
  glTexCoord2d(12.0, 0.0);
  glVertex3d(15.0, -8.0, 0.0);
  glEnd();
}

// A closed rectangle 6 wide whose bottom (or top) edge is the current
// origin's x axis; `height` is signed.
void issueLineFrame(double height) {
  glBegin(GL_LINE_STRIP);
  glVertex3d(-3.0, 0.0, 0.0);
  glVertex3d(3.0, 0.0, 0.0);
  glVertex3d(3.0, height, 0.0);
  glVertex3d(-3.0, height, 0.0);
  glVertex3d(-3.0, 0.0, 0.0);
  glEnd();
}

}  // namespace

void fontClass::drawSphere() {
  turnSpheres();

  glPushMatrix();
  glTranslatef(5.0F, -3.0F, -9.0F);
  glRotatef(frame_.sphereTilt.toSingle(), 1.0F, 0.0F, 0.0F);
  glRotated(static_cast<double>(frame_.sphereSpin), 0.0, 1.0, 0.0);
  glCallList(kSphereList);
  glPopMatrix();
  restartSpheres();
}

void fontClass::turnSpheres() {
  frame_.sphereTilt = frame_.sphereTilt + 15;
  frame_.sphereSpin = static_cast<std::int16_t>(frame_.sphereSpin + 7);
}

// Tested after drawing, so the frame that reaches 2002 still shows it.
void fontClass::restartSpheres() {
  if (frame_.sphereSpin > 2000) {
    frame_.sphereTilt = DynamicNumber::int16(0);
    frame_.sphereSpin = 0;
  }
}

void fontClass::compileHeaderList() {
  glNewList(kHeaderList, GL_COMPILE);

  glPushMatrix();
  glColor4d(0.75, 0.85, 0.75, 0.7);
  glTranslatef(-11.0F, 5.0F, -18.0F);
  glPrint(QStringLiteral("Программа:"));
  glPopMatrix();

  // "Version:" keeps the colour of the label above.
  glPushMatrix();
  glTranslatef(-11.0F, 4.0F, -18.0F);
  glPrint(QStringLiteral("Version:"));
  glPopMatrix();

  // Lines 3 pixels wide at a device-pixel ratio of 1, as thick on a scaled
  // surface; the width is left set after the list, and nothing else draws
  // lines.
  glPushMatrix();
  glLineWidth(static_cast<float>(3.0 * devicePixelScale(about_.picMain())));
  glTranslatef(0.0F, 1.0F, -4.8F);
  glColor4d(0.75, 0.85, 0.75, 0.7);
  issueLineFrame(0.6);
  glTranslatef(0.0F, -2.3F, 0.0F);
  issueLineFrame(-0.6);
  glPopMatrix();

  glEndList();
}

void fontClass::compileBackdropList() {
  glNewList(kBackdropList, GL_COMPILE);
  glPushMatrix();
  glBindTexture(GL_TEXTURE_2D, textures[2]);
  // At z = -20, the far plane: the quad lands on depth 1.0, which GL_LEQUAL
  // accepts against the cleared depth buffer.
  glTranslatef(0.0F, 0.0F, -20.0F);
  glColor4d(1.0, 1.0, 1.0, 0.2);
  issueBackdropQuad();
  glPopMatrix();
  glEndList();
}

void fontClass::compileOverlayList() {
  glNewList(kOverlayList, GL_COMPILE);
  // No push and pop here: the caller brackets the call and so contains the
  // translation.
  glTranslatef(0.0F, 0.0F, -20.0F);
  glBindTexture(GL_TEXTURE_2D, textures[3]);
  // No eye plane is given: GL's initial T plane (0, 1, 0, 0) makes t the
  // eye-space y, replacing the t of each corner.
  glEnable(GL_TEXTURE_GEN_T);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
  issueBackdropQuad();
  glDisable(GL_TEXTURE_GEN_T);
  glEndList();
}

void fontClass::compileSphereList() {
  glNewList(kSphereList, GL_COMPILE);
  GLUquadric* quadric = gluNewQuadric();
  gluQuadricNormals(quadric, GLU_SMOOTH);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);

  // The spheres are closed and convex and the first is opaque, so their
  // inner faces end up hidden either way: culled, half of the pair's
  // 12,800 tiny triangles are dropped before they are filled. Only a rare
  // rim pixel, where a snapped edge lets an inner face show, can differ.
  glEnable(GL_CULL_FACE);

  // Generation is off here, so the first sphere carries the quadric's own
  // texture coordinates.
  glBindTexture(GL_TEXTURE_2D, textures[1]);
  glColor3f(1.0F, 1.0F, 1.0F);
  gluQuadricTexture(quadric, GL_TRUE);
  gluSphere(quadric, 0.35, 32, 100);

  // The same sphere again, sphere-mapped and at alpha 0.4 over the first;
  // GL_LEQUAL lets the coincident surface through.
  glColor4d(1.0, 1.0, 1.0, 0.4);
  glBindTexture(GL_TEXTURE_2D, textures[3]);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  gluSphere(quadric, 0.35, 32, 100);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_CULL_FACE);

  gluDeleteQuadric(quadric);
  glEndList();
}
