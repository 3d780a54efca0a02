#include "app/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>

#include "app/gl_window_host.h"
#include "app/name_list_accessible.h"
#include "app/pic_main_accessible.h"

namespace {

// The property a window's role is kept in.
constexpr const char* kWindowRole = "creditsWindowRole";

// Asked for each class of the object from its own up to QObject's. The
// program's widget classes have no meta-object of their own, so they are
// asked for as QWidget and told apart by their C++ type or, for the two
// windows, by the role each says it has (setAccessibleWindowRole).
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("QListWidget")) return new NameListAccessible(static_cast<QListWidget*>(object));
  if (className != QLatin1String("QWidget")) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (dynamic_cast<GlWindowHost*>(widget) != nullptr) return new PicMainAccessible(widget);
  const QVariant role = widget->property(kWindowRole);
  if (!role.isValid()) return nullptr;
  const bool dialog = static_cast<WindowRole>(role.toInt()) == WindowRole::Dialog;
  return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

void setAccessibleWindowRole(QWidget& window, WindowRole role) { window.setProperty(kWindowRole, static_cast<int>(role)); }

void useAccessibleInterfaces() {
  // The factory installed last is asked first; installing it twice does
  // nothing.
  QAccessible::installFactory(programInterface);
}
