// A windowless About for scene tests: the numbers a and i, a picture area
// with picMain's design geometry, and the hand-off loop of About.main.
#pragma once

#include <QStringList>

#include "scene/about_view.h"
#include "scene/picture_area.h"

class fontClass;

class TestAbout : public AboutView {
 public:
  TestAbout();

  DynamicNumber a() const override { return a_; }
  DynamicNumber i() const override { return i_; }
  PictureBox& picMain() override { return picture_; }
  PictureArea& picture() { return picture_; }

  // As About.main: a := upper bound, then a_Name for i = 0 to a.
  void handOver(fontClass& scene, const QStringList& names);
  // The five default names and the empty last element.
  static QStringList defaultNames();

  DynamicNumber a_;
  DynamicNumber i_;

 private:
  PictureArea picture_;
};
