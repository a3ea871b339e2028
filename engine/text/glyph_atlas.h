#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/rect.h"

namespace tl {

class Texture;
class Typeface;
struct DistanceField;
struct PlacedCharacter;

/// The distance fields of the glyphs in use, packed on pages that are never enlarged or
/// overwritten. A glyph is built once and found again, by any text, for as long as its page is
/// among the `kPagesKept` used last; a text keeps the pages that it lies on. Every character that
/// a face lacks shares that face's one box.
class GlyphAtlas {
 public:
  /// Of 4 MiB each: room for some 8,000 ideographs.
  static constexpr int kPagesKept = 6;

  struct Glyph {
    Rect area;  // in ems from the pen
    Rect uv;
    AssetRef<Texture> page;  // none for a glyph without ink
  };

  static GlyphAtlas& Get();

  GlyphAtlas();

  /// The glyph, fine enough for a text of this size, built if it is new.
  Glyph Find(Typeface& face, char32_t character, float fontSize);

  /// Builds the new glyphs of a text on several threads at once, where there are enough of them
  /// to be worth it. They go on the pages as `Find` would have put them.
  void Prepare(std::span<const PlacedCharacter> characters);

  /// The page that new glyphs go on.
  const AssetRef<Texture>& Page() const { return pages_.back().texture; }

  /// How many fields have been built, for a test to count.
  int BuiltCount() const { return built_; }

 private:
  struct Shelves {
    AssetRef<Texture> texture;
    int x = 0, y = 0, shelfHeight = 0;  // the page fills shelf by shelf
    std::uint64_t lastUse = 0;
  };
  using Key = std::tuple<Typeface*, char32_t, float>;

  /// Also says how fine the glyph is.
  static std::pair<Key, float> KeyOf(Typeface& face, char32_t character, float fontSize);

  Glyph Place(const DistanceField& field, float pixelsPerEm);
  void OpenPage();

  std::vector<Shelves> pages_;  // the last is open
  std::map<Key, Glyph> glyphs_;
  std::uint64_t uses_ = 0;
  int built_ = 0;
};

}  // namespace tl
