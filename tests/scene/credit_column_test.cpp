// What the credits column and the bouncing name print, read through the
// print watcher: the prefixes by index, a lines, the empty last element
// never drawn, and names the array does not hold never read.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "scene/scene_probe.h"
#include "scene_on_gl.h"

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
    EXPECT_EQ(SceneProbe::nameIndex(setUp.scene).toInt32(), 0);
  }
}

}  // namespace
