/*
 * Spawns canvases and asks the raycaster what lies under a point, which tests size, sorting,
 * clipping and transparency together. NameAt reduces a hit to an object's name, so each
 * expectation is a plain string. The scaler is checked through the canvas's own size, and mesh
 * rebuilds through an effect that counts them.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/input/base_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using CanvasTest = EngineTest;

std::string NameAt(Vector2 point) {
  // Where nothing is hit the name is empty, which the tests use to mean a miss.
  const Ref<GameObject> top = BaseRaycaster::TopHit(point).gameObject;
  return top ? top->name : "";
}

TEST_F(CanvasTest, TheScalerFollowsTheScreen) {
  const Ref<GameObject> canvas = Spawn(CanvasWith(""));
  // The design size is 1920 by 1080. A screen of 960 by 1080 is 0.5 of its width and 1 of its
  // height: Expand takes the smaller scale and gets 1920 by 2160, Shrink takes the larger and gets
  // 960 by 1080. The last case follows the width, 0.5, so 270 pixels become 540 units.
  const struct {
    ScreenMatchMode mode;
    int width, height;
    Vector2 size;
  } cases[] = {{ScreenMatchMode::Expand, 960, 1080, {1920, 2160}},
               {ScreenMatchMode::Expand, 1920, 540, {3840, 1080}},
               {ScreenMatchMode::Shrink, 960, 1080, {960, 1080}},
               {ScreenMatchMode::MatchWidthOrHeight, 960, 270, {1920, 540}}};
  for (const auto& c : cases) {
    canvas->GetComponent<CanvasScaler>()->screenMatchMode = c.mode;
    Screen::SetSize(c.width, c.height);
    Step();
    const Ref<RectTransform> rect = canvas->GetComponent<RectTransform>();
    EXPECT_EQ(rect->GetRect().Size(), c.size);
    // Whatever its size in units, the canvas covers the screen exactly.
    EXPECT_EQ(Canvas::ScreenRectOf(*rect), (Rect{0, 0, 1.0f * c.width, 1.0f * c.height}));
  }
}

TEST_F(CanvasTest, ACameraCanvasFillsTheViewAndLiesUnderOverlays) {
  const auto camera = Spawn("{transform: {position: [3, 4, -10]}, components: {Camera: {}}}");
  Spawn(CanvasWith("- {name: overlay, rect: {}, components: {Image: {}}}"));
  // The sorting order of 5 is there to show that it does not lift a camera's canvas above an
  // overlay. The inset of 10 puts (11, 1069) just inside the image and (9, 1069) just outside.
  const auto canvas = Spawn(CanvasWith("- {name: seen, rect: {inset: 10}, components: {Image: {}}}",
                                       "{renderMode: ScreenSpaceCamera, sortingOrder: 5}"));
  canvas->GetComponent<Canvas>()->worldCamera = camera->GetComponent<Camera>();
  for (const bool orthographic : {true, false}) {
    camera->GetComponent<Camera>()->orthographic = orthographic;
    Step();
    EXPECT_EQ(NameAt(kMiddle), "overlay");
    EXPECT_EQ(NameAt({11, 1069}), "seen");
    EXPECT_EQ(NameAt({9, 1069}), "");
  }
}

TEST_F(CanvasTest, APointerHitsWhatIsDrawnOnTop) {
  // Both objects lie on the middle of the screen and the second is drawn later, so it wins unless
  // something takes it out. A scale of zero in z alone leaves its area whole, while zero in all
  // axes leaves none. In the last case the child is back at the middle but its mask stands 200 to
  // the right, so it is clipped there.
  const struct {
    const char* first;   // more components for the first of two objects
    const char* second;  // the second object's keys
    const char* hit;
  } cases[] = {
      {"", "rect: {}, components: {Image: {}}", "second"},
      {"", "rect: {scale: [1, 1, 0]}, components: {Image: {}}", "second"},
      {"", "rect: {scale: 0}, components: {Image: {}}", "first"},
      {"", "rect: {}, active: false, components: {Image: {}}", "first"},
      {"", "rect: {}, components: {Image: {raycastTarget: false}}", "first"},
      {"", "rect: {}, components: {Image: {}, CanvasGroup: {blocksRaycasts: false}}", "first"},
      {"", "rect: {}, components: {Image: {}, Canvas: {enabled: false}}", "first"},
      {"Canvas: {}, GraphicRaycaster: {}", "rect: {}, components: {Image: {}}", "second"},
      {"Canvas: {overrideSorting: true, sortingOrder: 1}", "rect: {}, components: {Image: {}}",
       "first"},
      {"",
       "rect: {position: [200, 0]}, components: {Mask: {}}, children: "
       "[{name: clipped, rect: {position: [-200, 0]}, components: {Image: {}}}]",
       "first"},
  };
  for (const auto& c : cases) {
    const auto canvas =
        Spawn(CanvasWith(std::string("- {name: first, rect: {}, components: ") + "{Image: {}, " +
                         c.first + "}}\n- {name: second, " + c.second + "}"));
    EXPECT_EQ(NameAt(kMiddle), c.hit) << c.first << " " << c.second;
    // Destroyed at once, or this canvas would still be there to be hit in the next case.
    DestroyImmediate(canvas);
  }
}

TEST_F(CanvasTest, ClearPixelsLetAPointerThrough) {
  Spawn(CanvasWith(
      "- {name: a, rect: {}, components: {Image: {alphaHitTestMinimumThreshold: 0.5}}}"));
  const auto texture = MakeAsset<Texture>(2, 1);
  // The left pixel is clear and the right one opaque, so with a threshold of 0.5 only the right
  // half takes the pointer.
  texture->SetPixels(std::vector<Color32>{{0, 0, 0, 0}, {0, 0, 0, 255}});
  The<Image>("a")->sprite = Sprite::Create(texture, {0, 0, 2, 1}, {});
  EXPECT_EQ(NameAt(kMiddle + Vector2{30, 0}), "a");
  EXPECT_EQ(NameAt(kMiddle - Vector2{30, 0}), "");
  The<Image>("a")->preserveAspect = true;
  // Keeping its shape of 2 by 1, the sprite no longer fills the rect's height, and 40 above the
  // middle is outside it.
  EXPECT_EQ(NameAt(kMiddle + Vector2{30, 40}), "");
}

// Counts how often the image's mesh is built and leaves the mesh as it is.
struct RebuildCounter : BaseMeshEffect {
  int rebuilds = 0;
  void ModifyMesh(VertexHelper&) override { ++rebuilds; }
};

TEST_F(CanvasTest, AMeshIsRebuiltOnlyWhenItsShapeChanges) {
  Spawn(CanvasWith("- {name: a, rect: {}, components: {Image: {type: Filled}}}"));
  const Ref<Image> image = The<Image>("a");
  const auto counter = image->gameObject->AddComponent<RebuildCounter>();
  // GetMesh comes first because it brings the mesh up to date; the exchange then returns the count
  // and sets it back to zero for the next check.
  const auto rebuilds = [&] { return image->GetMesh(), std::exchange(counter->rebuilds, 0); };
  EXPECT_EQ(rebuilds(), 1);
  // Neither a colour nor a position alters the shape, so the mesh built before is kept.
  image->color.a = 0.5f;
  image->GetRectTransform()->SetAnchoredPosition({5, 5});
  EXPECT_EQ(rebuilds(), 0);
  image->fillAmount = 0.5f;
  EXPECT_EQ(rebuilds(), 1);
  image->GetRectTransform()->SetSize({5, 5});
  EXPECT_EQ(rebuilds(), 1);
}

}  // namespace
}  // namespace tl
