// The credit names the program starts with, and how many the main window's
// list can hold; the offscreen renderer and the tests use the same.
#pragma once

#include <QStringList>

// The list's count is a 16-bit signed number downstream.
inline constexpr int kMaxCreditNames = 32767;

// The five names the main window's list starts with.
QStringList defaultCreditNames();
