// The icon of the program's windows: the installed theme's icon of the
// program (the one its menu entry shows, desktop/icons), or, where the
// theme has none (the program run from its build folder, say), the same
// pictures built into the program.
#pragma once

class QIcon;

// The icon itself, looked up in the icon theme now.
QIcon programIcon();

// Makes it the icon of every window of the program; call it once the
// QApplication exists.
void useProgramIcon();
