// The face behind a font request: fontconfig's best match for it, opened
// with FreeType for its outlines in design units.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>

namespace glyphs {

// What a face is asked for by.
struct FaceRequest {
  std::string family;    // empty: fontconfig's default family
  int weight = 400;      // on the OpenType scale: 400 regular, 700 bold
  bool italic = false;
  std::string language;  // a language the face must cover, such as "ru"; empty: any
};

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection file
};

// The best scalable outline face for the request; nothing, with the
// reason in `why`, when fontconfig has none.
std::optional<FontFile> matchFontFile(const FaceRequest& request, std::string& why);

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

}  // namespace glyphs
