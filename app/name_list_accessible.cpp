/*
 * Answers accessibility queries about a list widget by making one interface per row when it is
 * first asked for. The list side remembers the interfaces' ids by row, and both lookup by index
 * and lookup by screen point go through child(). Each entry holds a persistent index and reads
 * text, place and state from the live list at every call.
 */
#include "app/name_list_accessible.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QWidget>
#include <QWindow>

NameListAccessible::NameListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

NameListAccessible::~NameListAccessible() {
  // Entries have no QObject whose end would remove them from Qt's cache, so they are deleted here.
  // Id 0 marks a row never asked for.
  for (const QAccessible::Id id : entries_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

QListWidget* NameListAccessible::list() const { return static_cast<QListWidget*>(widget()); }

int NameListAccessible::childCount() const { return list()->count(); }

QAccessibleInterface* NameListAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const auto row = static_cast<std::size_t>(index);
  if (row >= entries_.size()) entries_.resize(row + 1, 0);
  QAccessible::Id& id = entries_[row];
  if (id != 0) {
    auto* entry = static_cast<NameListEntryAccessible*>(QAccessible::accessibleInterface(id));
    // An entry's index moves with its item. When row 0 of three is removed, the entry stored for
    // row 1 reports row 0, so child(1) replaces it.
    if (entry != nullptr && entry->isValid() && entry->row() == index) return entry;
    QAccessible::deleteAccessibleInterface(id);
  }
  auto* entry = new NameListEntryAccessible(list(), index);
  id = QAccessible::registerAccessibleInterface(entry);
  return entry;
}

int NameListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Role and parent are checked first because the cast below is valid only for this list's own
  // entries.
  if (child == nullptr || child->role() != QAccessible::ListItem || child->parent() != this) return -1;
  return static_cast<const NameListEntryAccessible*>(child)->row();
}

QAccessibleInterface* NameListAccessible::childAt(int x, int y) const {
  const QListWidget& view = *list();
  const QPoint inViewport = view.viewport()->mapFromGlobal(QPoint(x, y));
  const QModelIndex index = view.indexAt(inViewport);
  return index.isValid() ? child(index.row()) : nullptr;
}

NameListEntryAccessible::NameListEntryAccessible(QListWidget* list, int row)
    : list_(list), index_(list->model()->index(row, 0)) {}

bool NameListEntryAccessible::isValid() const { return list_ != nullptr && index_.isValid(); }

QWindow* NameListEntryAccessible::window() const {
  return list_ != nullptr ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* NameListEntryAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(list_.data());
}

QString NameListEntryAccessible::text(QAccessible::Text t) const {
  if (!isValid() || t != QAccessible::Name) return {};
  return index_.data(Qt::DisplayRole).toString();
}

QRect NameListEntryAccessible::rect() const {
  if (!isValid()) return {};
  const QRect inViewport = list_->visualRect(index_);
  return {list_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
}

QAccessible::State NameListEntryAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) return state;
  // isEnabled() is also false when a parent widget is disabled, so disabling the window shows
  // here.
  state.disabled = !list_->isEnabled();
  state.selectable = true;
  state.focusable = true;
  state.selected = list_->selectionModel()->isSelected(index_);
  state.focused = list_->currentIndex() == index_;
  // Both rectangles are in screen coordinates. A viewport covering y 100 to 179 leaves an entry
  // starting at 180 invisible.
  const QRect shown(list_->viewport()->mapToGlobal(QPoint(0, 0)), list_->viewport()->size());
  state.invisible = !shown.intersects(rect());
  return state;
}
