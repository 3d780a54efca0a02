// What the X server holds about a top-level window, read on a connection
// of its own: the properties the program writes for the window manager,
// and those the window manager writes back (its state, the actions it
// allows). Read from the server, not from Qt, so that a hint Qt never sent
// or a state the window manager never took shows.
#pragma once

#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

class XWindowProperties {
 public:
  // ICCCM's WM_STATE values.
  enum class WmState { Withdrawn = 0, Normal = 1, Iconic = 3, Missing = -1 };
  struct SizeHints {
    QSize minimum;  // empty when the hints give none
    QSize maximum;
  };

  // Opens its own connection to the display that DISPLAY names.
  XWindowProperties();
  ~XWindowProperties();
  XWindowProperties(const XWindowProperties&) = delete;
  XWindowProperties& operator=(const XWindowProperties&) = delete;

  // The names of the atoms in an ATOM property (_NET_WM_STATE), in order.
  std::vector<std::string> atoms(std::uintptr_t window, const char* property);
  bool hasAtom(std::uintptr_t window, const char* property, const char* atom);
  // The 32-bit values of a property of any type (_MOTIF_WM_HINTS).
  std::vector<std::uint32_t> values(std::uintptr_t window, const char* property);
  SizeHints normalHints(std::uintptr_t window);
  std::uintptr_t transientFor(std::uintptr_t window);
  WmState wmState(std::uintptr_t window);
  // The window's size as the server has it.
  QSize size(std::uintptr_t window);
  std::uintptr_t root();

 private:
  _XDisplay* display_ = nullptr;
};
