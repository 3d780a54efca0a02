// What the window tests share: a main window shown on the virtual display,
// the About object behind it, error messages caught without a box, and a
// watcher for the tests where the box itself is the point.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/about.h"
#include "app/about_window.h"
#include "app/main_window.h"

class WindowsTest : public ::testing::Test {
 public:
  WindowsTest();
  ~WindowsTest() override;

  // Clicks About on the main window; the load sequence and the hand-off
  // run before it returns.
  About& openAbout();
  // The About object (after openAbout) and its current window.
  About& aboutForm() { return *main_->aboutForm(); }
  AboutWindow& aboutWindow();
  // The GL window inside picMain.
  QWindow& glWindow();
  // Runs Qt's deferred deletions, as the event loop would.
  static void runDeferredDeletes();

  test& mainWindow() { return *main_; }
  // Messages given to ShowError since the test began.
  QStringList errors;

 private:
  std::unique_ptr<test> main_;
};

// The widgets that Tab visits from `first`, in order, once round.
std::vector<QWidget*> tabChain(QWidget* first);

// Finds each message box as it opens, records it and dismisses it (OK, or
// Esc), once `ready` says so.
class MessageBoxWatcher {
 public:
  struct Seen {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QList<QAbstractButton*>::size_type buttonCount;
  };
  enum class Dismiss { ClickOk, PressEscape };

  explicit MessageBoxWatcher(Dismiss how = Dismiss::ClickOk, std::function<bool()> ready = {});
  std::vector<Seen> seen;

 private:
  void poll();

  Dismiss how_;
  std::function<bool()> ready_;
  QTimer timer_;
  QPointer<QMessageBox> current_;
};
