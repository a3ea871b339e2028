#include "framework/camera/mask_wipe_effect.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "tests/support/stage_test.h"

namespace tl {
namespace {

struct MaskWipe : StageTest {
  void SetUp() override {
    StageTest::SetUp();
    Spawn("base: effects/app");
    camera->transform->SetPosition({9.6f, 5.4f, -10});
    camera->backgroundColor = kBlue;
  }

  Ref<MaskWipeEffect> StartedWipe() {
    const auto wipe = GameObject::Create("Wipe")->AddComponent<MaskWipeEffect>();
    Step();
    return wipe;
  }
};

TEST_F(MaskWipe, RubsOutTheSheetAndItsMaskFromTheLowerLeft) {
  Spawn(R"({transform: {position: [0, 0], scale: 10}, components: {SpriteRenderer:
      {sprite: white, color: "#FF0000", maskInteraction: VisibleOutsideMask}}})");
  const auto wipe = StartedWipe();
  EXPECT_TRUE(ShowsAt({0.6f, 0.6f}, Color::kWhite));
  // Begun in the middle of a frame, the wipe shows the whole sheet to its end.
  wipe->Invoke("Begin", 0);
  Step();
  EXPECT_TRUE(ShowsAt({0.6f, 0.6f}, Color::kWhite));
  Step();
  EXPECT_TRUE(ShowsAt({0.6f, 0.6f}, Color::kRed));
  EXPECT_TRUE(ShowsAt({0.6f, 8}, Color::kWhite));
  EXPECT_TRUE(ShowsAt({5, 0.6f}, Color::kWhite));
}

/// The sweep's way is the same without a picture, and much quicker to follow.
using MaskWipeSweep = EngineTest;

TEST_F(MaskWipeSweep, ZigZagsOneStampAFrame) {
  // A brush of one pixel, at the very place of the stamp.
  WriteResource(
      "art/effects/wipe_brush.svg",
      R"(<svg width="256" height="256"><rect x="64" y="191" width="1" height="1"/></svg>)");
  Spawn("base: effects/app");
  const auto wipe = GameObject::Create("Wipe")->AddComponent<MaskWipeEffect>();
  Step();
  const auto erased = [&](int x, int y) { return wipe->MaskTexture()->GetPixel(x, y).a == 0; };

  wipe->Begin();
  EXPECT_FALSE(erased(0, 0));  // the first stamp waits for the next frame
  Step(11);
  for (int stamp = 0; stamp <= 10; ++stamp) {
    EXPECT_TRUE(erased(std::min(stamp * 16, 64), stamp * 100)) << stamp;
  }
  Step(2);  // the turn, and a stamp above the sheet
  EXPECT_FALSE(erased(80, 1000));
  Step();
  EXPECT_TRUE(erased(80, 1000));
  Step(11);  // down to row 100, the turn, and row 0
  EXPECT_TRUE(erased(128, 100));
  EXPECT_TRUE(erased(128, 0));
}

}  // namespace
}  // namespace tl
