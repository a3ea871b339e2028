/*
 * Edits a text's vertices in place and checks which property changes keep the edit and which
 * rebuild the mesh.
 */
#include "engine/core/strings.h"
#include "engine/text/text_mesh_pro.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class TextMeshTest : public EngineTest {
 protected:
  Ref<TextMeshPro> Make(const std::string& text) {
    return Spawn("{rect: {size: [4, 2]}, components: {TextMeshPro: {fontSize: 100, text: " + text +
                 "}}}")
        ->GetComponent<TextMeshPro>();
  }
};

TEST_F(TextMeshTest, AWarpLastsUntilTheTextChanges) {
  const Ref<TextMeshPro> text = Make("19 76");
  int rebuilds = 0;
  text->rebuilt.Add([&] { ++rebuilds; });

  std::vector<Vertex>& vertices = text->GetMesh().vertices;
  // The four digits have four vertices each; the space has none.
  ASSERT_EQ(vertices.size(), 16u);
  EXPECT_GT(vertices[1].position.y, vertices[0].position.y);
  EXPECT_GT(vertices[3].position.x, vertices[0].position.x);
  vertices[0].position.y = 9;

  text->color = {1, 0, 0, 0.5f};
  EXPECT_EQ(text->GetMesh().vertices[0].position.y, 9);
  // The alpha of 0.5 does not appear in the vertices, which stay opaque.
  EXPECT_EQ(text->GetMesh().vertices[0].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(rebuilds, 1);

  text->characterSpacing = 5;
  // The new spacing rebuilds the mesh, so the 9 written above is gone.
  EXPECT_LT(text->GetMesh().vertices[0].position.y, 1);
  EXPECT_EQ(rebuilds, 2);
}

}  // namespace
}  // namespace tl
