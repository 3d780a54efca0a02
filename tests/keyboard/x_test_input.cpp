/*
 * Drives the X server over a connection of its own: keys, motion and buttons go in as XTest
 * events, window requests as client messages to the root window. Both kinds end in a round trip to
 * the server, so on return it has processed them, though the program or the window manager may not
 * have reacted yet. Apart from the destructor, the methods use the connection unchecked, so
 * connected() must be true first.
 */
#include "x_test_input.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

XTestInput::XTestInput() : display_(XOpenDisplay(nullptr)) {
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  // A server without XTest ends up like a failed open, with a null display, so connected() covers
  // both cases.
  if (display_ != nullptr && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

XTestInput::~XTestInput() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

unsigned XTestInput::keycodeOf(unsigned long keysym) { return XKeysymToKeycode(display_, keysym); }

void XTestInput::pressKey(unsigned long keysym, bool shift) {
  const KeyCode key = XKeysymToKeycode(display_, keysym);
  const KeyCode shiftKey = XKeysymToKeycode(display_, XK_Shift_L);
  // Shift goes down before the key and up after it, so the server has it held for the key's press
  // and release.
  if (shift) XTestFakeKeyEvent(display_, shiftKey, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display_, shiftKey, False, CurrentTime);
  flush();
}

void XTestInput::movePointer(QPoint screenPoint) {
  XTestFakeMotionEvent(display_, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
  flush();
}

void XTestInput::click(QPoint screenPoint) {
  movePointer(screenPoint);
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  flush();
}

bool XTestInput::clickWouldReach(QPoint screenPoint, std::uintptr_t window) {
  // Down from the root through the mapped window that holds the point at
  // each level; the deepest one is where the server delivers the click.
  const Window root = DefaultRootWindow(display_);
  Window level = root;
  for (;;) {
    // Tested before going deeper, so a client inside a frame matches on the third pass: root,
    // frame, client. Under another window's frame the descent runs out of children and gives
    // false.
    if (level == static_cast<Window>(window)) return true;
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display_, root, level, screenPoint.x(), screenPoint.y(), &x, &y, &child) ||
        child == None) {
      return false;
    }
    level = child;
  }
}

namespace {

// Each request says it comes from a pager or a taskbar, that is from the
// user, not from the program (source indication 2).
constexpr long kFromTheUser = 2;

}  // namespace

void XTestInput::requestClose(std::uintptr_t window) {
  tellWindowManager(window, "_NET_CLOSE_WINDOW", {CurrentTime, kFromTheUser});
}

void XTestInput::requestMinimise(std::uintptr_t window) { tellWindowManager(window, "WM_CHANGE_STATE", {IconicState}); }

void XTestInput::requestActivate(std::uintptr_t window) {
  // The source comes before the time here, the reverse of _NET_CLOSE_WINDOW.
  tellWindowManager(window, "_NET_ACTIVE_WINDOW", {kFromTheUser, CurrentTime, None});
}

void XTestInput::requestStates(std::uintptr_t window, StateChange change, const char* first, const char* second) {
  const Atom secondAtom = second != nullptr ? XInternAtom(display_, second, False) : None;
  // Adding a single state sends 1, its atom, 0 and 2; the zero means no second state.
  tellWindowManager(window, "_NET_WM_STATE",
                    {static_cast<long>(change), static_cast<long>(XInternAtom(display_, first, False)),
                     static_cast<long>(secondAtom), kFromTheUser});
}

void XTestInput::tellWindowManager(std::uintptr_t window, const char* messageType, std::initializer_list<long> values) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window);
  event.xclient.message_type = XInternAtom(display_, messageType, False);
  event.xclient.format = 32;
  int k = 0;
  // Format 32 data is passed as longs, and the array holds five; values not given stay zero from
  // the initialisation.
  for (long value : values) event.xclient.data.l[k++] = value;
  XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  flush();
}

// Unlike XFlush, XSync waits for the server; False keeps events already queued.
void XTestInput::flush() { XSync(display_, False); }
