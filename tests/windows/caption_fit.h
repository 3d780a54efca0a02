// Whether a control shows its caption whole: the text, in the control's
// font, laid out where the style draws it, inside the rectangle the style
// gives it, and under no control stacked above it.
//
// Shared by the captions test, which runs it in its own process, and the
// windows driver, which runs it on a scaled screen.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class AboutWindow;
class QWidget;
class test;

struct CaptionFit {
  QString text;
  QRect room;         // where the style lets the text go, in the control
  QRect needed;       // the text laid out in that room
  QString coveredBy;  // a control above that hides part of it, if any

  bool whole() const { return room.contains(needed) && coveredBy.isEmpty(); }
  // "fits", or what cuts the text.
  QString verdict() const;
};

// For a label, check box, push button or group box.
CaptionFit captionFit(const QWidget& control);

// One line for each label, check box, button and frame of both windows,
// with Label3 showing 1, 33 and 1000 ms in turn:
//   Label3 "Timer1.Interval = 33": fits
// The About window must be open; it is left at 1000 ms, stopped.
QStringList captionReport(test& mainWindow, AboutWindow& about);
