#include "app/dialog_window_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#if defined(CREDITS_X11_HINTS) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#define CREDITS_WRITES_X11_HINTS 1
#endif

namespace {

#if defined(CREDITS_WRITES_X11_HINTS)

// The Motif window manager hints (Xm/MwmUtil.h): which of the fields count,
// and their bits. The property is five 32-bit values: flags, functions,
// decorations, input mode, status.
constexpr std::uint32_t kMwmHintsFunctions = 1U << 0;
constexpr std::uint32_t kMwmHintsDecorations = 1U << 1;
constexpr std::uint32_t kMwmFunctionMove = 1U << 2;
constexpr std::uint32_t kMwmFunctionClose = 1U << 5;
constexpr std::uint32_t kMwmDecorationBorder = 1U << 1;
constexpr std::uint32_t kMwmDecorationTitle = 1U << 3;
constexpr std::uint32_t kMwmDecorationMenu = 1U << 4;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Moving and closing only; no resize handles, no minimise or maximise box.
void writeMotifHints(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_atom_t hints = internAtom(connection, "_MOTIF_WM_HINTS");
  if (hints == XCB_ATOM_NONE) return;
  const std::array<std::uint32_t, 5> value{kMwmHintsFunctions | kMwmHintsDecorations,
                                           kMwmFunctionMove | kMwmFunctionClose,
                                           kMwmDecorationBorder | kMwmDecorationTitle | kMwmDecorationMenu, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hints, hints, 32, value.size(), value.data());
}

// A mapped window asks the window manager for a state with a message to
// the root window; the window manager then keeps the state in the window's
// _NET_WM_STATE. (A window may also write that property itself before it
// is mapped, but with it there IceWM leaves Qt taking the window for 19
// pixels lower than it is, the height of IceWM's title bar: every control
// was off on the screen by that much, and clicks on them missed.)
void askToSkipTaskbarAndPager(xcb_connection_t* connection, xcb_window_t window) {
  constexpr std::uint32_t kAdd = 1;
  constexpr std::uint32_t kFromAnApplication = 1;
  const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
  if (state == XCB_ATOM_NONE) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = state;
  message.data.data32[0] = kAdd;
  message.data.data32[1] = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  message.data.data32[2] = internAtom(connection, "_NET_WM_STATE_SKIP_PAGER");
  message.data.data32[3] = kFromAnApplication;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// On Qt's own connection, so that the Motif hints reach the server before
// the request that maps the window, and the message after it: the message
// waits for the event loop, which Qt's show has left by then.
void writeX11Hints(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  writeMotifHints(connection, id);
  QMetaObject::invokeMethod(
      &window, [connection, id] { askToSkipTaskbarAndPager(connection, id); }, Qt::QueuedConnection);
}

#else

void writeX11Hints(QWidget& /*window*/) {}

#endif

constexpr Qt::WindowStates kSizeChangingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

class FixedDialogHints final : public QObject {
 public:
  explicit FixedDialogHints(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* /*window*/, QEvent* event) override {
    // The program's own show comes before the window is mapped; a
    // spontaneous one is the window manager's, when it restores the window.
    if (event->type() == QEvent::Show && !event->spontaneous()) writeX11Hints(window_);
    if (event->type() == QEvent::WindowStateChange && (window_.windowState() & kSizeChangingStates)) {
      window_.setWindowState(window_.windowState() & ~kSizeChangingStates);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void keepFixedDialogHints(QWidget& window) { new FixedDialogHints(window); }
