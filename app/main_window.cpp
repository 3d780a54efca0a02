#include "app/main_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <limits>

#include "app/about.h"
#include "app/accessible_interfaces.h"
#include "app/accessible_names.h"
#include "app/enter_key.h"
#include "app/error_box.h"
#include "app/on_screen_pic_main.h"
#include "app/screen_placement.h"
#include "app/twips.h"
#include "gl/font_module.h"
#include "scene/credit_names.h"
#include "scene/name_losses.h"

namespace {

// Entry k of the list; one past the last entry reads as the empty string.
QString listEntry(const QListWidget& list, int k) {
  const QListWidgetItem* item = list.item(k);
  return item != nullptr ? item->text() : QString();
}

}  // namespace

test::test(QWidget* parent) : QWidget(parent) {
  useAccessibleInterfaces();
  setAccessibleWindowRole(*this, WindowRole::Frame);
  setObjectName(QStringLiteral("test"));
  setWindowTitle(QStringLiteral("test"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  placeOnScreen(*this, QRect(twips::point(4665, 2340), twips::size(kWidth, kHeight)));
  makeControls();
  Form_Load();
}

test::~test() = default;

void test::makeControls() {
  Command1 = new QPushButton(QStringLiteral("About"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(twips::rect(480, 240, 3375, 495));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(twips::rect(480, 1080, 1815, 285));
  // Any text is a name, however long.
  Text1->setMaxLength(std::numeric_limits<int>::max());
  Command2 = new QPushButton(QStringLiteral("Add"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(twips::rect(2760, 1080, 1095, 375));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(twips::rect(480, 1920, 3495, 1230));
  List1->setSelectionMode(QAbstractItemView::SingleSelection);

  setTabOrder(Command1, Text1);
  setTabOrder(Text1, Command2);
  setTabOrder(Command2, List1);
  Command1->setFocus();

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  pressButtonsOnEnter(*this);
  nameMainWindowControls({*Command1, *Text1, *Command2, *List1});
}

void test::Form_Load() {
  for (const QString& name : defaultCreditNames()) List1->addItem(name);
}

void test::Command2_Click() {
  if (List1->count() >= kMaxCreditNames) {
    FontModule::ShowError(QStringLiteral("The list is full: it holds at most %1 names.").arg(kMaxCreditNames));
    return;
  }
  const QString name = Text1->text();
  List1->addItem(name);
  warnIfNotDrawnAsTyped(name, List1->count() - 1);
}

// The name is in the list already: the warning only says what the credits
// will make of it.
void test::warnIfNotDrawnAsTyped(const QString& name, int position) {
  const QStringList losses = lossDescriptions(nameLosses(name, position));
  if (losses.isEmpty()) return;
  showWarningBox(QStringLiteral("The name is added, but it is not drawn as typed:\n") +
                 losses.join(QLatin1Char('\n')));
}

void test::Command1_Click() {
  // The count is 16 bits wide, which Add keeps it within; the copy counter
  // runs one past the count, so it is wider: at 32,767 names a 16-bit one
  // would overflow on its last step.
  const auto n = static_cast<std::int16_t>(List1->count());
  nameList = QStringList();
  nameList.reserve(n + 1);
  for (std::int32_t k = 0; k <= n; ++k) nameList.append(listEntry(*List1, k));
  setEnabled(false);
  about().Load();
  about().main(nameList);
}

About& test::about() {
  if (about_ == nullptr) about_ = std::make_unique<About>(this, onScreenPicMain());
  return *about_;
}

void test::closeEvent(QCloseEvent* event) {
  // Closing ends the program, which cannot happen while About is open.
  if (about_ != nullptr && about_->isLoaded()) {
    event->ignore();
    return;
  }
  event->accept();
}
