/*
 * Shifts the vertices of each character sideways by its place in its line, after the text has
 * built its mesh. The work is done on a copy of the vertex stream, which replaces the mesh only at
 * the end.
 */
#include "uikit/effects/text_spacing.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"

namespace tl {
namespace {

constexpr std::size_t kVerticesPerCharacter = 6;

}  // namespace

REGISTER_TYPE(TextSpacing, BaseMeshEffect);
void TextSpacing::Describe(Type<TextSpacing>& type) {
  type.Menu("UI/Effects/TextSpacing").Field("spacing", &TextSpacing::spacing);
}

void TextSpacing::SetSpacing(float value) {
  if (Changed(spacing, value)) SetVerticesDirty();
}

void TextSpacing::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  const Ref<Text> text = GetComponent<Text>();
  if (!text) return Debug::LogWarning("{}: letter spacing needs a Text", Path());

  // With a font size of 40 and a spacing of 10, a unit is 4.
  const float unit = spacing * text->fontSize / 100;
  std::vector<UIVertex> stream = mesh.GetUIVertexStream();
  std::size_t lineStart = 0;
  for (const std::string_view line : Split(text->text, '\n')) {
    const std::size_t length = ToUtf32(line).size();
    // For five letters, a unit of 4 and a pivot of 0.5 this is 8, so the letters move by -8, -4,
    // 0, 4 and 8.
    const float back = PivotOf(text->alignment).x * (unit * (static_cast<float>(length) - 1));
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t first = (lineStart + i) * kVerticesPerCharacter;
      // Leaving before `Clear` keeps the mesh untouched.
      if (stream.size() < first + kVerticesPerCharacter) return;
      for (UIVertex& vertex : std::span(stream).subspan(first, kVerticesPerCharacter)) {
        vertex.position.x += unit * static_cast<float>(i) - back;
      }
    }
    // The line feed counts as a character too.
    lineStart += length + 1;
  }
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

}  // namespace tl
