// Reads the accessibility tree over AT-SPI, as a screen reader does: the
// objects each program offers on the accessibility bus, their roles,
// names, descriptions, states, relations and values, and their actions.
// Every question is a D-Bus call to the program that offers the object.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// An object on the bus: the program's bus name and the object's path.
struct AtSpiObject {
  QString service;
  QString path;
};

// The AT-SPI numbers the tests use (at-spi2-core's atspi-constants.h).
enum class AtSpiState : std::uint32_t { Enabled = 8, Focusable = 11, Focused = 12 };
enum class AtSpiRelation : std::uint32_t { LabelledBy = 2 };

class AtSpiReader {
 public:
  explicit AtSpiReader(QDBusConnection bus);

  // The root of the tree: the registry's desktop, whose children are the
  // programs.
  static AtSpiObject desktop();

  std::vector<AtSpiObject> children(const AtSpiObject& object) const;
  // Qt's names for its roles: "push button", "scroll bar", "animation".
  QString roleName(const AtSpiObject& object) const;
  QString name(const AtSpiObject& object) const;
  QString description(const AtSpiObject& object) const;
  bool hasState(const AtSpiObject& object, AtSpiState state) const;
  std::vector<AtSpiObject> related(const AtSpiObject& object, AtSpiRelation relation) const;
  std::optional<double> currentValue(const AtSpiObject& object) const;
  // Runs the object's action of that name ("Press"); false when it has none.
  bool doAction(const AtSpiObject& object, const QString& action) const;
  bool setTextContents(const AtSpiObject& object, const QString& text) const;

  // The first object at or under `from`, depth first, with that role and
  // name (any name when `name` is empty).
  std::optional<AtSpiObject> find(const AtSpiObject& from, const QString& role, const QString& name = {}) const;

 private:
  QVariant property(const AtSpiObject& object, const char* interface, const char* property) const;

  QDBusConnection bus_;
};
