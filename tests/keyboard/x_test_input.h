// Key presses, clicks and requests to the window manager that go through
// the X server, as a user's do: key presses and button clicks through the
// XTest extension, which the server delivers to whatever has the focus or
// lies under the pointer; a window's close box, a taskbar's click on a
// window and a pager's minimise or full screen through the window manager,
// in the messages that a taskbar or pager sends it. The program sees them
// as it sees real input; none is sent to a Qt object.
#pragma once

#include <QPoint>
#include <cstdint>
#include <initializer_list>

struct _XDisplay;

class XTestInput {
 public:
  // Opens its own connection to the display that DISPLAY names.
  XTestInput();
  ~XTestInput();
  XTestInput(const XTestInput&) = delete;
  XTestInput& operator=(const XTestInput&) = delete;

  bool connected() const { return display_ != nullptr; }

  // Presses and releases the key of `keysym` (X11/keysym.h), holding
  // Shift for it when `shift` is set.
  void pressKey(unsigned long keysym, bool shift = false);
  // The X key code that `keysym` is on, which the program's key events
  // carry as their native scan code.
  unsigned keycodeOf(unsigned long keysym);
  // Moves the pointer to `screenPoint` and clicks the left button there.
  void click(QPoint screenPoint);
  // Moves the pointer to `screenPoint`, clicking nothing.
  void movePointer(QPoint screenPoint);
  // Whether a click at `screenPoint` would land in the top-level window
  // `window` (or a window inside it): no other window lies over it there,
  // the window manager's frames and decorations included.
  bool clickWouldReach(QPoint screenPoint, std::uintptr_t window);
  // Asks the window manager to close the top-level window `window`, as its
  // close box does.
  void requestClose(std::uintptr_t window);
  // Asks the window manager to minimise `window` (WM_CHANGE_STATE).
  void requestMinimise(std::uintptr_t window);
  // Asks the window manager to activate `window`, as a taskbar does when
  // the window's entry is clicked (_NET_ACTIVE_WINDOW).
  void requestActivate(std::uintptr_t window);
  // Asks the window manager to add or toggle one or two states of
  // `window`, by their atoms' names (_NET_WM_STATE).
  enum class StateChange { Add = 1, Toggle = 2 };
  void requestStates(std::uintptr_t window, StateChange change, const char* first, const char* second = nullptr);

 private:
  // Sends a client message about `window` to the window manager, with up
  // to five 32-bit values.
  void tellWindowManager(std::uintptr_t window, const char* messageType, std::initializer_list<long> values);
  void flush();

  _XDisplay* display_ = nullptr;
};
