#include "app/owner_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

OwnerActivation::OwnerActivation(QWidget& owned, QWidget* owner) : QObject(&owned), owned_(owned), owner_(owner) {
  if (owner == nullptr) return;
  owned.installEventFilter(this);
  owner->installEventFilter(this);
  // A click on a disabled window reaches no widget, only its native window.
  ownerWindow_ = owner->windowHandle();
  if (ownerWindow_ != nullptr) ownerWindow_->installEventFilter(this);
}

bool OwnerActivation::eventFilter(QObject* watched, QEvent* event) {
  if (owner_ == nullptr) return false;
  // The window system learns of the owner when the window is mapped, which
  // follows the program's own show.
  if (watched == &owned_ && event->type() == QEvent::Show && !event->spontaneous()) {
    if (QWindow* window = owned_.windowHandle()) window->setTransientParent(owner_->window()->windowHandle());
  }
  const bool ownerActivated = watched == owner_ && event->type() == QEvent::WindowActivate;
  const bool ownerClicked = watched == ownerWindow_ && event->type() == QEvent::MouseButtonPress;
  if ((ownerActivated || ownerClicked) && !owner_->isEnabled() && owned_.isVisible()) bringOwnedToFront();
  return false;
}

void OwnerActivation::bringOwnedToFront() {
  // A message box has the keyboard before any window it blocks.
  if (QApplication::activeModalWidget() != nullptr) return;
  if (owned_.isMinimized()) owned_.showNormal();
  owned_.raise();
  owned_.activateWindow();
}
