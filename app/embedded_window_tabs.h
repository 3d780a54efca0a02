// Tab and Shift+Tab for a native window inside a window container.
//
// While picMain has the focus the window system gives the keyboard to its
// native GL window, which is no widget and knows no focus chain: Tab and
// Shift+Tab would stop there. This filter hands those two keys to the
// container, whose widget handling moves the focus along the window's tab
// chain as from any other control. Every other key stays where it was
// given, so the key preview sees it as before.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QWindow;

class EmbeddedWindowTabs final : public QObject {
 public:
  // Filters the keys of `window`, which owns the filter.
  EmbeddedWindowTabs(QWindow& window, QWidget& container);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> container_;
};
