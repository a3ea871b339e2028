/*
 * Registers the world text that has a rectangle, and scales that rectangle to font units for the
 * layout.
 */
#include "engine/text/text_mesh_pro.h"

#include "engine/text/text_fields.h"

namespace tl {

REGISTER_TYPE(TextMeshPro, TextRenderer);
void TextMeshPro::Describe(Type<TextMeshPro>& type) { DescribeText(type); }

void TextMeshPro::ForceMeshUpdate() {
  // Layout revisions are never 0, so this makes GetMesh() rebuild.
  Invalidate();
  GetMesh();
}

Rect TextMeshPro::TextBox() const {
  const Rect& rect = GetRectTransform()->GetRect();
  return {rect.x * kSizePerUnit, rect.y * kSizePerUnit, rect.width * kSizePerUnit,
          rect.height * kSizePerUnit};
}

}  // namespace tl
