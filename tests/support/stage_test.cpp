/*
 * Sets up the white stage by writing two SVG sprites and spawning the main camera. The base SetUp
 * goes first, since Spawn needs a run.
 */
#include "tests/support/stage_test.h"

namespace tl {

void StageTest::SetUp() {
  PixelTest::SetUp();
  WriteResource("white.svg", R"(<svg width="400" height="400">
      <rect width="400" height="400" fill="#FFFFFF"/></svg>)");
  WriteResource("halves.svg", R"(<svg width="400" height="400" data-wrap="repeat">
      <rect width="200" height="400" fill="#FF0000"/>
      <rect x="200" width="200" height="400" fill="#0000FF"/></svg>)");
  // The orthographic size is half the view's height: 10.8 units over 108 pixels make ten pixels to
  // a unit.
  camera = Spawn(R"(
tag: MainCamera
transform: {position: [0, 0, -10]}
components:
  Camera: {orthographicSize: 5.4, backgroundColor: "#FFFFFF"})")
               ->GetComponent<Camera>();
}

testing::AssertionResult StageTest::ShowsAt(Vector2 world, Color expected, int tolerance) {
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return Shows(Mathf::RoundToInt(screen.x), Mathf::RoundToInt(screen.y), expected, tolerance);
}

}  // namespace tl
