// Writing an image as a PNG file under exactly the name given, as bytes:
// the image is encoded in memory and written with the system's own calls,
// so that a failure says what the system said (errno), and the name is
// never decoded into text and back.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace credits_render {

// compression on Qt's scale for PNG, 0 (none) to 100. Creates or
// truncates the file; on failure the reason.
std::optional<std::string> writePngFile(const std::string& path, const QImage& image, int compression);
// The same for a frame image, with the fast encoding of frame_png.h.
std::optional<std::string> writeFramePngFile(const std::string& path, const QImage& image);

}  // namespace credits_render
