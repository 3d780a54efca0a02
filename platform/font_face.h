// The face behind a logical font: fontconfig's best match for the request,
// opened with FreeType for its outlines in design units.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>

#include "platform/font_outlines.h"

namespace win {

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection file
};

// The best scalable outline face for the request's face name, weight,
// slant and character set; nothing, with the reason in `why`, when
// fontconfig has none.
std::optional<FontFile> matchFontFile(const LOGFONTA& request, std::string& why);

// An open FreeType face with a library of its own, closed with the object.
class FreeTypeFace {
 public:
  FreeTypeFace() = default;
  ~FreeTypeFace();
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  // False, with the reason in `why`, when the file is no scalable face.
  bool open(const FontFile& file, std::string& why);
  FT_Face face() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace win
