#include "platform/freetype/freetype_fonts.h"

#include <fontconfig/fontconfig.h>
#include <linebreak.h>

#include <algorithm>
#include <map>

#include "engine/core/debug.h"
#include "platform/freetype/freetype_face.h"

namespace tl {
namespace {

/// Not a family, but the name for whichever plain one the machine prefers.
const std::string kAnyFamily = "sans-serif";

using Pattern = CHandle<FcPattern, FcPatternDestroy>;

const FcChar8* Chars(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool IsOfFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, Chars(family)) == 0) return true;
  }
  return false;
}

bool IsIdeograph(char32_t c) { return c >= U'\u4E00' && c <= U'\u9FFF'; }

/// The line breaker takes U+FFFF for the end of its text, and aborts when anything follows it, so
/// it is given the replacement character in its place; both break as an unknown character does.
/// The text itself keeps its character.
constexpr utf32_t kBreakersEnd = 0xFFFF;
constexpr utf32_t kReplacement = 0xFFFD;

}  // namespace

/// Finds font files, and keeps each face open once.
class FreeTypeFonts::Catalogue {
 public:
  Catalogue() : config_(FcInitLoadConfigAndFonts()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
  }

  Typeface* Find(const std::string& family, int weight) {
    const auto [entry, isNew] = faces_[family].try_emplace(weight);
    if (isNew) {
      entry->second = Open(family, weight);
      if (!entry->second && family != kAnyFamily) {
        Debug::LogWarning("The font '{}' is not installed; another stands in for it", family);
      }
    }
    return entry->second.get();
  }

 private:
  std::unique_ptr<Typeface> Open(const std::string& family, int weight) const {
    if (!config_ || !library_) return nullptr;
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, Chars(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    if (family == kAnyFamily) FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern font(FcFontMatch(config_.get(), wanted.get(), &result));
    if (!font || (family != kAnyFamily && !IsOfFamily(font.get(), family))) return nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    return FreeTypeFace::Open(library_.get(), reinterpret_cast<const char*>(file), index);
  }

  CHandle<FcConfig, FcConfigDestroy> config_;
  CHandle<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::map<std::string, std::map<int, std::unique_ptr<Typeface>>> faces_;  // by family and weight
};

FreeTypeFonts::FreeTypeFonts() { init_linebreak(); }
FreeTypeFonts::~FreeTypeFonts() = default;

Typeface* FreeTypeFonts::Find(const std::string& family, int weight) {
  if (!catalogue_) catalogue_ = std::make_unique<Catalogue>();
  return catalogue_->Find(family, weight);
}

Typeface& FreeTypeFonts::LastResort(int weight) {
  if (Typeface* face = Find(kAnyFamily, weight)) return *face;
  throw NoFontError("No font is installed; packages.txt names the ones that the game uses");
}

std::vector<bool> FreeTypeFonts::LineBreaks(std::u32string_view text) {
  if (text.empty()) return {};
  // Without spaces to go by, curved quotation marks must be known to open or to close.
  const char* language = std::any_of(text.begin(), text.end(), IsIdeograph) ? "zh" : nullptr;
  std::vector<utf32_t> codes(text.begin(), text.end());
  std::replace(codes.begin(), codes.end(), kBreakersEnd, kReplacement);
  std::string verdicts(text.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(codes.data(), codes.size(), language, verdicts.data());

  std::vector<bool> breaks;
  for (char verdict : verdicts) {
    breaks.push_back(verdict == LINEBREAK_ALLOWBREAK || verdict == LINEBREAK_MUSTBREAK);
  }
  return breaks;
}

}  // namespace tl
