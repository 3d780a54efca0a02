// What the real-key tests share: the program's main window on a display of
// their own with a window manager (openbox or IceWM) on it, and input
// through the X server (XTestInput), never as Qt events. Which widget has
// the focus is read from the program; how a control looks, from the screen.
//
// Each step waits until the program has received what it sent: a key that
// never reaches one of the program's windows fails the step, naming it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QAbstractNativeEventFilter>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/about.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "x_test_input.h"

// Counts the button releases that the X server delivers to the program,
// as they arrive, and the presses of each key once Qt has handed them on:
// seen as Qt offers them for a shortcut, which no widget can use up, and
// counted when that delivery is over. Keys are told apart by their X key
// code, so that the Shift held for a Shift+Tab is not taken for the Tab.
class DeliveredInput final : public QObject, public QAbstractNativeEventFilter {
 public:
  DeliveredInput();
  ~DeliveredInput() override;
  int buttonReleases = 0;
  int pressesOf(unsigned keycode) const;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int inputExtension_;
  std::map<unsigned, int> keyPresses_;
};

class RealKeysTest : public ::testing::Test {
 public:
  void SetUp() override;
  ~RealKeysTest() override;

  // Clicks About with the mouse, then waits until the About window has the
  // keyboard; throws, ending the test, when it never gets it.
  About& openAbout();
  // Presses `keysym` (with Shift when `shift` is set) and waits until the
  // program has received the press and acted on it.
  void press(unsigned long keysym, bool shift = false);
  // Clicks the middle of `widget` once no other window covers it there,
  // and waits until the program has the button's release; then moves the
  // pointer out of the way, so that no control shows the pointer over it.
  void click(QWidget& widget);
  // The window's close box, through the window manager.
  void requestClose(QWidget& window);
  // Input and window manager requests that the steps above do not wrap.
  XTestInput& input() { return input_; }
  // Waits until `window` is the active window and the X server gives it
  // the keys; false if it never becomes it.
  static bool becomesActive(QWidget& window);
  // The focused widget's name, or "nothing".
  static std::string focused();
  // What the screen shows where `widget` is.
  static QImage onScreen(const QWidget& widget);

  test& mainWindow() { return *main_; }
  About& aboutForm() { return *main_->aboutForm(); }
  AboutWindow& aboutWindow() { return *main_->aboutForm()->window(); }
  QWidget& picMain() { return *aboutForm().picMainSurface()->widget(); }

 private:
  XTestInput input_;
  DeliveredInput delivered_;
  std::unique_ptr<test> main_;
};
