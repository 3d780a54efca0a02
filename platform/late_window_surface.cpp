#include "platform/late_window_surface.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWindow>
#include <memory>

namespace win {

bool hasDrawableFramebuffer(QOpenGLContext& context) {
  // GL_FRAMEBUFFER and GL_FRAMEBUFFER_UNDEFINED, which the GL 1.x header
  // does not name.
  constexpr GLenum framebuffer = 0x8D40;
  constexpr GLenum undefined = 0x8219;
  QOpenGLFunctions* gl = context.functions();
  if (!gl->hasOpenGLFeature(QOpenGLFunctions::Framebuffers)) return true;  // nothing to ask
  return gl->glCheckFramebufferStatus(framebuffer) != undefined;
}

void onceShown(QWindow& window, QObject& owner, std::function<void()> then) {
  // Queued: the window's visibleChanged comes before the platform has
  // shown it (and made its surface); the event loop runs `then` after.
  if (window.isVisible()) {
    QMetaObject::invokeMethod(&owner, std::move(then), Qt::QueuedConnection);
    return;
  }
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(
      &window, &QWindow::visibleChanged, &owner,
      [connection, then = std::move(then)](bool visible) {
        if (!visible) return;
        QObject::disconnect(*connection);
        then();
      },
      Qt::QueuedConnection);
}

bool exposureFollowsFrames() {
  // Asked at every frame on Wayland. The platform does not change once the
  // application object has chosen it, so it is asked of Qt only once.
  if (qGuiApp == nullptr) return false;
  static const bool onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return onWayland;
}

}  // namespace win
