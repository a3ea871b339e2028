#include <functional>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

constexpr Color32 kCream{0xF4, 0xEB, 0xD9}, kSea{0x3E, 0x7C, 0x8C}, kMustard{0xE9, 0xB4, 0x4C},
    kPlum{0x7D, 0x61, 0x84};

bool Near(Color32 seen, Color32 wanted, int tolerance = 12) {
  return std::abs(seen.r - wanted.r) <= tolerance && std::abs(seen.g - wanted.g) <= tolerance &&
         std::abs(seen.b - wanted.b) <= tolerance;
}

/// Darker than the cream page by a good margin: a stroke of ink or of any colour.
bool Ink(Color32 seen) { return seen.r + seen.g + seen.b < 3 * 150; }

/// The sampler scene at half its design size, so that a design pixel is half a pixel and a world
/// unit 50.
class SamplerTest : public PixelTest {
 protected:
  static constexpr int kWidth = 960, kHeight = 540;

  SamplerTest() : PixelTest(kWidth, kHeight) {}

  void SetUp() override {
    PixelTest::SetUp();
    LoadScene("sampler");
    Step(2);
  }

  /// The screen box of an object's rectangle on a canvas or in the world.
  static PixelRect BoxOf(const std::string& name) {
    const Ref<GameObject> object = GameObject::Find(name);
    const Ref<RectTransform> rect = object->transform.As<RectTransform>();
    if (object->GetComponentInParent<Canvas>()) return Pixels(Canvas::ScreenRectOf(*rect));
    const std::array<Vector3, 4> corners = rect->WorldCorners();
    return WorldBox(corners[0].XY(), corners[2].XY());
  }

  /// The screen box of `size` world units about the object's position.
  static PixelRect BoxAbout(const std::string& name, Vector2 size) {
    const Vector2 middle = GameObject::Find(name)->transform->Position().XY();
    return WorldBox(middle - size / 2, middle + size / 2);
  }

  static PixelRect WorldBox(Vector2 lowerLeft, Vector2 upperRight) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 from = camera->WorldToScreenPoint(lowerLeft),
                  to = camera->WorldToScreenPoint(upperRight);
    return Pixels(Rect::FromEdges(from.x, from.y, to.x, to.y));
  }

  static PixelRect Pixels(Rect rect) {
    const int left = Mathf::RoundToInt(rect.x), bottom = Mathf::RoundToInt(rect.y);
    return {left, bottom, Mathf::RoundToInt(rect.XMax()) - left,
            Mathf::RoundToInt(rect.YMax()) - bottom};
  }

  static PixelRect Grown(PixelRect box, int margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
  }

  /// How many pixels of the box pass.
  static int Count(PixelRect box, const std::function<bool(Color32)>& passes) {
    const Bitmap seen = Graphics::ReadScreen(box);
    int count = 0;
    for (std::size_t i = 0; i < seen.bytes.size(); i += 4) {
      count += passes({seen.bytes[i], seen.bytes[i + 1], seen.bytes[i + 2], seen.bytes[i + 3]});
    }
    return count;
  }
};

TEST_F(SamplerTest, EachKindOfSpriteFillsItsPlaceInItsOwnShape) {
  // Where the scene puts them: the simple one at its own size, the others at the size given.
  const std::pair<const char*, Vector2> sprites[] = {
      {"Simple", Vector2{2.56f, 2.56f} * 0.7f}, {"Sliced", {2.4f, 1.5f}}, {"Tiled", {2.4f, 1.5f}}};
  for (const auto& [name, size] : sprites) {
    const PixelRect box = BoxAbout(name, size);
    EXPECT_GT(Count(box, Ink), box.width * box.height / 8) << name;
    EXPECT_EQ(Count(Grown(box, 10), Ink) - Count(Grown(box, 2), Ink), 0) << name << " spills";
  }

  // A sliced plate keeps the round of its corners; stretched, it would cut far deeper into them.
  const PixelRect plate = BoxAbout("Sliced", sprites[1].second);
  EXPECT_TRUE(Near(Pixel(plate.x + 1, plate.y + 1), kCream));
  EXPECT_TRUE(Near(Pixel(plate.x + 7, plate.y + 7), kSea));
  EXPECT_TRUE(Near(Pixel(plate.x + plate.width - 8, plate.y + plate.height - 8), kSea));

  // The waves repeat at the tile's own size: six lines in its height, where a stretched tile has
  // four.
  const PixelRect waves = BoxAbout("Tiled", sprites[2].second);
  int lines = 0;
  bool inLine = false;
  for (int y = waves.y; y < waves.y + waves.height; ++y) {
    const bool ink = Ink(Pixel(waves.x + waves.width / 2, y));
    lines += ink && !inLine;
    inLine = ink;
  }
  EXPECT_EQ(lines, 6);
}

