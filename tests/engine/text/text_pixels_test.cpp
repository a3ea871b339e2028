#include "engine/core/describe.h"
#include "engine/text/distance_field.h"
#include "engine/text/gui.h"
#include "engine/text/text_mesh_pro.h"
#include "engine/ui/curve_effect.h"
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
      const int level = Pixel(x, 100).r;
      black += level < 5;
      grey += level >= 5 && level <= 250;
    }
    EXPECT_NEAR(black, 16 * scale, 2);
    EXPECT_LE(grey, 2);
  }
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
  std::vector<OutlineSegment> cross;
  for (const Rect bar : {Rect{0, 10, 30, 10}, Rect{10, 0, 10, 30}}) {
    const Vector2 corners[] = {bar.Min(), {bar.x, bar.YMax()}, bar.Max(), {bar.XMax(), bar.y}};
    for (int i = 0; i < 4; ++i) cross.push_back({corners[i], corners[(i + 1) % 4]});
  }
  const DistanceField field = DistanceField::Of(cross, 1);
  const auto at = [&](int x, int y) {
    return field.values.at((y - field.bottom) * field.width + x - field.left);
  };
  EXPECT_EQ(at(10, 15), 255);
  EXPECT_NEAR(at(0, 15) + at(-1, 15), 255, 1);
}

TEST_F(TextPixelsTest, WorldTextFadesAndCanHideFromBehind) {
  const Ref<TextMeshPro> square = WorldSquare();
  square->color.a = 0.5f;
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
  EXPECT_TRUE(Shows(55, 100, Color::kBlack));
  EXPECT_TRUE(Shows(40, 100, Color::kWhite));
  EXPECT_TRUE(Shows(100, 100, Color::kRed));

  The<CurveEffect>("squares")->strength = 50;
  Step();
  EXPECT_TRUE(Shows(100, 100, Color::kWhite));
  EXPECT_TRUE(Shows(100, 150, Color::kRed));
}

TEST_F(TextPixelsTest, ImmediateModeDrawsFromTheTopDown) {
  Spawn("components: {GuiProbe: {}}");
  Step();
  EXPECT_TRUE(Shows(50, 180, {0.35f, 0.35f, 0.35f}));
  EXPECT_TRUE(Shows(115, 175, Color::kWhite));
  EXPECT_TRUE(Shows(115, 122, Color::kRed));
}

}  // namespace
}  // namespace tl
