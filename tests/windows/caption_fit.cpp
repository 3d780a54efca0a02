/*
 * Works out whether captions of the two windows can be read in full. For each control, captionFit
 * has the function for its type compute the room the caption may use and the rectangle it needs in
 * the control's font, both in the control's own coordinates, then looks for a sibling drawn over
 * that rectangle; verdict puts the outcome into words. Results depend on the live font and style,
 * and hidden siblings do not count as covering, so the windows should be showing when
 * captionReport runs.
 */
#include "caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "app/about_window.h"
#include "app/main_window.h"

namespace {

// Places the text as one line and does not clip it to the room, which is how an overflow shows.
// Centred text 55 wide in a room 49 wide starts at 24 - 27 = -3 and sticks out on both sides;
// left-aligned text sticks out on the right only.
QRect laidOut(const QWidget& control, const QString& text, const QRect& room, Qt::Alignment alignment) {
  const QFontMetrics metrics(control.font());
  const QSize size(metrics.horizontalAdvance(text), metrics.height());
  return QStyle::alignedRect(control.layoutDirection(), alignment, size, room);
}

// The last member, coveredBy, is left empty here and in the functions below; captionFit fills it
// in.
CaptionFit ofLabel(const QLabel& label) {
  const int margin = label.margin();
  const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  return {label.text(), room, laidOut(label, label.text(), room, label.alignment()), {}};
}

// initFrom copies only what every QWidget has, so the button's text and icon are added by hand.
QStyleOptionButton buttonOption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  return option;
}

// The style draws a check box's text left-aligned in its contents, beside
// the indicator.
CaptionFit ofCheckBox(const QCheckBox& box) {
  QStyleOptionButton option = buttonOption(box);
  option.state |= box.isChecked() ? QStyle::State_On : QStyle::State_Off;
  const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
  return {box.text(), room, laidOut(box, box.text(), room, Qt::AlignLeft | Qt::AlignVCenter), {}};
}

// And a push button's centred inside its bevel.
CaptionFit ofPushButton(const QPushButton& button) {
  QStyleOptionButton option = buttonOption(button);
  if (button.isFlat()) option.features |= QStyleOptionButton::Flat;
  // Qt's common style takes the default indicator's width off an auto-default button's contents;
  // without the flag the room would come out too large.
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  return {button.text(), room, laidOut(button, button.text(), room, Qt::AlignCenter), {}};
}

// A frame's title goes in the label part the style cuts out of the frame
// line; it must lie inside the frame.
CaptionFit ofGroupBox(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  // The style sizes this part from the title set above. It only positions the text; the room
  // reported is the whole box.
  const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  return {box.title(), box.rect(), laidOut(box, box.title(), label, Qt::AlignCenter), {}};
}

// Siblings made later lie above the control.
QString siblingAbove(const QWidget& control, const QRect& needed) {
  const QWidget* parent = control.parentWidget();
  if (parent == nullptr) return {};
  // Sibling geometry is in the parent's coordinates, so the rectangle is moved there first. Text
  // 130 wide starting at x = 144 ends at 273 and meets a sibling in the same row that starts at
  // 272.
  const QRect inParent = needed.translated(control.pos());
  bool above = false;
  // children() runs from bottom to top of the stack, so whatever comes before the control lies
  // beneath it and is passed over.
  for (const QObject* child : parent->children()) {
    if (child == &control) {
      above = true;
      continue;
    }
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (above && sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
        sibling->geometry().intersects(inParent)) {
      return sibling->objectName();
    }
  }
  return {};
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

}  // namespace

QString CaptionFit::verdict() const {
  // Lack of room is reported first; a covering sibling is named only when the text fits its room.
  if (!room.contains(needed)) return QStringLiteral("cut: needs %1, has %2").arg(rectText(needed), rectText(room));
  if (!coveredBy.isEmpty()) return QStringLiteral("cut: under %1").arg(coveredBy);
  return QStringLiteral("fits");
}

CaptionFit captionFit(const QWidget& control) {
  CaptionFit fit;
  // These types do not derive from one another, so at most one branch applies.
  if (const auto* label = qobject_cast<const QLabel*>(&control)) fit = ofLabel(*label);
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) fit = ofCheckBox(*box);
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) fit = ofPushButton(*button);
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) fit = ofGroupBox(*box);
  fit.coveredBy = siblingAbove(control, fit.needed);
  return fit;
}

QStringList captionReport(test& mainWindow, AboutWindow& about) {
  QStringList lines;
  const auto report = [&lines](const QWidget* control) {
    const CaptionFit fit = captionFit(*control);
    lines.append(QStringLiteral("%1 \"%2\": %3").arg(control->objectName(), fit.text, fit.verdict()));
  };
  for (const QWidget* control : {static_cast<QWidget*>(mainWindow.Command1), static_cast<QWidget*>(mainWindow.Command2),
                                 static_cast<QWidget*>(about.Frame1), static_cast<QWidget*>(about.Check1),
                                 static_cast<QWidget*>(about.Command2), static_cast<QWidget*>(about.Command1),
                                 static_cast<QWidget*>(about.Label1), static_cast<QWidget*>(about.Label2)}) {
    report(control);
  }
  // The slider's minimum, its opening value and its maximum: the caption carries the interval, so
  // 1000 gives the longest text. The slider is left at 1000.
  for (const int interval : {1, 33, 1000}) {
    about.HScroll1->setValue(interval);
    report(about.Label3);
  }
  return lines;
}
