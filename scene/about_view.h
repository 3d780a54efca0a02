// What the scene reads of the About window: its public numbers a and i and
// its picture area picMain. The About object (app/about.h) implements it,
// both in the program and in the offscreen renderer, which drives the same
// About object with an offscreen picMain; the scene's tests implement it
// with no window at all (tests/support/test_about.h).
#pragma once

#include <QString>
#include <cstdint>

#include "scene/dynamic_number.h"

// The picture area, as the scene uses it: geometry in twips, the persistent
// image switch, and the picture loader with its pixel read-back.
class PictureBox {
 public:
  virtual ~PictureBox() = default;

  virtual double Height() const = 0;
  virtual double Width() const = 0;
  virtual double Left() const = 0;
  virtual double Top() const = 0;
  virtual void setHeight(double twips) = 0;
  virtual void setWidth(double twips) = 0;
  virtual void setLeft(double twips) = 0;
  virtual void setTop(double twips) = 0;

  virtual void setAutoRedraw(bool on) = 0;

  // Loads a Windows bitmap as the picture; the area then takes the
  // picture's size. On failure returns false, says why in `error`, and
  // keeps the picture it had.
  virtual bool loadPicture(const QString& path, QString& error) = 0;

  virtual void setScaleModePixel() = 0;
  // Inner size in the scale unit (pixels after setScaleModePixel).
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Colour of pixel (x, y) of the persistent image, 0x00BBGGRR, (0, 0) at
  // the top left.
  virtual std::uint32_t Point(int x, int y) const = 0;
  // Point(x, y) for x = 0 .. count - 1 into `out`: the same colours, for a
  // caller that reads the whole picture.
  virtual void pointRow(int y, std::uint32_t* out, int count) const {
    for (int x = 0; x < count; ++x) out[x] = Point(x, y);
  }

  // Device pixels per logical pixel of the GL surface.
  virtual double devicePixelRatio() const = 0;
};

class AboutView {
 public:
  virtual ~AboutView() = default;
  // Upper bound of the names array handed over (its empty last element).
  virtual DynamicNumber a() const = 0;
  // Index of the name being handed over.
  virtual DynamicNumber i() const = 0;
  virtual PictureBox& picMain() = 0;
};
