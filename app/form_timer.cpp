#include "app/form_timer.h"

namespace form_timer {

void setInterval(QTimer& timer, std::int32_t milliseconds) {
  // QTimer restarts on every setInterval, even to the same value.
  if (timer.interval() == milliseconds) return;
  timer.setInterval(milliseconds);
}

void setEnabled(QTimer& timer, bool enabled) {
  if (timer.isActive() == enabled) return;
  if (enabled) {
    timer.start();
  } else {
    timer.stop();
  }
}

}  // namespace form_timer
