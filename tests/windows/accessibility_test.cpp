// What assistive technology is told of both windows, read through Qt's
// accessibility interfaces as a screen reader's bridge reads them: every
// control's role, name, description and state, the scroll bar's labels and
// value, the list's entries, and picMain's credit lines.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "windows_fixture.h"

namespace {

struct Expected {
  const char* object;
  QAccessible::Role role;
  QString name;
  QString description;
};

QAccessibleInterface* interfaceOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The interfaces of `root` and of everything under it, except the entries
// of a list, which are checked on their own.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found) {
  found.push_back(node);
  if (node->role() == QAccessible::List) return;
  for (int k = 0; k < node->childCount(); ++k) collect(node->child(k), found);
}

const QString kDefaultLines = QStringLiteral(
    "Programming: Marrow(Тавин Белогрош) :)\n"
    "Programming: Ketch(Олвир Снежак)\n"
    "Programming: Dunsel(Рамей Кутовран)\n"
    "Gratitude: Tarn(Ладимов Осип)\n"
    "Gratitude: Wend(Курстанов Ефим)");

using Accessibility = WindowsTest;

// While About is open: the main window and everything in it say they are
// disabled, About's controls that they are not. The table names every
// object that either window offers, so a control added without a name
// fails here.
TEST_F(Accessibility, EveryControlOfBothWindowsHasItsRoleNameDescriptionAndState) {
  openAbout();
  const std::vector<Expected> mainWindowTable{
      {"test", QAccessible::Window, "test", ""},
      {"Command1", QAccessible::Button, "About", "Shows the names of the list as animated credits"},
      {"Text1", QAccessible::EditableText, "Name to add", ""},
      {"Command2", QAccessible::Button, "Add", "Adds the text of the name box to the end of the list"},
      {"List1", QAccessible::List, "Credit names", ""},
  };
  const std::vector<Expected> aboutTable{
      {"About", QAccessible::Dialog, "About", ""},
      {"picMain", QAccessible::Animation, "Credits", kDefaultLines},
      {"Frame1", QAccessible::Grouping, "Programm", ""},
      {"Text1", QAccessible::EditableText, "Scratch text, not used", ""},
      {"Check1", QAccessible::CheckBox, QStringLiteral("Стоять"), "Stops the animation"},
      {"Label3", QAccessible::StaticText, "Timer1.Interval = 33", ""},
      {"Command2", QAccessible::Button, "Default", QStringLiteral("На моём компе в самый раз интервал таймера 33!")},
      {"Command1", QAccessible::Button, "Close", "Closes the credits"},
      {"Label1", QAccessible::StaticText, QStringLiteral("Быстрее"), ""},
      {"HScroll1", QAccessible::ScrollBar, "Frame interval in milliseconds",
       "Sets the frame interval, from 1 to 1000 milliseconds; a shorter interval runs faster"},
      {"Label2", QAccessible::StaticText, QStringLiteral("Медленее"), ""},
  };
  for (const auto& [window, table, disabled] :
       {std::tuple<QWidget*, const std::vector<Expected>&, bool>{&mainWindow(), mainWindowTable, true},
        std::tuple<QWidget*, const std::vector<Expected>&, bool>{&aboutWindow(), aboutTable, false}}) {
    std::set<QString> listed;
    for (const Expected& row : table) {
      SCOPED_TRACE(window->objectName().toStdString() + "." + row.object);
      listed.insert(QLatin1String(row.object));
      QObject* control = window->objectName() == QLatin1String(row.object)
                             ? window
                             : window->findChild<QObject*>(QLatin1String(row.object));
      ASSERT_NE(control, nullptr);
      QAccessibleInterface* iface = interfaceOf(control);
      ASSERT_NE(iface, nullptr);
      EXPECT_EQ(iface->role(), row.role);
      EXPECT_EQ(iface->text(QAccessible::Name), row.name);
      EXPECT_EQ(iface->text(QAccessible::Description), row.description);
      EXPECT_EQ(iface->state().disabled, disabled);
    }
    std::vector<QAccessibleInterface*> offered;
    collect(interfaceOf(window), offered);
    for (QAccessibleInterface* node : offered) {
      const QString name = node->object() != nullptr ? node->object()->objectName() : QStringLiteral("(no object)");
      EXPECT_TRUE(listed.count(name) == 1) << window->objectName().toStdString() << " offers "
                                           << name.toStdString() << ", role " << node->role()
                                           << ", named \"" << node->text(QAccessible::Name).toStdString() << "\"";
    }
  }
}

