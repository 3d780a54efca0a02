// The main window: its design, the list at start, Add, and the hand-off of
// the list to the About window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "scene/credit_names.h"
#include "scene/scene_probe.h"
#include "windows_fixture.h"

namespace {

using MainWindow = WindowsTest;

// Keeps row order and repeated names, so comparing two results checks both.
QStringList entries(const QListWidget& list) {
  QStringList texts;
  for (int k = 0; k < list.count(); ++k) texts.append(list.item(k)->text());
  return texts;
}

// The defaults as UTF-8 bytes, written out so that a look-alike letter in
// the program's source cannot pass.
const QList<QByteArray>& defaultNamesUtf8() {
  // A hex escape takes in every hex digit that follows it. Here each one ends at a backslash, a
  // space or a bracket; a digit or a letter from a to f placed right after an escape would change
  // the byte.
  static const QList<QByteArray> names{
      "Marrow(\xd0\xa2\xd0\xb0\xd0\xb2\xd0\xb8\xd0\xbd \xd0\x91\xd0\xb5\xd0\xbb\xd0\xbe\xd0\xb3\xd1\x80\xd0\xbe\xd1\x88) :)",
      "Ketch(\xd0\x9e\xd0\xbb\xd0\xb2\xd0\xb8\xd1\x80 \xd0\xa1\xd0\xbd\xd0\xb5\xd0\xb6\xd0\xb0\xd0\xba)",
      "Dunsel(\xd0\xa0\xd0\xb0\xd0\xbc\xd0\xb5\xd0\xb9 \xd0\x9a\xd1\x83\xd1\x82\xd0\xbe\xd0\xb2\xd1\x80\xd0\xb0\xd0\xbd)",
      "Tarn(\xd0\x9b\xd0\xb0\xd0\xb4\xd0\xb8\xd0\xbc\xd0\xbe\xd0\xb2 \xd0\x9e\xd1\x81\xd0\xb8\xd0\xbf)",
      "Wend(\xd0\x9a\xd1\x83\xd1\x80\xd1\x81\xd1\x82\xd0\xb0\xd0\xbd\xd0\xbe\xd0\xb2 \xd0\x95\xd1\x84\xd0\xb8\xd0\xbc)"};
  return names;
}

// Decoded from the same bytes, so the lists expected by the other tests cannot drift from the ones
// checked at start.
QStringList defaultNames() {
  QStringList names;
  for (const QByteArray& name : defaultNamesUtf8()) names.append(QString::fromUtf8(name));
  return names;
}

// The count is asserted before the loop because item(k) is null past the last row. Names are
// compared as bytes, which tells a Latin letter from a Cyrillic one that looks the same. No About
// form exists until About is first clicked.
TEST_F(MainWindow, StartsWithTheFiveDefaultNamesAndAnEmptyTextBox) {
  const QListWidget& list = *mainWindow().List1;
  ASSERT_EQ(list.count(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(list.item(k)->text().toUtf8(), defaultNamesUtf8()[k]) << k;
  EXPECT_TRUE(mainWindow().Text1->text().isEmpty());
  EXPECT_EQ(mainWindow().aboutForm(), nullptr);
}

TEST_F(MainWindow, HasItsDesignedControlsTabOrderAndFocus) {
  test& window = mainWindow();
  EXPECT_EQ(window.windowTitle(), "test");
  EXPECT_EQ(window.size(), QSize(312, 275));
  // Sizable, with minimize, maximize and close boxes.
  EXPECT_NE(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));

  EXPECT_EQ(window.Command1->text(), "About");
  EXPECT_EQ(window.Command2->text(), "Add");
  EXPECT_EQ(window.Command1->geometry(), QRect(32, 16, 225, 33));
  EXPECT_EQ(window.Text1->geometry(), QRect(32, 72, 121, 19));
  EXPECT_EQ(window.Command2->geometry(), QRect(184, 72, 73, 25));
  EXPECT_EQ(window.List1->geometry(), QRect(32, 128, 233, 82));
  EXPECT_EQ(window.List1->selectionMode(), QAbstractItemView::SingleSelection);
  // Sorting would move names as they are added, while the hand-off and the Add tests rely on the
  // order of adding.
  EXPECT_FALSE(window.List1->isSortingEnabled());

  // focusWidget() names the child that gets the focus once the window is active, so this holds
  // even when the window is not the active one.
  EXPECT_EQ(window.focusWidget(), window.Command1);
  const std::vector<QWidget*> expected{window.Command1, window.Text1, window.Command2, window.List1};
  EXPECT_EQ(tabChain(window.Command1), expected);
}

struct AddCase {
  const char* name;
  QString text;
  bool warns = false;  // not drawn as typed: a warning box at each Add
};
// GoogleTest finds this through the argument's type and prints the case's name when a test fails,
// not the bytes of the struct.
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

class AddText : public WindowsTest, public ::testing::WithParamInterface<AddCase> {};

// Add neither clears the text box nor refuses a repeat, so two clicks without retyping give two
// equal rows after the five defaults, seven in all. A warning box does not count as an error, so
// errors stays empty even for the cases that warn.
TEST_P(AddText, IsAppendedAsItIsEachTimeAndStaysInTheTextBox) {
  test& window = mainWindow();
  const QString& text = GetParam().text;
  window.Text1->setText(text);
  // Made before the clicks, because the boxes it records appear while they are handled.
  MessageBoxWatcher watcher;
  QTest::mouseClick(window.Command2, Qt::LeftButton);
  QTest::mouseClick(window.Command2, Qt::LeftButton);
  const QStringList expected = defaultNames() + QStringList{text, text};
  EXPECT_EQ(entries(*window.List1), expected);
  // A QLineEdit cuts its text at 32767 characters unless its maximum length is raised, so the case
  // of 100000 characters depends on that limit too.
  EXPECT_EQ(window.Text1->text(), text);
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(watcher.seen.size(), GetParam().warns ? 2U : 0U);
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, AddText,
    ::testing::Values(AddCase{"Empty", QString()}, AddCase{"Plain", QStringLiteral("Zed")},
                      AddCase{"HundredThousandCharacters", QString(100000, QLatin1Char('n')), true},
                      AddCase{"Cyrillic", QStringLiteral("Тарн Осипович")},
                      AddCase{"Emoji", QString::fromUtf8("\xf0\x9f\x98\x80 Pip \xf0\x9f\x8e\x89"), true}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// A name that is not drawn as typed is added all the same, and a warning
// box says what is lost. After the five defaults a name's line is
// "Gratitude: " (11 characters) and the name; with the list cleared, the
// first name's is "Programming: " (13).
struct AddWarningCase {
  const char* name;
  QString text;
  bool firstOfTheList = false;
  QString warning;  // the box's text after its first line; empty: no box
};

void PrintTo(const AddWarningCase& c, std::ostream* os) { *os << c.name; }

class AddWarning : public WindowsTest, public ::testing::WithParamInterface<AddWarningCase> {};

TEST_P(AddWarning, AddsTheNameAndSaysWhatIsNotDrawnAsTyped) {
  test& window = mainWindow();
  const AddWarningCase& c = GetParam();
  // Which prefix a name gets depends on its place in the list, so clearing the list makes the
  // added name the first one, with the longer prefix. The rows are read after this, so the
  // expected list is then the new name alone.
  if (c.firstOfTheList) window.List1->clear();
  const QStringList before = entries(*window.List1);
  window.Text1->setText(c.text);
  MessageBoxWatcher watcher;
  QTest::mouseClick(window.Command2, Qt::LeftButton);
  EXPECT_EQ(entries(*window.List1), before + QStringList{c.text});
  EXPECT_TRUE(errors.isEmpty());
  if (c.warning.isEmpty()) {
    EXPECT_TRUE(watcher.seen.empty());
    return;
  }
  // Asserted, not just expected, since front() on an empty vector is undefined.
  ASSERT_EQ(watcher.seen.size(), 1U);
  const MessageBoxWatcher::Seen& box = watcher.seen.front();
  EXPECT_EQ(box.text, QStringLiteral("The name is added, but it is not drawn as typed:\n") + c.warning);
  EXPECT_EQ(box.icon, QMessageBox::Warning);
  EXPECT_EQ(box.title, QApplication::applicationDisplayName());
  EXPECT_EQ(box.buttonCount, 1);
}

// The length is that of the whole line, prefix included: "Gratitude: " is 11 characters, so a name
// of 246 gives 257. The name itself is not quoted in this warning, unlike in the one for letters.
QString lengthWarning(const char* prefix, int lineLength) {
  return QStringLiteral("its credit line, \"%1\" and the name, is %2 characters long, and a line of more than 256 "
                        "characters is not drawn; the bouncing name alone is drawn")
      .arg(QLatin1String(prefix))
      .arg(lineLength);
}

// The first three cases cover a letter replaced by its base letter, letters with no such base, and
// one character that becomes two question marks. The rest stand on both sides of the limit of 256:
// 11 + 245 = 256 passes and 11 + 246 = 257 warns. A name of 244 passes after "Gratitude: " (255)
// but warns after "Programming: " (257), which shows that the prefix is counted.
INSTANTIATE_TEST_SUITE_P(
    Names, AddWarning,
    ::testing::Values(
        AddWarningCase{"BaseLetter", QStringLiteral("Zoë"), false,
                       QStringLiteral("\"Zoë\" is drawn as \"Zoe\": Windows-1251 has no \"ë\" (U+00EB), drawn as \"e\"")},
        AddWarningCase{"QuestionMark", QStringLiteral("Ελ"), false,
                       QStringLiteral("\"Ελ\" is drawn as \"??\": Windows-1251 has no \"Ε\" (U+0395), drawn as "
                                      "\"?\"; no \"λ\" (U+03BB), drawn as \"?\"")},
        AddWarningCase{"APairOfCodeUnits", QString::fromUtf8("\xf0\x9f\x8e\x89"), false,
                       QString::fromUtf8("\"\xf0\x9f\x8e\x89\" is drawn as \"??\": Windows-1251 has no \"\xf0\x9f\x8e\x89\" "
                                         "(U+1F389), drawn as \"??\" (one \"?\" for each of its two UTF-16 code "
                                         "units)")},
        AddWarningCase{"GratitudeLineOf255", QString(244, QLatin1Char('n')), false, {}},
        AddWarningCase{"GratitudeLineOf256", QString(245, QLatin1Char('n')), false, {}},
        AddWarningCase{"GratitudeLineOf257", QString(246, QLatin1Char('n')), false, lengthWarning("Gratitude: ", 257)},
        AddWarningCase{"ProgrammingLineOf256", QString(243, QLatin1Char('n')), true, {}},
        AddWarningCase{"ProgrammingLineOf257", QString(244, QLatin1Char('n')), true,
                       lengthWarning("Programming: ", 257)}),
    [](const ::testing::TestParamInfo<AddWarningCase>& info) { return std::string(info.param.name); });

// The preparation runs before About is opened, as the main window is disabled while that window is
// up. The expected list includes the closing empty string.
struct HandOffCase {
  const char* name;
  std::function<void(test&)> prepare;
  QStringList expected;
};

void PrintTo(const HandOffCase& c, std::ostream* os) { *os << c.name; }

class HandOff : public WindowsTest, public ::testing::WithParamInterface<HandOffCase> {};

// The list is checked twice, in the main window and in the scene that received it. The two numbers
// follow from the expected size: with the five defaults it is 6, so they are 5 and 6; with an
// empty list it is 1, so they are 0 and 1.
TEST_P(HandOff, PassesTheEntriesInOrderThenOneEmptyString) {
  GetParam().prepare(mainWindow());
  About& about = openAbout();
  const QStringList& expected = GetParam().expected;
  EXPECT_EQ(mainWindow().nameList, expected);
  EXPECT_EQ(about.a().toInt32(), expected.size() - 1);
  EXPECT_EQ(about.i().toInt32(), expected.size());
  const std::vector<QString>& names = SceneProbe::creditNames(*about.sceneObject());
  EXPECT_EQ(QStringList(names.begin(), names.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, HandOff,
    ::testing::Values(HandOffCase{"FiveDefaults", [](test&) {}, defaultNames() + QStringList{QString()}},
                      HandOffCase{"EmptyList", [](test& window) { window.List1->clear(); }, {QString()}},
                      HandOffCase{"AddedNamesAfterTheDefaults",
                                  [](test& window) {
                                    window.Text1->setText(QStringLiteral("Zed"));
                                    QTest::mouseClick(window.Command2, Qt::LeftButton);
                                    // The second click adds an empty name, which is a real entry.
                                    // The expected list therefore ends in two empty strings, the
                                    // added one and the closing one, so an empty string alone does
                                    // not mark the end of the list.
                                    window.Text1->clear();
                                    QTest::mouseClick(window.Command2, Qt::LeftButton);
                                  },
                                  defaultNames() + QStringList{QStringLiteral("Zed"), QString(), QString()}}),
    [](const ::testing::TestParamInfo<HandOffCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindow, AddOnAFullListSaysSoAndTheFullListStillHandsOff) {
  test& window = mainWindow();
  while (window.List1->count() < kMaxCreditNames) window.List1->addItem(QString::number(window.List1->count()));
  // Each filler takes the count before it is added as its text, so the last row, 32766, reads
  // "32766". Had Add replaced that row, the comparison after the click would show it.
  const QString last = window.List1->item(kMaxCreditNames - 1)->text();
  window.Text1->setText(QStringLiteral("one too many"));
  QTest::mouseClick(window.Command2, Qt::LeftButton);
  // The limit is written out here and below, so changing the constant alone makes this test fail.
  EXPECT_EQ(errors, QStringList{"The list is full: it holds at most 32767 names."});
  ASSERT_EQ(window.List1->count(), 32767);
  EXPECT_EQ(window.List1->item(32766)->text(), last);

  About& about = openAbout();
  // The closing empty string comes on top of the full list: names at 0 to 32766, the empty string
  // at 32767, 32768 entries in all.
  EXPECT_EQ(window.nameList.size(), 32768);
  EXPECT_EQ(window.nameList.front(), defaultNames().front());
  EXPECT_EQ(window.nameList[32766], last);
  EXPECT_TRUE(window.nameList.back().isEmpty());
  EXPECT_EQ(about.a().toInt32(), 32767);
  EXPECT_EQ(SceneProbe::creditNames(*about.sceneObject()).size(), 32768U);
}

// Two clicks on About queued faster than they are handled: the first opens
// the window and disables the main window, so the second finds its button
// disabled. One About window, one hand-over, and it closes as usual.
TEST_F(MainWindow, AboutClickedTwiceFastOpensOneWindow) {
  // QTest::mouseClick would deliver each click at once, and the second would come after the first
  // was handled. Posting all four events before any is processed puts the second click in the
  // queue while the button is still enabled.
  test& window = mainWindow();
  QPushButton* button = window.Command1;
  const QPointF centre = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(centre);
  for (int click = 0; click < 2; ++click) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // A mouse event carries the buttons held after it, so a release of the only button carries
      // none.
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      // The event queue takes ownership of a posted event and deletes it, so each must be
      // allocated with new.
      QCoreApplication::postEvent(button, new QMouseEvent(type, centre, global, Qt::LeftButton, held, Qt::NoModifier));
    }
  }
  QCoreApplication::processEvents();
  ASSERT_NE(window.aboutForm(), nullptr);
  About& about = aboutForm();
  ASSERT_TRUE(about.isLoaded());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_EQ(about.a().toInt32(), 5);
  // Five names and one empty string, as after a single click.
  EXPECT_EQ(SceneProbe::creditNames(*about.sceneObject()).size(), 6U);
  int aboutWindowsShown = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The cast gives null for other kinds of top-level widget, and the condition adds 0 or 1, so
    // only visible About windows are counted.
    aboutWindowsShown += dynamic_cast<AboutWindow*>(widget) != nullptr && widget->isVisible();
  }
  EXPECT_EQ(aboutWindowsShown, 1);
  QTest::mouseClick(aboutWindow().Command1, Qt::LeftButton);
  // Deletions put off by the close run here, so the checks below see the state after them.
  runDeferredDeletes();
  EXPECT_FALSE(about.isLoaded());
  EXPECT_TRUE(window.isEnabled());
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
