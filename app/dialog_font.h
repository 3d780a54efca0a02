// The font of every control of the program's windows.
//
// The window layouts are measured for the Windows dialog font, MS Sans
// Serif at 8 points, and their captions fill their controls nearly to the
// edge; Qt's own default on Linux is wider and cuts them. Cantarell at 8
// points has that font's average character width and line height, so the
// designed sizes hold. The scene's outline font is made apart from Qt and
// is not affected.
#pragma once

class QFont;

// Makes the dialog font the application's default; call it once, after
// the QApplication exists and before any window is made. Without the font
// the program keeps Qt's default and says so on stderr.
void useDialogFont();

// The font useDialogFont sets.
QFont dialogFont();
