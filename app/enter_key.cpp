#include "app/enter_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

class EnterPressesButton final : public QObject {
 public:
  explicit EnterPressesButton(QObject* owner) : QObject(owner) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // One press, one click: a held key does not click again and again,
    // as a held Space does not.
    if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
    return true;
  }
};

}  // namespace

void pressButtonsOnEnter(QWidget& window) {
  auto* filter = new EnterPressesButton(&window);
  for (QPushButton* button : window.findChildren<QPushButton*>()) button->installEventFilter(filter);
}
