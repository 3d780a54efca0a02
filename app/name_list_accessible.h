// What assistive technology is told of a list box (the main window's list
// of names): a list whose entries say they are disabled whenever the list
// is, as every other control of a disabled window does.
//
// Qt's own interface for an item view takes each entry's state from the
// entry's flags alone, so the entries of the main window's list, disabled
// with the window while About is open, still said they were enabled. An
// entry here is the list's row: its text, where it is drawn, whether it
// is selected or current, and the list's enabled state.
#pragma once

#include <QAccessibleWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <vector>

class QListWidget;

class NameListAccessible final : public QAccessibleWidget {
 public:
  explicit NameListAccessible(QListWidget* list);
  ~NameListAccessible() override;
  NameListAccessible(const NameListAccessible&) = delete;
  NameListAccessible& operator=(const NameListAccessible&) = delete;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  QListWidget* list() const;

  // The entries' interfaces by row, made when first asked for and kept in
  // Qt's cache of interfaces until the list's goes.
  mutable std::vector<QAccessible::Id> entries_;
};

// One entry of the list.
class NameListEntryAccessible final : public QAccessibleInterface {
 public:
  NameListEntryAccessible(QListWidget* list, int row);

  int row() const { return index_.row(); }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  QPointer<QListWidget> list_;
  // Follows the entry if rows before it go.
  QPersistentModelIndex index_;
};
