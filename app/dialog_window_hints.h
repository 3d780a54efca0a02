// A fixed dialog to the window manager: the hints that Qt's window flags
// cannot give.
//
// Qt makes a dialog of the window (its type), with a close box and a fixed
// size (minimum and maximum size alike), but under X11 it always offers the
// window manager resizing in the window's Motif hints, whatever the flags
// say, and has no flag that keeps a window out of the taskbar. IceWM took
// both at their word: it listed the About window in its taskbar and made it
// full screen on Alt+F11. So, each time the program shows the window, its
// Motif hints are written anew (move and close; a border, a title and a
// window menu; nothing to resize, minimise or maximise), and the window
// asks the window manager to leave it out of taskbars and pagers.
//
// And since a window manager may maximise the window or make it full
// screen all the same, a window that comes back so is put back to its
// normal state at once.
//
// Where the program does not run on X11 (Wayland) only that last part
// does anything; what Wayland offers in place of the hints is a transient
// parent (owner_activation.h).
#pragma once

class QWidget;

// Keeps `window` a fixed dialog for as long as it lives; call before it is
// first shown.
void keepFixedDialogHints(QWidget& window);
