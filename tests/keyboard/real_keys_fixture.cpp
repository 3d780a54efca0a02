#include "real_keys_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "app/dialog_font.h"
#include "gl/font_module.h"
#include "support/message_sink.h"

namespace {

// A bound on every wait, far above what any step takes even in the
// sanitizer build; a step that needs it has failed.
constexpr int kPatienceMs = 10000;

// The head of an input extension device event as xcb hands it over: the
// layout on the wire (xXIDeviceEvent, X11/extensions/XI2proto.h) with xcb's
// full sequence number put in after the first 32 bytes.
struct InputExtensionDeviceEvent {
  std::uint8_t responseType;
  std::uint8_t extension;
  std::uint16_t sequence;
  std::uint32_t length;
  std::uint16_t eventType;
  std::uint16_t deviceId;
  std::uint32_t time;
  std::uint32_t detail;
  std::uint32_t root;
  std::uint32_t event;
  std::uint32_t child;
  std::uint32_t fullSequence;
  std::int32_t rootX;
  std::int32_t rootY;
  std::int32_t eventX;
  std::int32_t eventY;
  std::uint16_t buttonsLength;
  std::uint16_t valuatorsLength;
  std::uint16_t sourceId;
};

// Qt takes the pointer through the X input extension where the server has
// it. Each button event then comes twice, not always in one batch: from the
// device that made it (XTest's pointer), and from the master pointer that
// it moves, which is the one Qt acts on. The device's copy names itself as
// its source; the master's names the device.
bool isMasterPointerButtonRelease(const void* message, int type, int inputExtension) {
  constexpr std::uint16_t kButtonRelease = 5;  // XI_ButtonRelease, X11/extensions/XI2.h
  if (type != XCB_GE_GENERIC) return false;
  const auto* event = static_cast<const InputExtensionDeviceEvent*>(message);
  return event->extension == inputExtension && event->eventType == kButtonRelease &&
         event->deviceId != event->sourceId;
}

// The input extension's major opcode, which its events carry; -1 without it.
int inputExtensionOpcode() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return -1;
  xcb_connection_t* connection = x11->connection();
  const char name[] = "XInputExtension";
  xcb_query_extension_reply_t* reply =
      xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
  const int opcode = reply != nullptr && reply->present ? reply->major_opcode : -1;
  std::free(reply);
  return opcode;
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

// Whether the X server sends the keys to `window`. Qt can count a window
// active a moment before that: when About closes, its focus goes back to
// the root until the window manager has handed it to the main window, and
// a key pressed meanwhile reaches no window of the program.
bool hasServerFocus(const QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return true;
  xcb_connection_t* connection = x11->connection();
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const bool focused = reply != nullptr && reply->focus == window.winId();
  std::free(reply);
  return focused;
}

}  // namespace

DeliveredInput::DeliveredInput() : inputExtension_(inputExtensionOpcode()) {
  QCoreApplication::instance()->installNativeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
}

DeliveredInput::~DeliveredInput() {
  QCoreApplication::instance()->removeEventFilter(this);
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

int DeliveredInput::pressesOf(unsigned keycode) const {
  const auto found = keyPresses_.find(keycode);
  return found != keyPresses_.end() ? found->second : 0;
}

bool DeliveredInput::eventFilter(QObject* /*watched*/, QEvent* event) {
  // Qt offers each press first as a shortcut override to the focus widget,
  // then as the press (unless a shortcut took it), its window first, then
  // the widget and the parents it goes on to, all within one delivery: a
  // count that has moved means the delivery is over. The key preview uses
  // a press up at first sight, before this filter (installed earlier) sees
  // it; the override passes it by.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    ++keyPresses_[static_cast<QKeyEvent*>(event)->nativeScanCode()];
  }
  return false;
}

bool DeliveredInput::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  // The top bit marks an event that another client sent.
  const auto type = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
  if (type == XCB_BUTTON_RELEASE || isMasterPointerButtonRelease(message, type, inputExtension_)) ++buttonReleases;
  return false;
}

void RealKeysTest::SetUp() {
  useDialogFont();
  // A message box would take the keyboard; any message is a failure.
  FontModule::setErrorSink(messagesTo([](const QString& message) {
    ADD_FAILURE() << "message: " << message.toStdString();
  }));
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
  About* about = main_->aboutForm();
  // What follows an opening acts on the About window; without one it would
  // reach through a null window and end the whole program, not this test.
  if (about == nullptr || !about->isLoaded() || !becomesActive(*about->window())) {
    throw std::runtime_error("the About window did not open with the keyboard");
  }
  return *about;
}

void RealKeysTest::press(unsigned long keysym, bool shift) {
  syncProgramWithServer();
  const unsigned keycode = input_.keycodeOf(keysym);
  const int before = delivered_.pressesOf(keycode);
  input_.pressKey(keysym, shift);
  if (!QTest::qWaitFor([&] { return delivered_.pressesOf(keycode) > before; }, kPatienceMs)) {
    ADD_FAILURE() << "key " << keysym << " never reached the program's windows";
  }
}

void RealKeysTest::click(QWidget& widget) {
  syncProgramWithServer();
  const QPoint point = widget.mapToGlobal(widget.rect().center());
  // A window that has just closed can still cover the point: its frame
  // belongs to the window manager, which takes it down only once it has
  // seen the window go, some milliseconds after the program has moved on.
  // A click sent meanwhile lands on the frame and never reaches the
  // program. A user clicks what the screen shows; so does the test.
  if (!QTest::qWaitFor([&] { return input_.clickWouldReach(point, widget.window()->winId()); }, kPatienceMs)) {
    ADD_FAILURE() << "another window stays over " << widget.objectName().toStdString();
    return;
  }
  const int before = delivered_.buttonReleases;
  input_.click(point);
  if (!QTest::qWaitFor([&] { return delivered_.buttonReleases > before; }, kPatienceMs)) {
    ADD_FAILURE() << "the click on " << widget.objectName().toStdString() << " never reached the program";
  }
  input_.movePointer({0, 0});
}

void RealKeysTest::requestClose(QWidget& window) { input_.requestClose(window.winId()); }

bool RealKeysTest::becomesActive(QWidget& window) {
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window && hasServerFocus(window); },
                         kPatienceMs);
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
