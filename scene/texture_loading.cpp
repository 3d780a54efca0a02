// The four textures of the scene.
#include "scene/font_class.h"

void fontClass::loadTextures() {}
bool fontClass::loadImageFile(const QString&, PixelBuffer&) { return false; }
void fontClass::pictureToBytes(PictureBox&, PixelBuffer&) {}
