/*
 * Plays the window's part in the hand-off: i_ is set before each a_Name call, and an empty list
 * makes a_ -1, so no call happens.
 */
#include "support/test_about.h"

#include "scene/credit_names.h"
#include "scene/font_class.h"
#include "scene/pic_main_design.h"

TestAbout::TestAbout() : picture_(kPicMainDesign) {}

void TestAbout::handOver(fontClass& scene, const QStringList& names) {
  a_ = DynamicNumber::int32(static_cast<std::int32_t>(names.size()) - 1);
  for (i_ = DynamicNumber::int32(0); i_ <= a_; i_ = i_ + 1) scene.a_Name(names[i_.toInt32()]);
}

QStringList TestAbout::defaultNames() { return defaultCreditNames() << QString(); }