TEST_F(SamplerTest, TheGullIsDrawnAndMovesAndNothingElseDoes) {
  const Vector2 feet = ScreenPointOf(GameObject::Find("Gull"));
  // From the top of the quay that he stands on.
  const PixelRect gull{static_cast<int>(feet.x) - 110, static_cast<int>(feet.y) - 4, 220, 176};
  const PixelRect above{gull.x, gull.y + 6, gull.width, gull.height - 6};
  EXPECT_GT(Count(above, [](Color32 seen) { return !Near(seen, kCream); }), 6000);

  const Bitmap before = Graphics::ReadScreen({0, 0, kWidth, kHeight});
  Wait(1.9);  // he has turned his head
  const Bitmap after = Graphics::ReadScreen({0, 0, kWidth, kHeight});
  int moved = 0, movedElsewhere = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t at = 4 * (static_cast<std::size_t>(y) * kWidth + x);
      const bool differs = std::abs(before.bytes[at] - after.bytes[at]) > 24 ||
                           std::abs(before.bytes[at + 2] - after.bytes[at + 2]) > 24;
      const bool inside =
          x >= gull.x && x < gull.x + gull.width && y >= gull.y && y < gull.y + gull.height;
      (inside ? moved : movedElsewhere) += differs;
    }
  }
  EXPECT_GT(moved, 500);
  EXPECT_EQ(movedElsewhere, 0);
}

TEST_F(SamplerTest, EachScriptIsSetInItsBox) {
  // In the world, then on the canvas.
  for (const char* name : {"Latin", "Cyrillic", "Chinese", "Heading", "Russian", "Wrapped"}) {
    const PixelRect box = BoxOf(name);
    EXPECT_GT(Count(box, Ink), 400) << name;
  }
  const PixelRect wrapped = BoxOf("Wrapped");
  const int lineHeight = wrapped.height / 2;
  EXPECT_GT(Count({wrapped.x, wrapped.y + lineHeight, wrapped.width, lineHeight}, Ink), 1000);
  EXPECT_GT(Count({wrapped.x, wrapped.y, wrapped.width / 3, lineHeight}, Ink), 300);

  // A missing glyph would draw the same box for both characters; 港 has far more strokes than 口.
  const PixelRect word = BoxOf("Chinese");
  const int harbour = Count({word.x, word.y, word.width / 2, word.height}, Ink);
  const int mouth = Count({word.x + word.width / 2, word.y, word.width / 2, word.height}, Ink);
  EXPECT_GT(harbour, mouth * 13 / 10);
}

TEST_F(SamplerTest, TheButtonLightsTheLampAndPutsItOut) {
  const Vector2 lamp = ScreenPointOf(GameObject::Find("Lamp"));
  const Color32 unlit = Pixel(lamp.x, lamp.y);
  EXPECT_FALSE(Near(unlit, kMustard));

  Tap(ScreenPointOf(GameObject::Find("Button")));  // down and up in one frame
  Wait(0.4);
  EXPECT_TRUE(Near(Pixel(lamp.x, lamp.y), kMustard, 3));

  Tap(ScreenPointOf(GameObject::Find("Button")));
  Wait(0.4);
  EXPECT_TRUE(Near(Pixel(lamp.x, lamp.y), unlit, 3));
}

TEST_F(SamplerTest, TheWindowShowsOnlyItsShareOfTheYearsAndScrollsUnderADrag) {
  // The rows are mustard, sea and plum in turn, 51 pixels apart, and go on below the window,
  // where nothing of them may show.
  const PixelRect window = BoxOf("Window");
  const auto aRow = [](Color32 seen) {
    return Near(seen, kMustard) || Near(seen, kSea) || Near(seen, kPlum);
  };
  const PixelRect below{window.x, window.y - 16, window.width, 14};
  const Vector2 topRow{window.x + window.width - 30.0f, window.y + window.height - 32.0f};
  EXPECT_TRUE(Near(Pixel(topRow.x, topRow.y), kMustard));
  EXPECT_GT(Count(window, aRow), window.width * window.height / 2);
  EXPECT_EQ(Count(below, aRow), 0);

  // Up by two rows, held still at the end so that it does not fly on.
  const Vector2 middle{window.x + window.width / 2.0f, window.y + window.height / 2.0f};
  Press(middle);
  for (int step = 1; step <= 10; ++step) MoveTo(middle + Vector2{0, 10.0f * step});
  for (int still = 0; still < 10; ++still) MoveTo(middle + Vector2{0, 100});
  Release();
  Wait(0.5);
  EXPECT_TRUE(Near(Pixel(topRow.x, topRow.y), kPlum));
  EXPECT_EQ(Count(below, aRow), 0);
}

}  // namespace
}  // namespace tl