TEST_F(Accessibility, TheScrollBarIsLabelledByItsTwoEndsAndGivesTheInterval) {
  openAbout();
  AboutWindow& window = aboutWindow();
  QAccessibleInterface* scrollBar = interfaceOf(window.HScroll1);
  std::set<QObject*> labels;
  for (const auto& [label, relation] : scrollBar->relations(QAccessible::Label)) labels.insert(label->object());
  EXPECT_EQ(labels.count(window.Label1), 1U);
  EXPECT_EQ(labels.count(window.Label2), 1U);
  for (QWidget* end : {static_cast<QWidget*>(window.Label1), static_cast<QWidget*>(window.Label2)}) {
    const auto labelled = interfaceOf(end)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first->object(), window.HScroll1);
  }
  QAccessibleValueInterface* value = scrollBar->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 33);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 1000);
}

// Entries say they are disabled exactly while their window is.
TEST_F(Accessibility, TheListsEntriesAreItsNamesAndShareTheWindowsEnabledState) {
  mainWindow().Text1->setText(QStringLiteral("Zed"));
  QTest::mouseClick(mainWindow().Command2, Qt::LeftButton);
  QAccessibleInterface* list = interfaceOf(mainWindow().List1);
  const auto entriesDisabled = [&] {
    std::vector<bool> disabled;
    for (int k = 0; k < list->childCount(); ++k) disabled.push_back(list->child(k)->state().disabled);
    return disabled;
  };
  ASSERT_EQ(list->childCount(), 6);
  for (int k = 0; k < 6; ++k) {
    QAccessibleInterface* entry = list->child(k);
    EXPECT_EQ(entry->role(), QAccessible::ListItem);
    EXPECT_EQ(entry->text(QAccessible::Name), mainWindow().List1->item(k)->text());
    EXPECT_EQ(entry->parent(), list);
    EXPECT_EQ(list->indexOfChild(entry), k);
    EXPECT_EQ(list->child(k), entry) << "asked twice, entry " << k << " is another object";
  }
  EXPECT_EQ(entriesDisabled(), std::vector<bool>(6, false));
  About& about = openAbout();
  EXPECT_EQ(entriesDisabled(), std::vector<bool>(6, true));
  QTest::mouseClick(about.window()->Command1, Qt::LeftButton);
  EXPECT_EQ(entriesDisabled(), std::vector<bool>(6, false));
}

// A name added between two openings is in the next opening's description,
// as typed: the column draws "ö" in its code page, which cannot, as "o".
TEST_F(Accessibility, PicMainsDescriptionFollowsTheNamesOfEachOpening) {
  About& about = openAbout();
  QTest::mouseClick(about.window()->Command1, Qt::LeftButton);
  mainWindow().Text1->setText(QStringLiteral("Zoë Ström"));
  {
    MessageBoxWatcher watcher;  // the warning that it is not drawn as typed
    QTest::mouseClick(mainWindow().Command2, Qt::LeftButton);
    ASSERT_EQ(watcher.seen.size(), 1U);
  }
  openAbout();
  QAccessibleInterface* picture = interfaceOf(about.picMainSurface()->widget());
  EXPECT_EQ(picture->text(QAccessible::Name), "Credits");
  EXPECT_EQ(picture->text(QAccessible::Description), kDefaultLines + QStringLiteral("\nGratitude: Zoë Ström"));
  EXPECT_EQ(picture->childCount(), 0);
}

}  // namespace
