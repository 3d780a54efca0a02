#include "app/about.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <thread>

#include "app/about_window.h"
#include "app/accessible_names.h"
#include "app/form_timer.h"
#include "app/key_preview.h"
#include "app/owner_activation.h"
#include "app/screen_placement.h"
#include "gl/opengl_control.h"
#include "platform/win/failure_report.h"
#include "scene/font_class.h"
#include "scene/pic_main_design.h"

// Counts the About handlers on the stack; when the last one returns, the
// windows that unloaded meanwhile are handed to Qt's deferred deletion.
class HandlerScope {
 public:
  explicit HandlerScope(About& about) : about_(about) { ++about_.handlerDepth_; }
  ~HandlerScope() {
    if (--about_.handlerDepth_ == 0) about_.deleteRetiredWindows();
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  About& about_;
};

namespace {

QString intervalCaption(std::int32_t interval) { return QStringLiteral("Timer1.Interval = ") + QString::number(interval); }

struct PixelSize {
  std::int32_t width;
  std::int32_t height;
};

// Shows the window with the keyboard. A window manager may leave a window
// that a program shows without it (openbox does, for a tool window), which
// would keep the keys in the disabled main window: Esc would do nothing
// until the user clicked into About.
void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
}

PixelSize roundedSize(QSizeF size) {
  return {DynamicNumber::real(size.width()).toInt32(), DynamicNumber::real(size.height()).toInt32()};
}

}  // namespace

About::About(QWidget* mainWindow, PicMainFactory makePicMain)
    : mainWindow_(mainWindow),
      makePicMain_(std::move(makePicMain)),
      designPicture_(kPicMainDesign) {}

About::~About() {
  if (isLoaded()) {
    terminateSurface();
    destroyWindow();
  }
  scene_.reset();
  // Nothing of this object is on the stack any more: no need to wait.
  for (const QPointer<AboutWindow>& window : retired_) delete window.data();
}

void About::Load() {
  if (isLoaded()) return;
  HandlerScope scope(*this);
  namesHandedOver_ = false;
  // What failed in the last opening is said again if it fails in this one.
  win::startFailureRound();
  // Its own frame is known only once it is shown; the main window's, from
  // the same window manager, is the best guess before that.
  window_ = new AboutWindow(*this, knownFrame(mainWindow_));
  new OwnerActivation(*window_, mainWindow_);
  picMain_ = makePicMain_(*window_);
  window_->adoptPicMain(picMain_->widget());
  picMain_->setPresentGate([this] { holdFrame(); });
  keyPreview_ = std::make_unique<KeyPreview>(
      *window_, [this](int key, Qt::KeyboardModifiers shift) { return Form_KeyDown(key, shift); });
  Form_Load();
}

void About::Form_Load() {
  HandlerScope scope(*this);
  AboutWindow& window = *window_;
  window.repaint();
  window.Label3->setText(intervalCaption(window.Timer1->interval()));
  window.HScroll1->setValue(DynamicNumber::int32(window.Timer1->interval()).toInt16());
  const PixelSize size = roundedSize(picMain_->innerDeviceSize());
  openGLcontrol().Initialize(picMain_->deviceContext(), size.width, size.height);
  font().Initialize();
  Form_Resize();
}

void About::main(QStringList& aName) {
  HandlerScope scope(*this);
  a_ = DynamicNumber::int32(static_cast<std::int32_t>(aName.size()) - 1);
  for (i_ = DynamicNumber::int32(0); i_ <= a_; i_ = i_ + 1) font().a_Name(aName.at(i_.toInt32()));
  namesHandedOver_ = isLoaded();
  if (QWidget* picture = isLoaded() ? picMain_->widget() : nullptr) describeCredits(*picture, font().creditLines());
}

PictureBox& About::picMain() { return picMain_ != nullptr ? picMain_->box() : designPicture_; }

void About::Form_Resize() {
  if (!isLoaded()) return;
  HandlerScope scope(*this);
  const PixelSize size = roundedSize(picMain_->innerDeviceSize());
  openGLcontrol().setupView(size.width, size.height);
  // Modeless, with no owner widget (only the window system is told that it
  // belongs to the main window, owner_activation.h); nothing happens when
  // already visible.
  if (picMain_->onScreen() && !window_->isVisible()) showActive(*window_);
}

