#include "app/accessible_names.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "app/about_window.h"
#include "app/main_window.h"

void nameMainWindowControls(test& window) {
  window.Command1->setAccessibleDescription(QStringLiteral("Shows the names of the list as animated credits"));
  window.Text1->setAccessibleName(QStringLiteral("Name to add"));
  window.Command2->setAccessibleDescription(QStringLiteral("Adds the text of the name box to the end of the list"));
  window.List1->setAccessibleName(QStringLiteral("Credit names"));
}

void nameAboutControls(AboutWindow& window) {
  // Nothing reads this box; its name says so, so that nobody types into
  // it in vain.
  window.Text1->setAccessibleName(QStringLiteral("Scratch text, not used"));
  window.Check1->setAccessibleDescription(QStringLiteral("Stops the animation"));
  window.HScroll1->setAccessibleName(QStringLiteral("Frame interval in milliseconds"));
  // A screen reader may speak a control's label in place of its name
  // (Orca does), so the description says it all again.
  window.HScroll1->setAccessibleDescription(
      QStringLiteral("Sets the frame interval, from 1 to 1000 milliseconds; a shorter interval runs faster"));
  // The labels at its two ends ("faster", "slower") are the scroll bar's:
  // assistive technology reads them as labelling it. Neither caption has a
  // mnemonic, so nothing changes on the screen or the keyboard.
  window.Label1->setBuddy(window.HScroll1);
  window.Label2->setBuddy(window.HScroll1);
  window.Command1->setAccessibleDescription(QStringLiteral("Closes the credits"));
}

void describeCredits(QWidget& picMain, const QStringList& creditLines) {
  picMain.setAccessibleName(QStringLiteral("Credits"));
  picMain.setAccessibleDescription(creditLines.join(QLatin1Char('\n')));
}
