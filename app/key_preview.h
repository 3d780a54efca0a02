// Key preview for one window: every key press meant for the window or any
// of its controls, the native GL window inside it included, reaches the
// window's key-down handler before the control that has the focus.
//
// An application event filter, installed for as long as the object lives.
// Keys meant for another window, a message box above all, are left alone.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

class KeyPreview final : public QObject {
 public:
  // Key-down handler: Qt key code and modifiers. Returns whether the key
  // is used up, so that the control with the focus never sees it.
  using KeyDown = std::function<bool(int key, Qt::KeyboardModifiers shift)>;

  KeyPreview(QWidget& window, KeyDown keyDown);
  ~KeyPreview() override;
  KeyPreview(const KeyPreview&) = delete;
  KeyPreview& operator=(const KeyPreview&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  bool isMeantForWindow(QObject* receiver) const;
  bool isInsideWindow(const QWindow* window) const;

  QPointer<QWidget> window_;
  KeyDown keyDown_;
};
