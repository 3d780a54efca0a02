/*
 * Answers questions about a window by asking the X server over a connection that lasts as long as
 * the object. Properties that are plain lists of items go through readItems, which turns an absent
 * property, a failed read or a format other than 32 bits into an empty list. Size, hints and owner
 * come from Xlib's own calls, and a failed one gives an empty or zero result.
 */
#include "x_window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

// One property's 32-bit items as Xlib hands them over: in longs, whatever
// their type.
std::vector<unsigned long> readItems(Display* display, Window window, const char* property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  const Atom name = XInternAtom(display, property, False);
  // The length counts 32-bit units, so at most the first 1024 items are read. A property of
  // another type than `type` comes back with a count of zero.
  if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format, &count, &remaining,
                         &data) == Success &&
      format == 32 && data != nullptr) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  // Freed outside the branch, since Xlib may hand over a buffer that the checks above turn down.
  if (data != nullptr) XFree(data);
  return items;
}

}  // namespace

XWindowProperties::XWindowProperties() : display_(XOpenDisplay(nullptr)) {}

XWindowProperties::~XWindowProperties() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::vector<std::string> XWindowProperties::atoms(std::uintptr_t window, const char* property) {
  std::vector<std::string> names;
  for (unsigned long atom : readItems(display_, static_cast<Window>(window), property, XA_ATOM)) {
    char* name = XGetAtomName(display_, static_cast<Atom>(atom));
    // A missing name still takes its place as an empty string, so positions match the property's
    // items.
    names.emplace_back(name != nullptr ? name : "");
    if (name != nullptr) XFree(name);
  }
  return names;
}

bool XWindowProperties::hasAtom(std::uintptr_t window, const char* property, const char* atom) {
  const std::vector<std::string> names = atoms(window, property);
  return std::find(names.begin(), names.end(), atom) != names.end();
}

std::vector<std::uint32_t> XWindowProperties::values(std::uintptr_t window, const char* property) {
  std::vector<std::uint32_t> values;
  for (unsigned long item : readItems(display_, static_cast<Window>(window), property, AnyPropertyType)) {
    // Keeps the 32 bits the property holds and drops what a 64-bit long adds.
    values.push_back(static_cast<std::uint32_t>(item));
  }
  return values;
}

XWindowProperties::SizeHints XWindowProperties::normalHints(std::uintptr_t window) {
  XSizeHints hints{};
  long supplied = 0;
  SizeHints sizes;
  if (!XGetWMNormalHints(display_, static_cast<Window>(window), &hints, &supplied)) return sizes;
  // The flags say which fields were set; without its flag a size stays a default QSize, which
  // counts as empty.
  if (hints.flags & PMinSize) sizes.minimum = QSize(hints.min_width, hints.min_height);
  if (hints.flags & PMaxSize) sizes.maximum = QSize(hints.max_width, hints.max_height);
  return sizes;
}

std::uintptr_t XWindowProperties::transientFor(std::uintptr_t window) {
  Window owner = None;
  if (!XGetTransientForHint(display_, static_cast<Window>(window), &owner)) return 0;
  return owner;
}

XWindowProperties::WmState XWindowProperties::wmState(std::uintptr_t window) {
  const Atom type = XInternAtom(display_, "WM_STATE", False);
  // The property's type is an atom of the same name as the property.
  const std::vector<unsigned long> items = readItems(display_, static_cast<Window>(window), "WM_STATE", type);
  // The first item is the state: 3 gives Iconic. Missing keeps an absent property apart from a
  // written 0, Withdrawn.
  return items.empty() ? WmState::Missing : static_cast<WmState>(items.front());
}

QSize XWindowProperties::size(std::uintptr_t window) {
  Window root = None;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  // Width and height leave out the border.
  if (!XGetGeometry(display_, static_cast<Window>(window), &root, &x, &y, &width, &height, &border, &depth)) {
    return {};
  }
  return QSize(static_cast<int>(width), static_cast<int>(height));
}

std::uintptr_t XWindowProperties::root() { return DefaultRootWindow(display_); }
