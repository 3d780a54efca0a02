// The program is left to right, whatever Qt's -reverse option or a
// right-to-left language would make of it.
//
// The windows' controls sit at fixed places measured for left to right. A
// right-to-left application mirrors their insides but not their places:
// the scroll bar's thumb for a short interval moved to the end labelled
// "slower", the check box's square to the right of its caption, and the
// ":)" of a name to its front. A window's own direction would not be
// enough: Qt 6 draws a widget's text in the application's direction,
// whatever the widget's (a group box's title moved within its place).
#pragma once

// Sets the application's direction to left to right; call it right after
// the QApplication is made, before any window.
void keepLeftToRight();
