/*
 * Draws one skeleton, a dial with a hand and a tip, through a camera in the world and on a canvas,
 * and compares single pixels. The fixture writes the sprites and the skeleton and sets up the
 * camera. Both tests pass their player to the same check, so the two ways of drawing have to agree
 * on pose, skin and sprite; the canvas test then adds fading and scaling.
 */
#include <fmt/core.h>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

constexpr Color kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A screen of 200 by 200 pixels, on which a design pixel is a pixel in the world and on a canvas.
class SkeletonDrawingTest : public PixelTest {
 protected:
  SkeletonDrawingTest() : PixelTest(200, 200) {}

  void SetUp() override {
    PixelTest::SetUp();
    for (const char* color : {"red", "blue", "white"}) {
      WriteResource(fmt::format("art/{}.svg", color),
                    fmt::format(R"(<svg width="20" height="20" viewBox="0 0 20 20">)"
                                R"(<rect width="20" height="20" fill="{}"/></svg>)",
                                color));
    }
    // The hand covers 0 to 80 to the right of the pivot and the tip 50 to 70. The slot tip has no
    // sprite of its own, so what it shows comes from the skin. The white sprite takes on the
    // slot's green.
    WriteResource("skeletons/dial.yaml", R"(
bones:
  hand: {}
  tip: {parent: hand, at: [60, 0]}
slots:
  hand: {bone: hand, sprite: white, color: "#00FF00", at: [40, 0], size: [80, 10]}
  tip: {bone: tip, sprite: ~}
skins:
  Day: {tip: {sprite: red, at: [60, 0]}}
  Night: {tip: {sprite: blue, at: [60, 0]}}
animations:
  rise: {bones: {hand: {turn: {0: 0, 0.1: 90}}}}
)");
    // The size is half the height of the view, so 2 units fill 200 pixels and a unit is 100
    // pixels.
    Spawn(R"(
transform: {position: [0, 0, -10]}
components: {Camera: {orthographic: true, orthographicSize: 1, backgroundColor: "#000000"}})");
  }

  Ref<GameObject> SpawnOnCanvas(const std::string& child) {
    return Spawn("{rect: {}, components: {Canvas: {}}, children: [" + child + "]}");
  }

  // The pivot is at pixel (100, 100), so the points lie 30 and 60 from it, first to the right and,
  // after the quarter turn, above.
  void ExpectADial(const Ref<SkeletonPlayer>& dial) {
    Step();
    EXPECT_TRUE(Shows(130, 100, kGreen));
    // Red belongs to Day, the first skin, which is shown before any is chosen.
    EXPECT_TRUE(Shows(160, 100, Color::kRed));

    dial->GetAnimationState().SetAnimation(0, "rise", false);
    dial->GetSkeleton()->SetSkin("Night");
    // Twice the animation's length, so the hand has surely come to rest upright.
    Wait(0.2);
    EXPECT_TRUE(Shows(130, 100, Color::kBlack));
    EXPECT_TRUE(Shows(100, 130, kGreen));
    EXPECT_TRUE(Shows(100, 160, kBlue));

    // A sprite set by hand wins over the one that the current skin gives.
    dial->GetSkeleton()->SetSlotSprite("tip", Resources::Load<Sprite>("art/white"));
    Step();
    EXPECT_TRUE(Shows(100, 160, Color::kWhite));
    EXPECT_THROW(dial->GetSkeleton()->SetSkin("Dusk"), std::invalid_argument);
  }
};

TEST_F(SkeletonDrawingTest, InTheWorld) {
  const auto dial = Spawn("components: {SkeletonAnimation: {skeletonDataAsset: skeletons/dial}}");
  ExpectADial(dial->GetComponent<SkeletonAnimation>());
}

TEST_F(SkeletonDrawingTest, OnACanvasWhereItCanFadeAndCover) {
  const auto dial = SpawnOnCanvas(R"({name: Dial, rect: {inset: 0},
      components: {SkeletonGraphic: {skeletonDataAsset: skeletons/dial}}})")
                        ->GetComponentInChildren<SkeletonGraphic>();
  ExpectADial(dial);

  dial->color.a = 0.5f;
  // Covering the canvas of 200 by 200 takes the larger of 200/400 and 200/800, so the dial is
  // drawn at half size.
  dial->coverSize = {400, 800};
  Step();
  // The hand now reaches 40 pixels up instead of 80, and half-transparent green over black gives
  // 0.5.
  EXPECT_TRUE(Shows(100, 115, {0, 0.5f, 0, 1}));
  // The tip has moved in to 30 pixels from the pivot, which leaves its old place empty.
  EXPECT_TRUE(Shows(100, 160, Color::kBlack));
}

}  // namespace
}  // namespace tl
