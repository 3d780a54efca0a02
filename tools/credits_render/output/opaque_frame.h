// A rendered frame as the screen shows it. The framebuffer's alpha is what
// blending left there, not transparency: a window shows the colour bytes
// as they are, so the stored images drop the alpha and keep those bytes.
#pragma once

#include <QImage>

namespace credits_render {

// Opaque RGB32 with the colour bytes unchanged, also where the image calls
// them premultiplied (no division by an alpha that means nothing here).
QImage opaqueFrame(QImage image);

}  // namespace credits_render
