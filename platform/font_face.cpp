/*
 * Turns a LOGFONTA into an open FreeType face in two steps. matchFontFile asks fontconfig for a
 * file and remembers what it finds by the request's fields; FreeTypeFace::open then loads that
 * file and accepts it when it has scalable outlines. Both steps put the reason for a failure in
 * why.
 */
#include "platform/font_face.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <tuple>

namespace win {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string faceNameOf(const LOGFONTA& request) {
  std::string name;
  for (const CHAR c : request.lfFaceName) {
    if (c == '\0') break;
    name.push_back(c);
  }
  return name;
}

Pattern requestPattern(const LOGFONTA& request) {
  Pattern pattern(FcPatternCreate());
  const std::string family = faceNameOf(request);
  if (!family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // An open weight counts as 400. FcWeightFromOpenType then maps to fontconfig's own scale, where
  // 400 becomes 80 and 700 becomes 200.
  const int weight = request.lfWeight == FW_DONTCARE ? FW_NORMAL : request.lfWeight;
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, request.lfItalic != 0 ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Fontconfig knows languages, not Windows character sets: a Russian font
  // is one that covers Russian.
  if (request.lfCharSet == RUSSIAN_CHARSET) {
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ru"));
  }
  // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
  // what is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

std::optional<FontFile> lookUpFontFile(const LOGFONTA& request, std::string& why) {
  const Pattern pattern = requestPattern(request);
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* path = nullptr;
  FcBool outline = FcFalse;
  if (match == nullptr || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    why = "fontconfig has no font for \"" + faceNameOf(request) + "\"";
    return std::nullopt;
  }
  // Asking for a scalable font is only a preference in the match, so the winner is checked for
  // outlines here.
  if (FcPatternGetBool(match.get(), FC_OUTLINE, 0, &outline) != FcResultMatch || outline != FcTrue) {
    why = "fontconfig's best match for \"" + faceNameOf(request) + "\", " + reinterpret_cast<const char*>(path) +
          ", has no outlines";
    return std::nullopt;
  }
  FontFile file;
  // path points into match, so the text is copied before match is destroyed.
  file.path = reinterpret_cast<const char*>(path);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

}  // namespace

// Fontconfig's answer for a request does not change while the program runs;
// each opening of the About window asks again, and a match costs about a
// millisecond.
std::optional<FontFile> matchFontFile(const LOGFONTA& request, std::string& why) {
  static std::map<std::tuple<std::string, LONG, BYTE, BYTE>, FontFile> known;
  // The key holds the fields requestPattern reads. A further field read there belongs here too, or
  // two different requests would share one file.
  const auto key = std::make_tuple(faceNameOf(request), request.lfWeight, request.lfItalic, request.lfCharSet);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  std::optional<FontFile> file = lookUpFontFile(request, why);
  // Failures are not kept, so a repeated request looks again and fills why again.
  if (file) known.emplace(key, *file);
  return file;
}

FreeTypeFace::~FreeTypeFace() {
  // The face goes first, because closing the library frees its faces too.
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
  // On this refusal face_ stays set, and the destructor closes it.
  if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
    why = file.path + " has no scalable outlines";
    return false;
  }
  return true;
}

}  // namespace win
