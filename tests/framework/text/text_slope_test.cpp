/*
 * Compares a text's mesh before and after tilting, and checks the markers placed at its vertices.
 */
#include "framework/text/text_slope.h"

#include "tests/support/engine_test.h"

namespace tl {
namespace {

using TextSlopeTest = EngineTest;

TEST_F(TextSlopeTest, TiltsTheMeshAndKeepsAMarkerAtEachVertex) {
  const Ref<TextSlope> slope = Spawn(R"(
rect: {size: [900, 100]}
components:
  Text: {text: twelve marks}
  TextSlope: {factor: 0, markerTemplate: Marker, markerParent: Markers}
children: [{name: Marker}, {name: Markers}])")
                                   ->GetComponent<TextSlope>();
  // With a factor of 0 the mesh is level and serves as the measure for the tilted one.
  const std::vector<UIVertex> level = slope->GetGraphic()->GetMesh().vertices;
  slope->factor = 10;
  const std::vector<UIVertex> tilted = slope->GetGraphic()->GetMesh().vertices;

  // Twelve characters, the space included, with six vertices each. Vertex 70 belongs to the last
  // character, which rises by the full factor, while the first stays put.
  ASSERT_EQ(slope->markerParent->ChildCount(), 72);
  EXPECT_EQ(tilted[0].position, level[0].position);
  EXPECT_NEAR(tilted[70].position.y, level[70].position.y + 10, 0.001);
  EXPECT_EQ(slope->markerParent->Find("70")->LocalPosition(), tilted[70].position);

  slope->ClearMarkers();
  EXPECT_EQ(slope->markerParent->ChildCount(), 0);
}

}  // namespace
}  // namespace tl
