#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"
#include "engine/text/font_device.h"

namespace tl {
namespace {

constexpr int kPageSize = 2048;

/// A field rounds corners off by about one of its own pixels, which only headings would show.
constexpr float kHeadingSize = 64;
constexpr float kBodyPixelsPerEm = 48;
constexpr float kHeadingPixelsPerEm = 112;

Static<GlyphAtlas> atlas;

Rect Divided(int x, int y, int width, int height, float unit) {
  const auto part = [unit](int pixels) { return static_cast<float>(pixels) / unit; };
  return {part(x), part(y), part(width), part(height)};
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() { return *atlas; }

GlyphAtlas::GlyphAtlas()
    : page_(MakeAsset<Texture>(kPageSize, kPageSize, TextureFormat::Coverage)) {}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Find(Typeface& face, char32_t character,
                                                  float fontSize) {
  const float pixelsPerEm = fontSize > kHeadingSize ? kHeadingPixelsPerEm : kBodyPixelsPerEm;
  const std::tuple key(&face, character, pixelsPerEm);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const std::optional<Glyph> glyph = Add(face, character, pixelsPerEm);
  if (glyph) glyphs_.emplace(key, *glyph);
  return glyph;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Add(Typeface& face, char32_t character,
                                                 float pixelsPerEm) {
  const DistanceField field = DistanceField::Of(face.Outline(character), pixelsPerEm);
  if (field.values.empty()) return Glyph{};
  if (x_ + field.width > kPageSize) {
    x_ = 0;
    y_ += std::exchange(shelfHeight_, 0);
  }
  if (y_ + field.height > kPageSize) return {};

  page_->Write({x_, y_, field.width, field.height}, field.values);
  const Glyph glyph{Divided(field.left, field.bottom, field.width, field.height, pixelsPerEm),
                    Divided(x_, y_, field.width, field.height, kPageSize)};
  x_ += field.width;
  shelfHeight_ = std::max(shelfHeight_, field.height);
  return glyph;
}

}  // namespace tl
