// The names and descriptions that assistive technology reads for the
// controls of both windows. A control whose caption says what it is (a
// button, the check box, a label) keeps its caption as its name; the
// others get one here. None of this changes what the windows show.
#pragma once

#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QWidget;

// The main window's controls that need more than their captions.
struct MainWindowControls {
  QPushButton& about;  // Command1
  QLineEdit& name;     // Text1
  QPushButton& add;    // Command2
  QListWidget& list;   // List1
};
void nameMainWindowControls(const MainWindowControls& controls);

// The About window's.
struct AboutControls {
  QLineEdit& text;          // Text1
  QCheckBox& stop;          // Check1
  QScrollBar& interval;     // HScroll1
  QLabel& faster;           // Label1
  QLabel& slower;           // Label2
  QPushButton& close;       // Command1
};
void nameAboutControls(const AboutControls& controls);

// picMain's name, and as its description the credit lines the column
// shows, in order and in the characters they were typed in; called again
// whenever the names change.
void describeCredits(QWidget& picMain, const QStringList& creditLines);
