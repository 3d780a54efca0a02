// The program's own accessibility interfaces, in place of Qt's where
// Qt's say too little: the main window is a frame and About a dialog (Qt
// makes both a nameless-role "client", which assistive technology calls a
// filler), picMain is an animation (app/pic_main_accessible.h), and the
// list's entries share its enabled state (app/name_list_accessible.h).
#pragma once

class QWidget;

// Puts the program's interfaces before Qt's. Call it when a window is
// made, before anything of it is announced; only the first call does
// anything. It needs the QApplication, which installs Qt's own, which
// ours must come after.
void useAccessibleInterfaces();

// What a top-level window is to assistive technology.
enum class WindowRole { Frame, Dialog };
// Says it for `window`; call it where the window is made.
void setAccessibleWindowRole(QWidget& window, WindowRole role);
