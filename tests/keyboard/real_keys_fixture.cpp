#include "real_keys_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

#include "app/dialog_font.h"
#include "gl/font_module.h"

namespace {

// A bound on every wait, far above what any step takes even in the
// sanitizer build; a step that needs it has failed.
constexpr int kPatienceMs = 10000;

// Qt takes the pointer through the X input extension where the server has
// it, whose button events come as generic events.
bool isInputExtensionButtonRelease(const void* message, int type) {
  constexpr std::uint16_t kButtonRelease = 5;  // XI_ButtonRelease, X11/extensions/XI2.h
  return type == XCB_GE_GENERIC && static_cast<const xcb_ge_generic_event_t*>(message)->event_type == kButtonRelease;
}

// Waits until the X server has carried out every request the program has
// made: a window the program has just hidden is gone from the screen
// before a click, as it is by the time a user's hand moves.
void syncProgramWithServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

DeliveredInput::DeliveredInput() { QCoreApplication::instance()->installNativeEventFilter(this); }

DeliveredInput::~DeliveredInput() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool DeliveredInput::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  // The top bit marks an event that another client sent.
  const auto type = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
  if (type == XCB_KEY_PRESS) ++keyPresses;
  if (type == XCB_BUTTON_RELEASE || isInputExtensionButtonRelease(message, type)) ++buttonReleases;
  return false;
}

void RealKeysTest::SetUp() {
  useDialogFont();
  // A message box would take the keyboard; any message is a failure.
  FontModule::setErrorSink([](const QString& message) { ADD_FAILURE() << "message: " << message.toStdString(); });
  ASSERT_TRUE(input_.connected()) << "no display with XTest";
  main_ = std::make_unique<test>();
  main_->show();
  ASSERT_TRUE(becomesActive(*main_)) << "the window manager never activated the main window";
}

RealKeysTest::~RealKeysTest() {
  main_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FontModule::setErrorSink({});
}

About& RealKeysTest::openAbout() {
  click(*main_->Command1);
  About& about = *main_->aboutForm();
  if (!about.isLoaded() || !becomesActive(aboutWindow())) ADD_FAILURE() << "the About window did not take the keyboard";
  return about;
}

void RealKeysTest::press(unsigned long keysym, bool shift) {
  syncProgramWithServer();
  const int before = delivered_.keyPresses;
  input_.pressKey(keysym, shift);
  if (!QTest::qWaitFor([&] { return delivered_.keyPresses > before; }, kPatienceMs)) {
    ADD_FAILURE() << "key " << keysym << " never reached the program's windows";
  }
}

void RealKeysTest::click(QWidget& widget) {
  syncProgramWithServer();
  const int before = delivered_.buttonReleases;
  input_.click(widget.mapToGlobal(widget.rect().center()));
  if (!QTest::qWaitFor([&] { return delivered_.buttonReleases > before; }, kPatienceMs)) {
    ADD_FAILURE() << "the click on " << widget.objectName().toStdString() << " never reached the program";
  }
  input_.movePointer({0, 0});
}

void RealKeysTest::requestClose(QWidget& window) { input_.requestClose(window.winId()); }

bool RealKeysTest::becomesActive(QWidget& window) {
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, kPatienceMs);
}

std::string RealKeysTest::focused() {
  const QWidget* widget = QApplication::focusWidget();
  return widget != nullptr ? widget->objectName().toStdString() : "nothing";
}

QImage RealKeysTest::onScreen(const QWidget& widget) {
  const QPoint topLeft = widget.mapToGlobal(QPoint(0, 0));
  QScreen* screen = widget.screen();
  const QPoint origin = topLeft - screen->geometry().topLeft();
  return screen->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height()).toImage();
}
