/*
 * Builds the About window and turns its Qt signals and events into calls on an
 * AboutWindowHandlers. The constructor sets role, flags and size first, then makes the controls,
 * the timer and last the connections, so values set while building call no handler. From then on
 * each notification goes through one gate, pass, which drops it once clearHandlers has run. That
 * lets a closed window wait for its deferred deletion without reaching its handlers.
 */
#include "app/about_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/accessible_interfaces.h"
#include "app/accessible_names.h"
#include "app/dialog_window_hints.h"
#include "app/enter_key.h"
#include "app/screen_placement.h"
#include "app/scroll_bar.h"
#include "app/twips.h"

namespace {

// Returns the control with its own type, so creation and placing fit in one assignment. The parent
// given to the constructor owns it, and the geometry is relative to that parent.
template <typename Control>
Control* place(Control* control, const char* name, QRect geometry) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(geometry);
  return control;
}

}  // namespace

AboutWindow::AboutWindow(AboutWindowHandlers& handlers, const QMargins& expectedFrame) : handlers_(&handlers) {
  useAccessibleInterfaces();
  setAccessibleWindowRole(*this, WindowRole::Dialog);
  setObjectName(QStringLiteral("About"));
  setWindowTitle(QStringLiteral("About"));
  // Fixed dialog border with a close box only, out of the taskbar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Leaves this window out of Qt's count when it decides whether the last window has closed and
  // the program should quit.
  setAttribute(Qt::WA_QuitOnClose, false);
  placeOnScreen(*this, QRect(twips::point(4140, 1980), twips::size(kWidth, kHeight)), expectedFrame);
  setFixedSize(twips::size(kWidth, kHeight));
  keepFixedDialogHints(*this);
  makeControls();
  makeTimer();
  connectHandlers();
}

void AboutWindow::makeControls() {
  Frame1 = place(new QGroupBox(QStringLiteral("Programm"), this), "Frame1", twips::rect(120, 4200, 6732, 1332));
  Text1 = place(new QLineEdit(QStringLiteral("Text1"), Frame1), "Text1", twips::rect(120, 360, 975, 288));
  Check1 = place(new QCheckBox(QStringLiteral("Стоять"), Frame1), "Check1", twips::rect(1200, 360, 852, 252));
  Label3 = place(new QLabel(QStringLiteral("Timer1.Interval ="), Frame1), "Label3", twips::rect(2160, 360, 2052, 252));
  Command2 = place(new QPushButton(QStringLiteral("Default"), Frame1), "Command2", twips::rect(4080, 360, 1212, 375));
  Command2->setToolTip(QStringLiteral("На моём компе в самый раз интервал таймера 33!"));
  Command1 = place(new QPushButton(QStringLiteral("Close"), Frame1), "Command1", twips::rect(5400, 360, 1212, 375));
  Label1 = place(new QLabel(QStringLiteral("Быстрее"), Frame1), "Label1", twips::rect(360, 960, 732, 252));
  HScroll1 = place(new HorizontalScrollBar(Frame1), "HScroll1", twips::rect(1080, 960, 4452, 252));
  HScroll1->setRange(timer_interval::kShortestMs, timer_interval::kLongestMs);
  HScroll1->setSingleStep(1);
  HScroll1->setPageStep(1);
  HScroll1->setValue(1);
  // A change only at the end of a drag, never during it.
  HScroll1->setTracking(false);
  // A Qt scroll bar takes no focus by default; without this the Tab key would pass it by.
  HScroll1->setFocusPolicy(Qt::StrongFocus);
  Label2 = place(new QLabel(QStringLiteral("Медленее"), Frame1), "Label2", twips::rect(5640, 960, 852, 252));
  orderTabs(Command1);
  pressButtonsOnEnter(*this);
  nameAboutControls({*Text1, *Check1, *HScroll1, *Label1, *Label2, *Command1});
}

// With Command1 as `first` the loop skips it and chains Command1, Text1, HScroll1, Check1,
// Command2. With picMain as `first`, the chain is picMain, Command1 and so on.
void AboutWindow::orderTabs(QWidget* first) {
  QWidget* previous = first;
  for (QWidget* next : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Text1),
                        static_cast<QWidget*>(HScroll1), static_cast<QWidget*>(Check1),
                        static_cast<QWidget*>(Command2)}) {
    if (next == previous) continue;
    setTabOrder(previous, next);
    previous = next;
  }
}

void AboutWindow::makeTimer() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Qt's default coarse timer may be off by 5 percent, for example 5 ms in 100, which would make
  // the animation uneven.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(kTimerInterval);
  Timer1->start();
}

void AboutWindow::connectHandlers() {
  connect(Command1, &QPushButton::clicked, this, [this] { pass(&AboutWindowHandlers::Command1_Click); });
  connect(Command2, &QPushButton::clicked, this, [this] { pass(&AboutWindowHandlers::Command2_Click); });
  // A check box's click is any change of its state, from code as well.
  connect(Check1, &QCheckBox::toggled, this, [this] { pass(&AboutWindowHandlers::Check1_Click); });
  // Fires for setValue from code too, so Command2_Click also runs HScroll1_Change when it moves
  // the bar.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { pass(&AboutWindowHandlers::HScroll1_Change); });
  connect(Timer1, &QTimer::timeout, this, [this] { pass(&AboutWindowHandlers::Timer1_Timer); });
}

void AboutWindow::pass(void (AboutWindowHandlers::*handler)()) {
  if (handlers_ != nullptr) (handlers_->*handler)();
}

void AboutWindow::adoptPicMain(QWidget* picMain) {
  if (picMain == nullptr) return;
  orderTabs(picMain);
  picMain->setFocus();
}

void AboutWindow::clearHandlers() {
  handlers_ = nullptr;
  Timer1->stop();
}

// Unload hides this window and queues it for deleteLater, so it still exists when the event is
// accepted below.
void AboutWindow::closeEvent(QCloseEvent* event) {
  pass(&AboutWindowHandlers::Unload);
  event->accept();
}

void AboutWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  pass(&AboutWindowHandlers::Form_Resize);
}
