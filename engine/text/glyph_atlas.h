#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/assets/asset_ref.h"
#include "engine/core/rect.h"

namespace tl {

class Texture;
class Typeface;

/// The distance fields of the glyphs in use, packed on one page. A full page is never enlarged or
/// overwritten: a blank one takes its place, and it goes with the last text that was built on it.
/// A text with more glyphs than a page holds lies on several, each of which it keeps.
class GlyphAtlas {
 public:
  struct Glyph {
    Rect area;  // in ems from the pen
    Rect uv;
  };

  static GlyphAtlas& Get();

  GlyphAtlas();

  /// Adds the glyph, fine enough for a text of this size, if it is new. None when it has no room.
  std::optional<Glyph> Find(Typeface& face, char32_t character, float fontSize);

  const AssetRef<Texture>& Page() const { return page_; }
  void TurnPage() { *this = GlyphAtlas(); }

 private:
  std::optional<Glyph> Add(Typeface& face, char32_t character, float pixelsPerEm);

  AssetRef<Texture> page_;
  std::map<std::tuple<Typeface*, char32_t, float>, Glyph> glyphs_;
  int x_ = 0, y_ = 0, shelfHeight_ = 0;  // the page fills shelf by shelf
};

}  // namespace tl
