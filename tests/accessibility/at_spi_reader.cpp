/*
 * Turns each question about an accessible object into a blocking D-Bus call and unpacks the first
 * argument of the reply. callOn addresses the message, firstArgument decodes the answer, and a
 * failed call yields an empty value instead of an error. Constructing a reader registers the
 * structures that AT-SPI sends, which has to happen before a reply holding them is decoded.
 * Nothing is cached, so two calls in a row can see different states of the tree.
 */
#include "at_spi_reader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>

namespace {

const char* const kAccessible = "org.a11y.atspi.Accessible";

// An object reference as AT-SPI sends it: (so).
struct Reference {
  QString service;
  QDBusObjectPath path;
};

// A relation as AT-SPI sends it: (ua(so)).
struct Relation {
  std::uint32_t type = 0;
  QList<Reference> targets;
};

}  // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and reopened after it.
Q_DECLARE_METATYPE(Reference)
Q_DECLARE_METATYPE(Relation)

namespace {

// The fields are read in the order of the signature, string before path; another order would not
// match the message.
const QDBusArgument& operator>>(const QDBusArgument& argument, Reference& reference) {
  argument.beginStructure();
  argument >> reference.service >> reference.path;
  argument.endStructure();
  return argument;
}

// Registration needs the writing direction too: Qt derives the type's D-Bus signature by running
// this operator on a default value.
QDBusArgument& operator<<(QDBusArgument& argument, const Reference& reference) {
  argument.beginStructure();
  argument << reference.service << reference.path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Relation& relation) {
  argument.beginStructure();
  argument >> relation.type >> relation.targets;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const Relation& relation) {
  argument.beginStructure();
  argument << relation.type << relation.targets;
  argument.endStructure();
  return argument;
}

// The local static registers the types once per process, however many readers are made. A list is
// a type of its own to Qt, so each is registered beside its element.
void registerTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    qDBusRegisterMetaType<Relation>();
    qDBusRegisterMetaType<QList<Relation>>();
    return true;
  }();
  static_cast<void>(registered);
}

QDBusMessage callOn(const AtSpiObject& object, const char* interface, const char* method) {
  return QDBusMessage::createMethodCall(object.service, object.path, QLatin1String(interface),
                                        QLatin1String(method));
}

// The reply's first argument as T; an empty T when the call failed.
template <typename T>
T firstArgument(const QDBusMessage& reply) {
  // An error reply has arguments too, its message text, so the type is checked first. T() is then
  // false for a bool and an empty list for a QList.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return T();
  return qdbus_cast<T>(reply.arguments().front());
}

std::vector<AtSpiObject> objectsOf(const QList<Reference>& references) {
  std::vector<AtSpiObject> objects;
  for (const Reference& reference : references) objects.push_back({reference.service, reference.path.path()});
  return objects;
}

}  // namespace

AtSpiReader::AtSpiReader(QDBusConnection bus) : bus_(std::move(bus)) { registerTypes(); }

AtSpiObject AtSpiReader::desktop() {
  return {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
}

std::vector<AtSpiObject> AtSpiReader::children(const AtSpiObject& object) const {
  return objectsOf(firstArgument<QList<Reference>>(bus_.call(callOn(object, kAccessible, "GetChildren"))));
}

QString AtSpiReader::roleName(const AtSpiObject& object) const {
  return firstArgument<QString>(bus_.call(callOn(object, kAccessible, "GetRoleName")));
}

// Get wraps its answer in a variant, which is unwrapped here. After a failed call the result is an
// invalid QVariant: the string readers make it an empty string, and doAction counts it as 0
// actions.
QVariant AtSpiReader::property(const AtSpiObject& object, const char* interface, const char* property) const {
  QDBusMessage get = callOn(object, "org.freedesktop.DBus.Properties", "Get");
  get << QLatin1String(interface) << QLatin1String(property);
  return firstArgument<QDBusVariant>(bus_.call(get)).variant();
}

QString AtSpiReader::name(const AtSpiObject& object) const { return property(object, kAccessible, "Name").toString(); }

QString AtSpiReader::description(const AtSpiObject& object) const {
  return property(object, kAccessible, "Description").toString();
}

bool AtSpiReader::hasState(const AtSpiObject& object, AtSpiState state) const {
  // Two 32-bit words of state bits.
  const QList<std::uint32_t> words =
      firstArgument<QList<std::uint32_t>>(bus_.call(callOn(object, kAccessible, "GetState")));
  // State 12 is bit 12 of word 0; a state numbered 40 would be bit 8 of word 1. A failed call
  // gives no words and so reads as false.
  const auto bit = static_cast<std::uint32_t>(state);
  return words.size() == 2 && (words[static_cast<int>(bit / 32)] & (1U << (bit % 32))) != 0;
}

std::vector<AtSpiObject> AtSpiReader::related(const AtSpiObject& object, AtSpiRelation relation) const {
  std::vector<AtSpiObject> objects;
  for (const Relation& r : firstArgument<QList<Relation>>(bus_.call(callOn(object, kAccessible, "GetRelationSet")))) {
    if (r.type != static_cast<std::uint32_t>(relation)) continue;
    for (const AtSpiObject& target : objectsOf(r.targets)) objects.push_back(target);
  }
  return objects;
}

std::optional<double> AtSpiReader::currentValue(const AtSpiObject& object) const {
  const QVariant value = property(object, "org.a11y.atspi.Value", "CurrentValue");
  // An invalid variant means no value was had, which keeps it apart from a real value of 0.
  if (!value.isValid()) return std::nullopt;
  return value.toDouble();
}

// AT-SPI runs actions by index, so the names are asked for one at a time until one matches. The
// result is the program's own answer to DoAction, and a failed call counts as false.
bool AtSpiReader::doAction(const AtSpiObject& object, const QString& action) const {
  const int count = property(object, "org.a11y.atspi.Action", "NActions").toInt();
  for (int k = 0; k < count; ++k) {
    QDBusMessage getName = callOn(object, "org.a11y.atspi.Action", "GetName");
    getName << k;
    if (firstArgument<QString>(bus_.call(getName)) != action) continue;
    QDBusMessage run = callOn(object, "org.a11y.atspi.Action", "DoAction");
    run << k;
    return firstArgument<bool>(bus_.call(run));
  }
  return false;
}

bool AtSpiReader::setTextContents(const AtSpiObject& object, const QString& text) const {
  QDBusMessage set = callOn(object, "org.a11y.atspi.EditableText", "SetTextContents");
  set << text;
  return firstArgument<bool>(bus_.call(set));
}

std::optional<AtSpiObject> AtSpiReader::find(const AtSpiObject& from, const QString& role, const QString& name) const {
  // The role is compared first, so the name costs a further D-Bus call only on objects whose role
  // already matches.
  if (roleName(from) == role && (name.isEmpty() || this->name(from) == name)) return from;
  for (const AtSpiObject& child : children(from)) {
    if (auto found = find(child, role, name)) return found;
  }
  return std::nullopt;
}
