#include "platform/surface/late_window_surface.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace win {
namespace {

// Ends `loop` when `window` gets its update request.
class UpdateRequestWatch final : public QObject {
 public:
  UpdateRequestWatch(QWindow& window, QEventLoop& loop) : window_(window), loop_(loop) { window_.installEventFilter(this); }
  ~UpdateRequestWatch() override { window_.removeEventFilter(this); }
  UpdateRequestWatch(const UpdateRequestWatch&) = delete;
  UpdateRequestWatch& operator=(const UpdateRequestWatch&) = delete;

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) loop_.quit();
    return false;
  }

 private:
  QWindow& window_;
  QEventLoop& loop_;
};

// Runs its function once, queued, after the window's next exposure, and
// goes; it is its owner's child, so it goes with the owner too.
class ExposureWatch final : public QObject {
 public:
  ExposureWatch(QWindow& window, QObject& owner, std::function<void()> then)
      : QObject(&owner), then_(std::move(then)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() != QEvent::Expose || window == nullptr || !window->isExposed() || fired_) return false;
    fired_ = true;
    window->removeEventFilter(this);
    // After the window has handled its exposure itself.
    QMetaObject::invokeMethod(
        this,
        [this] {
          then_();
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void()> then_;
  bool fired_ = false;
};

}  // namespace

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

void onceExposed(QWindow& window, QObject& owner, std::function<void()> then) {
  new ExposureWatch(window, owner, std::move(then));
}

ContextView currentContextView() {
  ContextView view;
  glGetIntegerv(GL_VIEWPORT, view.viewport.data());
  glGetIntegerv(GL_SCISSOR_BOX, view.scissorBox.data());
  return view;
}

void setCurrentContextView(const ContextView& view) {
  glViewport(view.viewport[0], view.viewport[1], view.viewport[2], view.viewport[3]);
  glScissor(view.scissorBox[0], view.scissorBox[1], view.scissorBox[2], view.scissorBox[3]);
}

bool exposureFollowsFrames() {
  // Asked at every frame on Wayland. The platform does not change once the
  // application object has chosen it, so it is asked of Qt only once.
  if (qGuiApp == nullptr) return false;
  static const bool onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return onWayland;
}

bool childNeedsParentCommitAfterFirstFrame() { return exposureFollowsFrames(); }

void settleFrameCallback(QWindow& window) {
  if (!exposureFollowsFrames() || !window.isVisible()) return;
  QEventLoop loop;
  const UpdateRequestWatch watch(window, loop);
  QTimer::singleShot(kFrameCallbackWaitMs, &loop, &QEventLoop::quit);
  // Delivered only once no callback is outstanding.
  window.requestUpdate();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace win
