#pragma once

#include "engine/ui/base_mesh_effect.h"

namespace tl {

/// Moves the letters of its object's `Text` apart or together, and keeps each line aligned. Only a
/// line feed begins a line; a text that is cut off is left as it is.
class TextSpacing : public BaseMeshEffect {
 public:
  /// The extra advance of a character, in hundredths of the font size.
  float Spacing() const { return spacing; }
  void SetSpacing(float value);

  void ModifyMesh(VertexHelper& mesh) override;

  static void Describe(Type<TextSpacing>& type);

 private:
  float spacing = 0;
};

}  // namespace tl
