/*
 * A request becomes a fontconfig pattern, the pattern a file and face index, and FreeTypeFace
 * opens that file for its outlines. Successful matches stay in a map for the life of the process,
 * so fontconfig is asked only about requests it has not yet answered. On failure the result is
 * empty or false and `why` is set; on success `why` is left untouched.
 */
#include "glyphs/font_face.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <tuple>

namespace glyphs {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

Pattern requestPattern(const FaceRequest& request) {
  Pattern pattern(FcPatternCreate());
  if (!request.family.empty()) {
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
  }
  // Fontconfig has a weight scale of its own: 400 becomes 80 and 700 becomes 200.
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (!request.language.empty()) {
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(request.language.c_str()));
  }
  // FcFontMatch expects both substitutions to have run: first the configuration's rules, then
  // defaults for what is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

std::optional<FontFile> lookUpFontFile(const FaceRequest& request, std::string& why) {
  const Pattern pattern = requestPattern(request);
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* path = nullptr;
  FcBool outline = FcFalse;
  if (match == nullptr || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    why = "fontconfig has no font for \"" + request.family + "\"";
    return std::nullopt;
  }
  // Matching picks the nearest font, not an exact one, so asking for a scalable face does not
  // guarantee outlines.
  if (FcPatternGetBool(match.get(), FC_OUTLINE, 0, &outline) != FcResultMatch || outline != FcTrue) {
    why = "fontconfig's best match for \"" + request.family + "\", " + reinterpret_cast<const char*>(path) +
          ", has no outlines";
    return std::nullopt;
  }
  FontFile file;
  // The string belongs to match and goes with it, hence the copy.
  file.path = reinterpret_cast<const char*>(path);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

}  // namespace

// Fontconfig's answer for a request does not change while the program runs,
// and the same request comes with every build of the glyphs (the credits
// build theirs at each opening of the About window); a match costs about a
// millisecond.
std::optional<FontFile> matchFontFile(const FaceRequest& request, std::string& why) {
  static std::map<std::tuple<std::string, int, bool, std::string>, FontFile> known;
  const auto key = std::make_tuple(request.family, request.weight, request.italic, request.language);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  std::optional<FontFile> file = lookUpFontFile(request, why);
  // Failures are not kept, so a repeated request is looked up again and sets `why` each time.
  if (file) known.emplace(key, *file);
  return file;
}

FreeTypeFace::~FreeTypeFace() {
  // The face goes first, because closing the library would free it too and leave face_ dangling.
  if (face_ != nullptr) FT_Done_Face(face_);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool FreeTypeFace::open(const FontFile& file, std::string& why) {
  if (library_ == nullptr && FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    why = "FreeType cannot start";
    return false;
  }
  if (FT_New_Face(library_, file.path.c_str(), file.index, &face_) != 0) {
    face_ = nullptr;
    why = "FreeType cannot open " + file.path;
    return false;
  }
  // face_ stays set on this failure and the destructor closes it, so callers must go by the
  // result, not by face().
  if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
    why = file.path + " has no scalable outlines";
    return false;
  }
  return true;
}

}  // namespace glyphs
