// The names and descriptions that assistive technology reads for the
// controls of both windows. A control whose caption says what it is (a
// button, the check box, a label) keeps its caption as its name; the
// others get one here. None of this changes what the windows show.
#pragma once

#include <QStringList>

class AboutWindow;
class QWidget;
class test;

void nameMainWindowControls(test& window);
void nameAboutControls(AboutWindow& window);

// picMain's name, and as its description the credit lines the column
// shows, in order and in the characters they were typed in; called again
// whenever the names change.
void describeCredits(QWidget& picMain, const QStringList& creditLines);
