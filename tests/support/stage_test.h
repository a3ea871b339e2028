#pragma once

#include "engine/render/camera.h"
#include "tests/support/pixel_test.h"

namespace tl {

/// A `PixelTest` with a camera on a white world. The origin is the screen's centre, at pixel
/// (96, 54), and a unit is ten pixels. The sprites "white" and "halves" (red on the left, blue on
/// the right) are four units square.
class StageTest : public PixelTest {
 protected:
  static constexpr Color kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

  StageTest() : PixelTest(192, 108) {}
  void SetUp() override;

  /// `Shows`, at a point of the world.
  testing::AssertionResult ShowsAt(Vector2 world, Color expected, int tolerance = 3);

  Ref<Camera> camera;
};

}  // namespace tl
