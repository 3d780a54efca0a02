// What assistive technology is told of picMain: an animation, with the name
// and description its widget holds (app/accessible_names.h gives them).
//
// picMain's widget hosts the native GL window that shows the frames. Qt
// offers that window to assistive technology as a part of the widget, a
// nameless "client" inside it; here the picture is one object, with no
// parts, and the host, which is the widget that takes the focus, speaks
// for it.
#pragma once

#include <QAccessibleWidget>

class PicMainAccessible final : public QAccessibleWidget {
 public:
  explicit PicMainAccessible(QWidget* picMain);

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
};
