// The program as a screen reader finds it: the real program, on a session
// bus of the test's own with at-spi2-core's accessibility bus and
// registry, read and worked over AT-SPI alone. A name is typed into the
// names box and added, About is pressed, and the About window offers
// picMain with its name and the six credit lines, and the scroll bar with
// its name, its labels and its value.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <algorithm>

#include "accessibility_bus.h"
#include "at_spi_reader.h"

namespace {

// A bound on every wait, far above what any step takes even in the
// sanitizer build; a step that needs it has failed.
constexpr int kPatienceMs = 20000;

// The program under test, with the bridge to the accessibility bus on as
// a screen reader's start turns it on.
class RunningProgram {
 public:
  explicit RunningProgram(const AccessibilityBus& bus) {
    QProcessEnvironment environment = bus.programEnvironment(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(QStringLiteral(CREDITS_PROGRAM), {});
  }
  ~RunningProgram() {
    program_.terminate();
    if (!program_.waitForFinished(10000)) program_.kill();
    program_.waitForFinished(10000);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool running() const { return program_.state() == QProcess::Running; }

 private:
  QProcess program_;
};

QStringList namesOf(const AtSpiReader& reader, const std::vector<AtSpiObject>& objects) {
  QStringList names;
  for (const AtSpiObject& object : objects) names.append(reader.name(object));
  names.sort();
  return names;
}

TEST(AtSpiTree, OffersPicMainsCreditsAndTheScrollBarsNameAndValue) {
  AccessibilityBus bus;
  ASSERT_TRUE(bus.started()) << "dbus-daemon did not start";
  const std::optional<QDBusConnection> connection = bus.connectToAccessibilityBus();
  ASSERT_TRUE(connection) << "no accessibility bus (at-spi2-core)";
  const AtSpiReader reader(*connection);
  RunningProgram program(bus);

  std::optional<AtSpiObject> mainWindow;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return program.running() && (mainWindow = reader.find(AtSpiReader::desktop(), "frame", "test")); },
      kPatienceMs))
      << "the main window never appeared on the accessibility bus";
  const std::optional<AtSpiObject> nameBox = reader.find(*mainWindow, "text", "Name to add");
  const std::optional<AtSpiObject> add = reader.find(*mainWindow, "push button", "Add");
  const std::optional<AtSpiObject> about = reader.find(*mainWindow, "push button", "About");
  ASSERT_TRUE(nameBox && add && about);
  ASSERT_TRUE(reader.setTextContents(*nameBox, QStringLiteral("Ольга (Olga)")));
  ASSERT_TRUE(reader.doAction(*add, QStringLiteral("Press")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return reader.find(*mainWindow, "list item", "Ольга (Olga)").has_value(); },
                              kPatienceMs))
      << "Add, pressed over AT-SPI, added nothing";
  ASSERT_TRUE(reader.doAction(*about, QStringLiteral("Press")));

  std::optional<AtSpiObject> picMain;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const std::optional<AtSpiObject> dialog = reader.find(AtSpiReader::desktop(), "dialog", "About");
        return dialog && (picMain = reader.find(*dialog, "animation"));
      },
      kPatienceMs))
      << "About, pressed over AT-SPI, did not open with picMain";
  EXPECT_EQ(reader.name(*picMain), "Credits");
  EXPECT_EQ(reader.description(*picMain),
            QStringLiteral("Programming: Marrow(Тавин Белогрош) :)\n"
                           "Programming: Ketch(Олвир Снежак)\n"
                           "Programming: Dunsel(Рамей Кутовран)\n"
                           "Gratitude: Tarn(Ладимов Осип)\n"
                           "Gratitude: Wend(Курстанов Ефим)\n"
                           "Gratitude: Ольга (Olga)"));
  EXPECT_TRUE(reader.hasState(*picMain, AtSpiState::Focusable));
  // Under the window manager About takes the keyboard, and picMain the
  // focus in it: it is what a screen reader announces first.
  EXPECT_TRUE(QTest::qWaitFor([&] { return reader.hasState(*picMain, AtSpiState::Focused); }, kPatienceMs))
      << "picMain never reports the focus";

  const std::optional<AtSpiObject> dialog = reader.find(AtSpiReader::desktop(), "dialog", "About");
  const std::optional<AtSpiObject> scrollBar = reader.find(*dialog, "scroll bar");
  ASSERT_TRUE(scrollBar);
  EXPECT_EQ(reader.name(*scrollBar), "Frame interval in milliseconds");
  EXPECT_EQ(reader.currentValue(*scrollBar), 33.0);
  const QStringList labels = namesOf(reader, reader.related(*scrollBar, AtSpiRelation::LabelledBy));
  EXPECT_TRUE(labels.contains(QStringLiteral("Быстрее")) && labels.contains(QStringLiteral("Медленее")))
      << labels.join(QStringLiteral(", ")).toStdString();
  const std::optional<AtSpiObject> entry = reader.find(*mainWindow, "list item", "Ольга (Olga)");
  ASSERT_TRUE(entry);
  EXPECT_FALSE(reader.hasState(*entry, AtSpiState::Enabled)) << "an entry of the disabled main window is enabled";
}

}  // namespace
