#include "app/accessible_names.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

void nameMainWindowControls(const MainWindowControls& window) {
  window.about.setAccessibleDescription(QStringLiteral("Shows the names of the list as animated credits"));
  window.name.setAccessibleName(QStringLiteral("Name to add"));
  window.add.setAccessibleDescription(QStringLiteral("Adds the text of the name box to the end of the list"));
  window.list.setAccessibleName(QStringLiteral("Credit names"));
}

void nameAboutControls(const AboutControls& window) {
  // Nothing reads this box; its name says so, so that nobody types into
  // it in vain.
  window.text.setAccessibleName(QStringLiteral("Scratch text, not used"));
  window.stop.setAccessibleDescription(QStringLiteral("Stops the animation"));
  window.interval.setAccessibleName(QStringLiteral("Frame interval in milliseconds"));
  // A screen reader may speak a control's label in place of its name
  // (Orca does), so the description says it all again.
  window.interval.setAccessibleDescription(
      QStringLiteral("Sets the frame interval, from 1 to 1000 milliseconds; a shorter interval runs faster"));
  // The labels at its two ends ("faster", "slower") are the scroll bar's:
  // assistive technology reads them as labelling it. Neither caption has a
  // mnemonic, so nothing changes on the screen or the keyboard.
  window.faster.setBuddy(&window.interval);
  window.slower.setBuddy(&window.interval);
  window.close.setAccessibleDescription(QStringLiteral("Closes the credits"));
}

void describeCredits(QWidget& picMain, const QStringList& creditLines) {
  picMain.setAccessibleName(QStringLiteral("Credits"));
  picMain.setAccessibleDescription(creditLines.join(QLatin1Char('\n')));
}
