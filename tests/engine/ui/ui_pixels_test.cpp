/*
 * Renders small canvases to a 200 by 200 picture and compares single pixels. Show spawns a canvas
 * from YAML and steps one frame, after which At reads points relative to the middle. A test that
 * changes a component later has to step again before it reads. The colours are chosen so that a
 * wrong order, mask or tint gives a different pixel from the right one.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "tests/support/canvases.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

constexpr Color kBlue{0, 0, 1}, kGreen{0, 1, 0};

/// One pixel to a canvas unit, on black. Points count from the middle of the screen.
class UiPixelsTest : public PixelTest {
 protected:
  UiPixelsTest() : PixelTest(200, 200) {}

  void Show(const std::string& children, const std::string& canvas = "{}") {
    // With the scaler on, canvas units would no longer have to match pixels, and the coordinates
    // in the tests rely on that match.
    Spawn(CanvasWith(children, canvas))->GetComponent<CanvasScaler>()->SetEnabled(false);
    Step();
  }

  testing::AssertionResult At(int x, int y, Color color) { return Shows(100 + x, 100 + y, color); }
};

TEST_F(UiPixelsTest, MasksNestAndLeaveNothingBehind) {
  Show(R"(
- name: outer
  rect: {size: [100, 100]}
  components: {Image: {color: "#0000FF"}, Mask: {}}
  children:
    - name: inner
      rect: {position: [50, 0], size: [60, 40]}
      components: {Image: {color: "#00000000"}, Mask: {showMaskGraphic: false}}
      children:
        - {name: red, rect: {size: [400, 400]}, components: {Image: {color: "#FF0000"}}}
        - {name: free, rect: {position: [40, 80], size: [9, 9]}, components: {Image: {maskable: false}}}
- name: later
  rect: {position: [-80, 0], size: [20, 20]}
  components: {Mask: {}}
  children: [{name: green, rect: {size: [400, 400]}, components: {Image: {color: "#00FF00"}}}])");
  // The outer mask covers x -50..50 and the inner one x 20..80, y -20..20, so red may show only
  // where they overlap, at x 20..50. The point at 35, 30 is above the inner mask, and 65, 0 is
  // inside the inner but outside the outer. The inner mask clips although its image is transparent
  // and not shown.
  EXPECT_TRUE(At(35, 0, Color::kRed));
  EXPECT_TRUE(At(35, 30, kBlue));
  EXPECT_TRUE(At(65, 0, Color::kBlack));
  // An image that is not maskable escapes both masks: it lies at 50 + 40, 80.
  EXPECT_TRUE(At(90, 80, Color::kWhite));
  EXPECT_TRUE(At(-80, 0, kGreen));
}

TEST_F(UiPixelsTest, GroupsFadeACanvasThatSortsItselfAndAFlatScaleStillDraws) {
  Show(R"(
- name: group
  rect: {scale: [1, 1, 0]}
  components: {CanvasGroup: {alpha: 0.5}}
  children:
    - name: lifted
      rect: {}
      components: {Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {color: "#FF0000"}}
- {name: later, rect: {}, components: {Image: {color: "#0000FF"}}})");
  // Half red over blue. Pure red would mean that the group's alpha stops at the nested canvas, and
  // pure blue that the sorting order is ignored. The group's z scale of 0 must not make it vanish.
  EXPECT_TRUE(At(0, 0, {0.5f, 0, 0.5f}));
  The<CanvasGroup>("group")->alpha = 0;
  Step();
  EXPECT_TRUE(At(0, 0, kBlue));
}

TEST_F(UiPixelsTest, ACameraDrawsItsCanvasOverTheWholeView) {
  Show(R"(
- name: corner
  rect: {anchor: [1, 1], size: [40, 40]}
  components: {Image: {color: "#FFFF00"}, Button: {colors: {normalColor: "#00FFFF"}}})",
       "{renderMode: ScreenSpaceCamera}");
  const auto camera = Spawn("{transform: {position: [3, 4, -10]}, components: {Camera: {}}}");
  The<Image>("corner")->gameObject->GetComponentInParent<Canvas>()->worldCamera =
      camera->GetComponent<Camera>();
  Step();
  // The image is centred on the upper right corner, so its visible quarter begins at 80 on both
  // axes. Yellow times the button's cyan leaves green. The camera stands off the origin to show
  // that the canvas goes along with it.
  EXPECT_TRUE(At(81, 81, kGreen));
  EXPECT_TRUE(At(78, 78, Color::kBlack));
}

TEST_F(UiPixelsTest, AFillShowsItsShare) {
  Show("- {name: a, rect: {}, components: {Image: {type: Filled}}}");
  const Ref<Image> image = The<Image>("a");
  // Eight points round the middle, clockwise from just after twelve o'clock.
  constexpr int kPoints[][2] = {{15, 45},   {45, 15},   {45, -15}, {15, -45},
                                {-15, -45}, {-45, -15}, {-45, 15}, {-15, 45}};
  // Each point lies in its own eighth of the circle, so a radial amount of 0.375 lights three.
  // From the left and anticlockwise, 0.625 lights five, from index 5 back to index 1. The
  // horizontal 0.2 covers x 30..50, which holds the two points at x 45.
  const std::pair<Fill, std::string> cases[] = {
      {{FillMethod::Radial360, FillOrigin::Top, true, 0.375f}, "###....."},
      {{FillMethod::Radial360, FillOrigin::Left, false, 0.625f}, ".#####.."},
      {{FillMethod::Radial360, FillOrigin::Top, true, 0}, "........"},
      {{FillMethod::Horizontal, FillOrigin::Right, true, 0.2f}, ".##....."},
      {{FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f}, "..####.."},
  };
  for (const auto& [fill, expected] : cases) {
    image->fillMethod = fill.method;
    image->fillOrigin = fill.origin;
    image->fillClockwise = fill.clockwise;
    image->fillAmount = fill.amount;
    Step();
    std::string shown;
    for (const auto& [x, y] : kPoints) shown += At(x, y, Color::kWhite) ? '#' : '.';
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(UiPixelsTest, APictureIsStretchedSlicedTiledOrKeptInShape) {
  const std::string halves = R"(><rect width="40" height="20" fill="#00F"/>
      <rect width="10" height="20" fill="#F00"/></svg>)";
  WriteResource("plain.svg", R"(<svg width="40" height="20")" + halves);
  WriteResource("framed.svg", R"(<svg width="40" height="20" data-border="14 0 0 0")" + halves);
  // One letter stands for 10 pixels of the 160. The picture is 40 wide with 10 red: stretched
  // fourfold it has 40 red, sliced it keeps its 10 inside the fixed left border, and tiled it
  // repeats after 40. Kept in shape it is 80 wide and leaves 40 empty at both ends.
  const std::pair<std::string, std::string> cases[] = {
      {"sprite: plain", "rrrrbbbbbbbbbbbb"},
      {"sprite: framed, type: Sliced", "rbbbbbbbbbbbbbbb"},
      {"sprite: plain, type: Tiled", "rbbbrbbbrbbbrbbb"},
      {"sprite: plain, preserveAspect: true", "....rrbbbbbb...."},
  };
  for (const auto& [settings, expected] : cases) {
    Show("- {name: a, rect: {size: [160, 40]}, components: {Image: {" + settings + "}}}");
    std::string shown;
    for (int x = -75; x < 80; x += 10) {
      const Color32 pixel = Pixel(100 + x, 110);
      shown += pixel.r > 128 ? 'r' : pixel.b > 128 ? 'b' : '.';
    }
    EXPECT_EQ(shown, expected) << settings;
    // The object goes at once, so that the next case neither draws over it nor finds it by the
    // same name.
    DestroyImmediate(GameObject::Find("a"));
  }
}

}  // namespace
}  // namespace tl
