// The outline font: glyph lists and text printing.
#include "scene/font_class.h"

void fontClass::createOutlineFont() {}
void fontClass::deleteOutlineFont() {}
void fontClass::glPrint(const QString&) {}
