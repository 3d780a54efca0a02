// The static display lists 1 to 4 and the sphere pair.
#include "scene/font_class.h"

void fontClass::drawSphere() {}
void fontClass::compileHeaderList() {}
void fontClass::compileBackdropList() {}
void fontClass::compileOverlayList() {}
void fontClass::compileSphereList() {}