void About::Command1_Click() {
  HandlerScope scope(*this);
  terminateSurface();
  Unload();
  enableMainWindow();
}

bool About::Form_KeyDown(int keyCode, Qt::KeyboardModifiers /*shift: any*/) {
  if (keyCode != Qt::Key_Escape) return false;
  HandlerScope scope(*this);
  Form_Unload(true);
  return true;
}

void About::Unload() {
  if (!isLoaded()) return;  // already unloading: the handler is running
  HandlerScope scope(*this);
  unloading_ = true;
  namesHandedOver_ = false;
  Form_Unload(false);
  destroyWindow();
}

void About::Form_Unload(bool /*cancel: never read, never cancels*/) {
  HandlerScope scope(*this);
  terminateSurface();
  Unload();
  enableMainWindow();
}

void About::Timer1_Timer() {
  // A tick that comes inside another tick (its event processing, or a
  // message box of its frame) draws nothing.
  if (inTick_) return;
  HandlerScope scope(*this);
  inTick_ = true;
  pacer_.tickStarted(FramePacer::Clock::now(), std::chrono::milliseconds(window_->Timer1->interval()));
  QCoreApplication::processEvents();
  // The events may have closed the window; its frame would land on a
  // released surface.
  if (readyToDraw()) {
    font().renderAll();
    ++framesDrawn_;
  }
  inTick_ = false;
}

void About::HScroll1_Change() {
  if (!isLoaded()) return;
  HandlerScope scope(*this);
  AboutWindow& window = *window_;
  const int value = window.HScroll1->value();
  form_timer::setInterval(*window.Timer1, value);
  window.Label3->setText(intervalCaption(value));
  if (value == window.HScroll1->maximum()) {
    window.Check1->setChecked(true);
    form_timer::setEnabled(*window.Timer1, false);
  }
}

void About::Check1_Click() {
  if (!isLoaded()) return;
  HandlerScope scope(*this);
  form_timer::setEnabled(*window_->Timer1, !window_->Check1->isChecked());
}

void About::Command2_Click() {
  if (!isLoaded()) return;
  HandlerScope scope(*this);
  AboutWindow& window = *window_;
  form_timer::setInterval(*window.Timer1, AboutWindow::kTimerInterval);
  window.Label3->setText(intervalCaption(window.Timer1->interval()));
  window.HScroll1->setValue(DynamicNumber::int32(window.Timer1->interval()).toInt16());
}

openGLcontrolClass& About::openGLcontrol() {
  if (openGL_ == nullptr) openGL_ = std::make_unique<openGLcontrolClass>();
  return *openGL_;
}

fontClass& About::font() {
  if (scene_ == nullptr) scene_ = std::make_unique<fontClass>(*this);
  return *scene_;
}

void About::terminateSurface() {
  namesHandedOver_ = false;
  openGLcontrol().terminate();
}

void About::enableMainWindow() {
  if (mainWindow_ == nullptr) return;
  mainWindow_->setEnabled(true);
  // The keyboard goes back with the window: a window manager may hand it to
  // any other window when About goes, or leave it nowhere.
  mainWindow_->activateWindow();
}

void About::destroyWindow() {
  keyPreview_.reset();
  window_->clearHandlers();
  picMain_->releaseDeviceContext();
  window_->hide();
  retired_.push_back(window_);
  window_ = nullptr;
  unloading_ = false;
}

void About::deleteRetiredWindows() {
  for (const QPointer<AboutWindow>& window : retired_) {
    if (window != nullptr) window->deleteLater();
  }
  retired_.clear();
}

void About::holdFrame() { std::this_thread::sleep_until(pacer_.presentTime(FramePacer::Clock::now())); }

// A minimised window's frames would reach no screen and take a core to
// draw. Its ticks draw nothing until it is back; the animation then goes on
// from the frame it stopped at, as after a stop with Check1.
bool About::readyToDraw() const { return isLoaded() && namesHandedOver_ && !window_->isMinimized(); }
