#pragma once

#include <string>
#include <vector>

#include "engine/assets/scriptable_object.h"

namespace tl {

class Material;
class Typeface;

/// A font asset: an installed family, and the families to try for characters that it lacks. No
/// face is opened before a character needs it.
class Font : public ScriptableObject {
 public:
  std::string family;
  int weight = 400;
  std::vector<std::string> fallbacks;
  float lineHeight = 1.25f;  // ems from baseline to baseline

  /// What a text without a font is set in.
  static AssetRef<Font> Default();

  /// The material that turns the glyph atlas into letters. All fonts share it.
  static AssetRef<Material> GetMaterial();

  /// The first face that has the character, or else the machine's own.
  Typeface& FaceFor(char32_t character, bool bold) const;

  static void Describe(Type<Font>& type);
};

/// The rich text components use the same assets.
using TMP_FontAsset = Font;

}  // namespace tl
