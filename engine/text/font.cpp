/*
 * Picks the face that draws a character, trying the font's own family and then its fallbacks, and
 * loads the default font and the text material when first asked for.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/device.h"
#include "engine/render/material.h"
#include "engine/text/font_device.h"

namespace tl {
namespace {

constexpr int kBoldWeight = 700;

Static<AssetRef<Font>> defaultFont;
Static<AssetRef<Material>> textMaterial;

}  // namespace

REGISTER_TYPE(Font, ScriptableObject);
void Font::Describe(Type<Font>& type) {
  type.Field("family", &Font::family)
      .Field("weight", &Font::weight)
      .Field("fallbacks", &Font::fallbacks)
      .Field("lineHeight", &Font::lineHeight);
}

AssetRef<Font> Font::Default() {
  if (!*defaultFont) *defaultFont = Resources::Load<Font>("fonts/english");
  return *defaultFont;
}

AssetRef<Material> Font::GetMaterial() {
  if (!*textMaterial) *textMaterial = Resources::Load<Material>("materials/text");
  return *textMaterial;
}

Typeface& Font::FaceFor(char32_t character, bool bold) const {
  FontDevice& device = Device<FontDevice>::Get();
  // Bold raises a weight to 700 but never lowers it: 400 becomes 700, while 900 stays 900.
  const int wanted = bold ? std::max(weight, kBoldWeight) : weight;
  // Round 0 is the family itself and round i is `fallbacks[i - 1]`, so two fallbacks make three
  // rounds.
  for (std::size_t i = 0; i <= fallbacks.size(); ++i) {
    Typeface* face = device.Find(i == 0 ? family : fallbacks[i - 1], wanted);
    if (face && face->Has(character)) return *face;
  }
  return device.LastResort(wanted);
}

}  // namespace tl
