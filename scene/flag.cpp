// The waving flag.
#include "scene/font_class.h"

void fontClass::buildFlagMesh() {}
void fontClass::DrawGLScene() {}
