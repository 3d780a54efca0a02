#include "app/left_to_right.h"

#include <QGuiApplication>

void keepLeftToRight() {
  // Set explicitly, it also stays when a translation would change it.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
