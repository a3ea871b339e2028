/*
 * Spawns colliders from short scenes and casts points, rays and boxes at them, checking what is
 * hit, how far away and in which order. A 2D ray without a direction serves as a point test.
 * Colliders are also changed between casts, and the next cast has to see the change without being
 * told of it.
 */
#include "engine/physics/physics.h"

#include "tests/support/engine_test.h"

namespace tl {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, APointHitsOnlyTheShapeItIsIn) {
  // An L of three unit cells starting at x = 10. {10.5, 1.5} lies in its upper arm and {11.5, 1.5}
  // in the notch, which a test of the bounding box alone would count as a hit.
  const auto ell = Spawn(R"(
transform: {position: [10, 0]}
components: {PolygonCollider2D: {paths: [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]]}})");
  EXPECT_TRUE(Physics2D::Raycast({10.5f, 1.5f}, {}));
  EXPECT_FALSE(Physics2D::Raycast({11.5f, 1.5f}, {}));
  EXPECT_FALSE(Physics2D::Raycast({10.5f, 1.5f}, {}, kUnlimited, 1 << Layers::kUi));
  ell->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast({10.5f, 1.5f}, {}));
}

TEST_F(PhysicsTest, CastsInThePlaneStopAtFirstContact) {
  Spawn("{transform: {position: [9, 0]}, components: {BoxCollider2D: }}");
  Spawn("{transform: {position: [5, 1]}, components: {BoxCollider2D: }}");
  // The box at 9 is 1 wide and begins at 8.5. The direction {3, 0} must not scale the distance,
  // and the box at {5, 1} starts at y = 0.5, above the ray.
  EXPECT_FLOAT_EQ(Physics2D::Raycast({0, 0}, {3, 0}).distance, 8.5f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 8));

  // The cast box is 2 wide, so its front starts at x = 1 and meets the others after 4.5 - 1 = 3.5
  // and 8.5 - 1 = 7.5. Being 4 high, it also reaches the one at y = 1.
  const auto hits = Physics2D::BoxCastAll({0, 0}, {2, 4}, 0, Vector2::kRight);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[0].distance, 3.5f);
  EXPECT_FLOAT_EQ(hits[1].distance, 7.5f);
  // Crossing without a corner inside is still an overlap.
  EXPECT_EQ(Physics2D::BoxCastAll({9, 0}, {4, 0.2f}, 90, {}).size(), 1u);
}

TEST_F(PhysicsTest, ARayEntersTurnedAndFlattenedBoxes) {
  Spawn("{transform: {position: [0, 0, 8], scale: [1, 1, 0]}, components: {BoxCollider: }}");
  Spawn(
      "{transform: {position: [0, 0, 4], rotation: [0, 90, 0]}, "
      "components: {BoxCollider: {size: [2, 1, 1]}}}");
  // Turned by 90 degrees, the nearer box is 2 deep and 1 wide, so it is entered at 4 - 1 = 3. The
  // flat one is met at 8 although it has no depth. Both end at x = 0.5, so the ray at 0.6 passes
  // them.
  const auto hits = Physics::RaycastAll({{0.2f, 0, 0}, Vector3::kForward});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 3, 1e-4);
  EXPECT_FLOAT_EQ(hits[1].distance, 8);
  EXPECT_FALSE(Physics::Raycast({{0.6f, 0, 0}, Vector3::kForward}));
}

TEST_F(PhysicsTest, ShapesAreFoundWhereTheyAreNow) {
  const auto object = Spawn(
      "{transform: {position: [10, 0]}, components: {PolygonCollider2D: {paths: [[[0, 0], [1, 0], "
      "[1, 1], [0, 1]]]}, BoxCollider2D: {offset: [0, -5]}}}");
  auto& polygon = *object->GetComponent<PolygonCollider2D>();
  auto& box = *object->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(Physics2D::Raycast({10.5f, 0.5f}, {}));
  EXPECT_FALSE(Physics2D::Raycast({11.5f, 1.5f}, {}));

  polygon.paths[0][2] = {3, 3};  // changed in place, as a card's cells are
  EXPECT_TRUE(Physics2D::Raycast({11.5f, 1.5f}, {}));
  object->transform->SetPosition({20, 0, 0});
  EXPECT_FALSE(Physics2D::Raycast({10.5f, 0.5f}, {}));
  // The offset takes the polygon back by the 10 that its object was moved.
  polygon.offset = {-10, 0};
  EXPECT_TRUE(Physics2D::Raycast({10.5f, 0.5f}, {}));

  EXPECT_FALSE(Physics2D::Raycast({20, -6}, {}));
  // Around its centre {20, -5} the box now reaches down to y = -6.5 instead of -5.5, and its left
  // edge lies at x = 18.5, which the casts below rely on.
  box.size = {3, 3};
  EXPECT_TRUE(Physics2D::Raycast({20, -6}, {}));
  // A cast that ends just where a shape begins still meets it.
  EXPECT_FLOAT_EQ(Physics2D::Raycast({0, -5}, {1, 0}, 18.5f).distance, 18.5f);
  EXPECT_FALSE(Physics2D::Raycast({0, -5}, {1, 0}, 18.4f));
}

}  // namespace
}  // namespace tl
