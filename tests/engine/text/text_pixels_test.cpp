/*
 * Draws text in the world, on a canvas and through the immediate-mode GUI, then reads single
 * pixels back to see its edges, colours, masking and place. Most tests spawn a scene, call Step to
 * draw it, and step again after each change before they look. The distance field is checked
 * directly, without a screen. The last test fills a large screen with thousands of glyphs and
 * searches each one's cell for ink.
 */
#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/render/graphics.h"
#include "engine/text/distance_field.h"
#include "engine/text/gui.h"
#include "engine/text/text_mesh_pro.h"
#include "engine/ui/curve_effect.h"
#include "engine/ui/text.h"
#include "tests/support/canvases.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

struct GuiProbe : Behaviour {
  void OnGUI() override {
    GUI::Box({0, 0, 100, 40}, "");
    GUIStyle style;
    style.fontSize = 40;
    style.textColor = Color::kRed;
    GUILayout::BeginArea({100, 0, 100, 200});
    // The blank label takes up a row of its own, which pushes the square into the second.
    GUILayout::Label(" ", style);
    GUILayout::Label("■", style);
    GUILayout::EndArea();
  }
};
REGISTER_TYPE(GuiProbe, Behaviour);

/// A white screen with 100 pixels to the unit, and the origin at (100, 100).
class TextPixelsTest : public PixelTest {
 protected:
  TextPixelsTest() : PixelTest(200, 200) {}

  void SetUp() override {
    PixelTest::SetUp();
    Spawn(R"(
transform: {position: [0, 0, -10]}
components: {Camera: {orthographic: true, orthographicSize: 1, backgroundColor: "#FFFFFF"}})");
  }

  Ref<TextMeshPro> WorldSquare() {
    return Spawn(R"(
rect: {size: [2, 2]}
components:
  TextMeshPro: {text: ■, font: fonts/japanese, fontSize: 20, alignment: Center, color: "#000000"})")
        ->GetComponent<TextMeshPro>();
  }
};

TEST_F(TextPixelsTest, AnEdgeStaysOnePixelWideAtAnyScale) {
  const Ref<TextMeshPro> square = WorldSquare();
  for (const float scale : {1.0f, 3.3f, 9.0f}) {
    square->transform->SetLocalScale(Vector3::kOne * scale);
    Step();
    int black = 0, grey = 0;
    for (int x = 0; x < 200; ++x) {
      // Row 100 crosses the middle of the square. Nearly black pixels count as ink and nearly
      // white ones as paper; what lies between is the soft edge, at most a pixel on either side.
      const int level = Pixel(x, 100).r;
      black += level < 5;
      grey += level >= 5 && level <= 250;
    }
    // The square is about 16 pixels wide at scale 1, so about 53 at 3.3 and 144 at 9.
    EXPECT_NEAR(black, 16 * scale, 2);
    EXPECT_LE(grey, 2);
  }
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
  std::vector<OutlineSegment> cross;
  // The bars cross between 10 and 20, so parts of each one's outline run through the other's ink.
  for (const Rect bar : {Rect{0, 10, 30, 10}, Rect{10, 0, 10, 30}}) {
    const Vector2 corners[] = {bar.Min(), {bar.x, bar.YMax()}, bar.Max(), {bar.XMax(), bar.y}};
    for (int i = 0; i < 4; ++i) cross.push_back({corners[i], corners[(i + 1) % 4]});
  }
  const DistanceField field = DistanceField::Of(cross, 1);
  const auto at = [&](int x, int y) {
    // Values lie row by row from the lowest, and `left` and `bottom` may be negative because the
    // field reaches beyond the outline.
    return field.values.at((y - field.bottom) * field.width + x - field.left);
  };
  // This pixel touches the upright bar's left edge, but inside the level bar, where the edge must
  // leave no trace. The next two lie on either side of a true edge, so their values add up to
  // full.
  EXPECT_EQ(at(10, 15), 255);
  EXPECT_NEAR(at(0, 15) + at(-1, 15), 255, 1);
}

TEST_F(TextPixelsTest, WorldTextFadesAndCanHideFromBehind) {
  const Ref<TextMeshPro> square = WorldSquare();
  square->color.a = 0.5f;
  // Half a turn shows the text from behind: half-transparent black on white gives mid grey until
  // hiding is switched on.
  square->transform->SetLocalEulerAngles({0, 180, 0});
  Step();
  EXPECT_TRUE(Shows(100, 100, {0.5f, 0.5f, 0.5f}));
  square->hideFromBehind = true;
  Step();
  EXPECT_TRUE(Shows(100, 100, Color::kWhite));
}

