// What the credits column and the bouncing name print, read through the
// print watcher: the prefixes by index, a lines, the empty last element
// never drawn, and names the array does not hold never read.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include <GL/gl.h>

#include "gl/font_module.h"
#include "scene/scene_probe.h"
#include "scene_on_gl.h"
#include "support/message_sink.h"

namespace {

QStringList printsOfFrames(SceneOnGl& setUp, int frames) {
  QStringList prints;
  SceneProbe::watchPrints(setUp.scene, [&prints](const QString& text) { prints.push_back(text); });
  setUp.step(frames);
  SceneProbe::watchPrints(setUp.scene, nullptr);
  return prints;
}

struct ColumnCase {
  std::string what;
  QStringList names;    // as handed over; empty for no hand-over at all
  QStringList printed;  // column lines, then the bouncing name
};

TEST(CreditColumn, PrintsAPrefixedLinePerNameThenTheBouncingName) {
  const QStringList defaults = TestAbout::defaultNames();
  const ColumnCase table[] = {
      {"the default names",
       defaults,
       {"Programming: " + defaults[0], "Programming: " + defaults[1], "Programming: " + defaults[2],
        "Gratitude: " + defaults[3], "Gratitude: " + defaults[4], defaults[0]}},
      {"an empty name gives the bare prefix",
       {"A", "", "C", "D", ""},
       {"Programming: A", "Programming: ", "Programming: C", "Gratitude: D", "A"}},
      {"one name", {"Solo", ""}, {"Programming: Solo", "Solo"}},
      {"eight names",
       {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", ""},
       {"Programming: n0", "Programming: n1", "Programming: n2", "Gratitude: n3", "Gratitude: n4", "Gratitude: n5",
        "Gratitude: n6", "Gratitude: n7", "n0"}},
      {"only the empty element (a = 0)", {""}, {""}},
      {"before any hand-over", {}, {""}},
  };
  for (const ColumnCase& c : table) {
    SceneOnGl setUp(c.names);
    EXPECT_EQ(printsOfFrames(setUp, 1), c.printed) << c.what;
  }
}

// With a single name, or none, every advance wraps straight back to 0, so
// the bouncing name never reads past the names.
TEST(CreditColumn, BouncingNameStaysInsideTheNames) {
  const QStringList table[] = {{"Solo", ""}, {""}};
  for (const QStringList& names : table) {
    SceneOnGl setUp(names);
    // Past the first three advances (frames 103, 227 and 351).
    const QStringList prints = printsOfFrames(setUp, 360);
    const qsizetype perFrame = names.size();  // a lines and the name
    for (qsizetype k = perFrame - 1; k < prints.size(); k += perFrame) {
      ASSERT_EQ(prints[k], names[0]) << "print " << k;
    }
    EXPECT_EQ(SceneProbe::frameState(setUp.scene).nameIndex.toInt32(), 0);
  }
}

// Names the printer refuses or that call the scene's own lists: the frames
// go on, a refused string is reported once per showing, and each frame
// leaves the matrix and attribute stacks as it found them.
TEST(CreditColumn, FramesGoOnPastNamesThePrinterRefusesOrThatHoldControlCodes) {
  const QString error = QStringLiteral("hier in de glPrint sub ontstaat een error");
  struct Case {
    std::string what;
    QString name;
    QStringList shown;
  };
  const Case table[] = {
      // Too long for the printer's 16-bit count: the column line and the
      // bouncing name are two strings, each reported once.
      {"100,000 characters", QString(100'000, QLatin1Char('x')), {error, error}},
      // Codes 0 to 3 call lists 1 to 4 (see the text printing tests).
      {"control codes", QString(QChar(0)) + QStringLiteral("\x01\x02\x03 Pip\x1f\x7f"), {}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    QStringList shown;
    FontModule::setErrorSink(messagesTo([&shown](const QString& message) { shown.append(message); }));
    SceneOnGl setUp({c.name, QStringLiteral("Next"), QString()});
    const QStringList prints = printsOfFrames(setUp, 3);
    FontModule::setErrorSink({});
    EXPECT_EQ(prints.size(), 3 * 3);
    EXPECT_EQ(prints[1], QStringLiteral("Programming: Next"));
    EXPECT_EQ(shown, c.shown);
    GLint depth[2] = {-1, -1};
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth[0]);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth[1]);
    EXPECT_EQ(depth[0], 1);
    EXPECT_EQ(depth[1], 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

}  // namespace
