/*
 * Registers the world text without a rectangle and lays it out in a huge box whose pivot falls on
 * the object's origin.
 */
#include "engine/text/text_mesh.h"

#include "engine/text/text_fields.h"

namespace tl {

REGISTER_TYPE(TextMesh, TextRenderer);
void TextMesh::Describe(Type<TextMesh>& type) { DescribeText(type); }

Rect TextMesh::TextBox() const {
  constexpr float kAmple = 1 << 20;
  const Vector2 corner = TextPivot() * -kAmple;
  return {corner.x, corner.y, kAmple, kAmple};
}

}  // namespace tl
