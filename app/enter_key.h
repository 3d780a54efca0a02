// Enter (the main one or the keypad's) presses the push button that has
// the focus, as it does on Windows and in Qt's dialogs; Space still does,
// as before.
//
// Qt's push buttons take Enter only in a dialog or as "auto default"
// buttons, and an auto-default button outside a dialog draws itself as the
// default button while it has the focus: the windows would look different.
// Here the key alone is added. Enter elsewhere (in the names box, say) is
// left as it was: it does nothing.
#pragma once

class QWidget;

// For every push button of `window` (made by then); lasts as long as the
// window.
void pressButtonsOnEnter(QWidget& window);
