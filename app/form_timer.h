// Timer1 on a QTimer, with the habits of a form's timer: a new interval
// restarts a running timer while the same interval leaves it alone, and
// enabling a running timer (or disabling a stopped one) changes nothing.
#pragma once

#include <QTimer>
#include <cstdint>

namespace form_timer {

void setInterval(QTimer& timer, std::int32_t milliseconds);
void setEnabled(QTimer& timer, bool enabled);

}  // namespace form_timer
