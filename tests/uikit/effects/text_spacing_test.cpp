/*
 * Compares a text's mesh before and after spacing is set, and checks how far each character moved.
 * The effect changes the mesh that the text builds, so both readings go through the same graphic.
 */
#include "uikit/effects/text_spacing.h"

#include "tests/support/engine_test.h"

namespace tl {
namespace {

class TextSpacingTest : public EngineTest {
 protected:
  Ref<TextSpacing> Make(const std::string& fields) {
    return Spawn("{rect: {size: [900, 60]}, components: {TextSpacing: {}, Text: {fontSize: 40, " +
                 fields + "}}}")
        ->GetComponent<TextSpacing>();
  }
};

TEST_F(TextSpacingTest, SpacesEachLineAboutItsAlignment) {
  // Spacing 10 at font size 40 moves neighbours 10 * 40 / 100 = 4 apart. Left alignment holds the
  // first character, right the last, and centre spreads both ways. A line break has a place in the
  // list too, and stays at 0. The truncated text keeps three characters, and none moves.
  const std::pair<const char*, std::vector<long>> cases[] = {
      {"text: abcde", {0, 4, 8, 12, 16}},
      {"text: äöü日本, alignment: MiddleRight", {-16, -12, -8, -4, 0}},
      {R"(text: "abc\nde", alignment: LowerCenter)", {-4, 0, 4, 0, -2, 2}},
      {R"(text: "ab\ncd", overflow: Truncate)", {0, 0, 0}},
  };
  for (const auto& [fields, expected] : cases) {
    const Ref<TextSpacing> effect = Make(fields);
    const std::vector<UIVertex> before = effect->GetGraphic()->GetMesh().GetUIVertexStream();
    effect->SetSpacing(10);
    const std::vector<UIVertex> after = effect->GetGraphic()->GetMesh().GetUIVertexStream();
    std::vector<long> moves;
    // A character has six vertices in the stream, and the last of each six stands for it.
    for (std::size_t i = 5; i < after.size(); i += 6) {
      moves.push_back(std::lround(after[i].position.x - before[i].position.x));
    }
    EXPECT_EQ(moves, expected) << fields;
  }
}

TEST_F(TextSpacingTest, LeavesAMeshThatIsShortOfAWholeCharacter) {
  const Ref<TextSpacing> effect = Make("text: ab");
  effect->SetSpacing(10);
  VertexHelper mesh;
  // Ten indices are one character of six and four left over.
  mesh.vertices.resize(1);
  mesh.indices.resize(10);
  effect->ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices.size(), 1u);
}

}  // namespace
}  // namespace tl
