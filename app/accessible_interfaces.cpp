#include "app/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>

#include "app/about_window.h"
#include "app/gl_window_host.h"
#include "app/main_window.h"
#include "app/name_list_accessible.h"
#include "app/pic_main_accessible.h"

namespace {

// Asked for each class of the object from its own up to QObject's. The
// program's widget classes have no meta-object of their own, so they are
// asked for as QWidget and told apart by their C++ type.
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("QListWidget")) return new NameListAccessible(static_cast<QListWidget*>(object));
  if (className != QLatin1String("QWidget")) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (dynamic_cast<GlWindowHost*>(widget) != nullptr) return new PicMainAccessible(widget);
  if (dynamic_cast<AboutWindow*>(widget) != nullptr) return new QAccessibleWidget(widget, QAccessible::Dialog);
  if (dynamic_cast<test*>(widget) != nullptr) return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void useAccessibleInterfaces() {
  // The factory installed last is asked first; installing it twice does
  // nothing.
  QAccessible::installFactory(programInterface);
}