TEST_F(TextPixelsTest, CanvasTextIsColouredByTagsMaskedAndBent) {
  Spawn(R"(
rect: {}
components: {Canvas: {}}
children:
- rect: {size: [110, 200]}
  components: {Image: {}, Mask: {}}
  children:
    - name: squares
      rect: {size: [200, 100]}
      components:
        TextMeshProUGUI: {text: "■<color=#FF0000>■</color>■", font: fonts/japanese, fontSize: 50,
                          alignment: Center, color: "#000000"}
        CurveEffect: {})");
  Step();
  // Three squares of 50 centred on 100 span 25 to 175, and the mask spans 45 to 155. So 55 shows
  // the first square, 40 lies on it but outside the mask, and 100 is the red one.
  EXPECT_TRUE(Shows(55, 100, Color::kBlack));
  EXPECT_TRUE(Shows(40, 100, Color::kWhite));
  EXPECT_TRUE(Shows(100, 100, Color::kRed));

  // The curve lifts the middle of the text by its strength, so the red square moves from height
  // 100 to 150.
  The<CurveEffect>("squares")->strength = 50;
  Step();
  EXPECT_TRUE(Shows(100, 100, Color::kWhite));
  EXPECT_TRUE(Shows(100, 150, Color::kRed));
}

TEST_F(TextPixelsTest, ImmediateModeDrawsFromTheTopDown) {
  Spawn("components: {GuiProbe: {}}");
  Step();
  // The GUI counts down from the top and Shows counts up from the bottom, so the box's rows 0 to
  // 40 are heights 160 to 200.
  EXPECT_TRUE(Shows(50, 180, {0.35f, 0.35f, 0.35f}));
  EXPECT_TRUE(Shows(115, 175, Color::kWhite));
  EXPECT_TRUE(Shows(115, 122, Color::kRed));
}

/// Black text on a white screen of 1920 by 1080, a design pixel to a pixel.
class ManyGlyphsTest : public PixelTest {
 protected:
  ManyGlyphsTest() : PixelTest(1920, 1080) {}
};

TEST_F(ManyGlyphsTest, ATextOfMoreGlyphsThanAnAtlasPageHoldsIsDrawnWhole) {
  constexpr int kGlyphs = 7000, kSize = 12;
  std::u32string ideographs;
  for (char32_t c = U'\u4E00'; c < U'\u4E00' + kGlyphs; ++c) ideographs += c;
  Spawn(CanvasWith(R"(
- rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
  components: {Image: {}}
- name: many
  rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
  components: {Text: {fontSize: 12, color: "#000000", spare: [0, 0]}}
- name: after
  rect: {position: [800, -400], size: [200, 200]}
  components: {Text: {fontSize: 100, alignment: MiddleCenter, color: "#000000"}}
- rect: {position: [-800, -400], size: [200, 200]}
  components: {Text: {text: ■, fontSize: 100, alignment: MiddleCenter, color: "#000000"}})"));
  // This step draws the lone square before the long text has any characters. The next one builds
  // the long text and, behind it, the square of "after", so the order of the steps matters.
  Step();
  const Ref<Text> many = The<Text>("many");
  many->text = ToUtf8(ideographs);
  The<Text>("after")->text = "■";
  Step();

  const Bitmap screen = Graphics::ReadScreen({0, 0, 1920, 1080});
  const auto inked = [&](Vector2 pen) {
    // The cell reaches from 3 pixels below the pen to 12 above. The lowest line may dip under the
    // screen, where the index would be negative, hence the limit at 0.
    for (int y = std::max(0, static_cast<int>(pen.y) - 3); y < pen.y + kSize; ++y) {
      for (int x = static_cast<int>(pen.x); x < pen.x + kSize; ++x) {
        if (screen.bytes.at(4 * (y * 1920 + x)) < 128) return true;
      }
    }
    return false;
  };
  int placed = 0, blank = 0;
  for (const PlacedCharacter& c : many->Layout().characters) {
    placed += c.face != nullptr;
    // On this screen the canvas's units are pixels, so the transformed pen can be used as a screen
    // position.
    blank += c.face && !inked(many->transform->TransformPoint(c.pen).XY());
  }
  // Lines of 1920 / 12 = 160 characters make 44 lines of 12 pixels, which fit the height. Without
  // this count, characters left out of the layout would go unnoticed by the check for blanks.
  EXPECT_EQ(placed, kGlyphs);
  EXPECT_EQ(blank, 0);
  EXPECT_TRUE(Shows(160, 140, Color::kBlack));   // built before, on the page then in use
  EXPECT_TRUE(Shows(1760, 140, Color::kBlack));  // after, on the last page of the long text
}

}  // namespace
}  // namespace tl
