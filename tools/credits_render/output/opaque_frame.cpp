/*
 * Relabels premultiplied pixels as plain ones before converting to RGB32, because converting them
 * under their own format would divide the colours by alpha.
 */
#include "tools/credits_render/output/opaque_frame.h"

namespace credits_render {

QImage opaqueFrame(QImage image) {
  switch (image.format()) {
    case QImage::Format_ARGB32_Premultiplied:
      image.reinterpretAsFormat(QImage::Format_ARGB32);
      break;
    case QImage::Format_RGBA8888_Premultiplied:
      image.reinterpretAsFormat(QImage::Format_RGBA8888);
      break;
    default:
      break;
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace credits_render
