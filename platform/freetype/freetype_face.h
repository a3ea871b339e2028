#pragma once

#include <freetype/freetype.h>
#include <hb.h>

#include <memory>
#include <unordered_map>

#include "engine/text/font_device.h"

namespace tl {

template <auto release>
struct ReleaseWith {
  void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

/// One face of a font file. Its outlines are read unhinted, as they serve every size.
class FreeTypeFace final : public Typeface {
 public:
  /// None when the file cannot be read or has no outlines.
  static std::unique_ptr<Typeface> Open(FT_Library library, const char* file, int index);

  FreeTypeFace(FT_Face face, const char* file, int index);

  bool Has(char32_t character) override { return GlyphOf(character) != 0; }
  float Advance(char32_t character) override;
  float Kerning(char32_t left, char32_t right) override;
  std::vector<OutlineSegment> Outline(char32_t character) override;

 private:
  unsigned GlyphOf(char32_t character) const { return FT_Get_Char_Index(face_.get(), character); }
  float ShapePair(char32_t left, char32_t right);

  CHandle<FT_FaceRec_, FT_Done_Face> face_;
  CHandle<hb_font_t, hb_font_destroy> shaper_;
  float emsPerUnit_;
  std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace tl
