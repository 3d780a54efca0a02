#include "support/test_about.h"

#include "scene/credit_names.h"
#include "scene/font_class.h"

TestAbout::TestAbout() : picture_(0, -240, 6975, 4365) {}

void TestAbout::handOver(fontClass& scene, const QStringList& names) {
  a_ = DynamicNumber::int32(static_cast<std::int32_t>(names.size()) - 1);
  for (i_ = DynamicNumber::int32(0); i_ <= a_; i_ = i_ + 1) scene.a_Name(names[i_.toInt32()]);
}

QStringList TestAbout::defaultNames() { return defaultCreditNames() << QString(); }
