/*
 * Checks three ways of drawing on the board: an animated line for a hint, markers that travel
 * along its steps, and a pool of reusable line segments. Each test spawns its component from text,
 * draws, and then looks at the material, the child count or the positions. The animated ones need
 * waiting time before their state can be judged.
 */
#include "game/path/line_segment_pool.h"
#include "game/path/path_line_renderer.h"
#include "game/path/path_segment_markers.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using PathDrawers = EngineTest;

TEST_F(PathDrawers, DrawingAHintTwiceLeavesOneRunningAnimation) {
  const auto drawer = Spawn(R"(
components: {PathLineRenderer: {reachedLine: A, goalLine: B}}
children: [{name: A, components: {LineRenderer: }}, {name: B, components: {LineRenderer: }}])")
                          ->GetComponent<PathLineRenderer>();
  for (int i = 0; i < 2; ++i) drawer->DrawHint({{0, 0}, {5, 0}}, {});
  // If the animation of the first call were still alive, both would be writing the same texture
  // offset.
  Wait(1);
  const Material& material = *drawer->reachedLine->GetMaterial();
  EXPECT_FLOAT_EQ(material.mainTextureScale.x, 0.5f);
  EXPECT_NEAR(material.mainTextureOffset.x, -1, 1e-3);
  EXPECT_EQ(drawer->goalLine->PositionCount(), 0);
}

TEST_F(PathDrawers, MarkersTravelTheirStepAgainAndAgainUntilCleared) {
  const auto drawer = Spawn(R"(
components: {PathSegmentMarkers: {reachedPrefab: {prefab: board/block}, goalPrefab: {prefab: board/block}}})")
                          ->GetComponent<PathSegmentMarkers>();
  drawer->DrawHint({{0, 0}, {1, 0}, {1, 1}}, {{1, 1}, {2, 1}});
  Wait(1.5);
  ASSERT_EQ(drawer->transform->ChildCount(), 3);
  // Marker 1 travels from (1, 0) to (1, 1), between centres at y 0.5 and 1.5. Finding it at 1
  // shows it under way and not at rest at either end.
  EXPECT_NEAR(drawer->transform->GetChild(1)->Position().y, 1, 0.05);
  drawer->Clear();
  // The markers are counted a frame later, when their removal has taken effect.
  Step();
  EXPECT_EQ(drawer->transform->ChildCount(), 0);
}

TEST_F(PathDrawers, ThePoolUsesHiddenLinesBeforeMakingMore) {
  WriteResource("line.yaml", "components: {LineRenderer: }");
  const auto pool = Spawn("components: {LineSegmentPool: {prefab: {prefab: line}, parent: .}}")
                        ->GetComponent<LineSegmentPool>();
  const LineSegment segment{{0, 0, 0}, {3, 0, 0}, Color::kRed};
  pool->DrawSegments(std::array{segment, segment});
  pool->HideAll();
  // One of the two hidden lines is used again: the pool still has two children, with one of them
  // shown.
  pool->DrawSegment(segment);
  EXPECT_EQ(pool->transform->ChildCount(), 2);
  const auto shown = pool->gameObject->GetComponentsInChildren<LineRenderer>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->GetPosition(1), segment.end);
}

}  // namespace
}  // namespace tl
