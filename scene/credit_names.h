// The credit names the program starts with, how many the main window's
// list can hold, and how each name's credit line begins; the offscreen
// renderer and the tests use the same.
#pragma once

#include <QString>
#include <QStringList>

// The list's count is a 16-bit signed number downstream.
inline constexpr int kMaxCreditNames = 32767;

// The five names the main window's list starts with.
QStringList defaultCreditNames();

// The column's text for the name at position (from 0) of the list begins
// with this: "Programming: " for the first three, "Gratitude: " after.
QString creditLinePrefix(qsizetype position);
