// The four pictures of Data/ and the program's icon, each made from nothing
// but arithmetic: the same program gives the same pixels on every run.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// Slot 0, the waving flag: a banner of bold vertical bands between white
// borders, with a ringed star in the middle.
QImage flagImage();
// Slot 1, the first sphere: coloured gores, a latitude grid and a dashed
// equator that make the spin visible.
QImage sphereImage();
// Slot 2, the backdrop: a nebula tile that repeats without a seam.
QImage backdropImage();
// Slot 3, the overlay and the reflection on the second sphere: a sphere map
// of a sky over a chequered floor, with the sun as a bright spot.
QImage environmentImage();

struct GeneratedImage {
  QString fileName;  // as the program asks for it, in Data/
  QImage image;
};

// The four in slot order.
std::vector<GeneratedImage> generatedImages();

// The picture as a 24-bit Windows bitmap file.
QByteArray bitmapFileBytes(const QImage& image);

// The picture as a PNG file, with its alpha.
QByteArray pngFileBytes(const QImage& image);

// The program's icon, `size` pixels a side, with a transparent surround.
QImage iconImage(int size);

struct GeneratedIcon {
  QString fileName;  // in an icon theme's folder, e.g. hicolor/48x48/apps/<id>.png
  QImage image;
};

// The icon at each size the desktop entry offers.
std::vector<GeneratedIcon> generatedIcons();
