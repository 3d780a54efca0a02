// The About window on screen: its controls at their design places, and
// their notifications passed on to its handlers. It holds no logic of its
// own.
#pragma once

#include <QMargins>
#include <QWidget>
#include <cstdint>

#include "app/about_window_handlers.h"
#include "scene/timer_interval.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

class AboutWindow final : public QWidget {
 public:
  // Client area 6990 x 5715 twips.
  static constexpr double kWidth = 6990;
  static constexpr double kHeight = 5715;
  static constexpr std::int32_t kTimerInterval = timer_interval::kDefaultMs;

  // Makes the window with its controls at their design values, placed to
  // fit on the screen inside a frame of `expectedFrame`; Timer1 runs from
  // here on.
  explicit AboutWindow(AboutWindowHandlers& handlers, const QMargins& expectedFrame = {});

  // Puts picMain first in the tab order and gives it the focus.
  void adoptPicMain(QWidget* picMain);
  // Stops passing notifications on, and stops Timer1: the window is
  // unloading and only waits for its deletion.
  void clearHandlers();

  QGroupBox* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Label1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QLabel* Label2 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void makeControls();
  void makeTimer();
  void connectHandlers();
  // Runs `handler` unless the handlers are cleared.
  void pass(void (AboutWindowHandlers::*handler)());
  // Tab order from `first`: picMain, when there is one, then the frame's
  // controls by their tab indexes.
  void orderTabs(QWidget* first);

  AboutWindowHandlers* handlers_;  // nullptr once cleared
};
