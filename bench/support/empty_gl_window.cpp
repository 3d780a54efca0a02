/*
 * Builds a bare Qt window with a native GL surface embedded in it, and makes a context current on
 * that surface before the window is shown. The context stays current until the destructor releases
 * it.
 */
#include "bench/support/empty_gl_window.h"

#include <GL/gl.h>

#include <QOpenGLContext>
#include <QWidget>
#include <QWindow>

#include "app/about_window.h"
#include "app/twips.h"
#include "gl/opengl_control.h"
#include "platform/win/pixel_format.h"
#include "scene/pic_main_design.h"

EmptyGlWindow::EmptyGlWindow() : window_(std::make_unique<QWidget>()), context_(std::make_unique<QOpenGLContext>()) {
  window_->setWindowFlags(Qt::Tool);
  window_->setAttribute(Qt::WA_QuitOnClose, false);
  window_->setFixedSize(twips::size(AboutWindow::kWidth, AboutWindow::kHeight));
  surface_ = new QWindow;
  surface_->setSurfaceType(QSurface::OpenGLSurface);
  surface_->setFormat(win::surfaceFormatFor(openGLcontrolClass::pixelFormatRequest()));
  const QRect picture = twips::rect(kPicMainDesign);
  // The container takes ownership of surface_, which is why no smart pointer holds it.
  QWidget::createWindowContainer(surface_, window_.get())->setGeometry(picture);
  surface_->create();
  context_->setFormat(surface_->format());
  context_->create();
  context_->makeCurrent(surface_);
  glViewport(0, 0, picture.width(), picture.height());
  window_->show();
}

EmptyGlWindow::~EmptyGlWindow() {
  // The context goes first, while the surface it was current on still exists; deleting the window
  // then deletes the surface.
  context_->doneCurrent();
  context_.reset();
  window_.reset();
}
