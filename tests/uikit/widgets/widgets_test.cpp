/*
 * Checks small widgets by the state they leave on their own object, and the two on-screen readouts
 * by the pixels they draw. Most need a frame or more before their effect can be read, so a step or
 * wait comes between spawning and checking. The layout test sets the screen size first, because
 * the expected sizes depend on it.
 */
#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/text/tmp_text.h"
#include "engine/ui/image.h"
#include "framework/camera/camera_service.h"
#include "tests/support/pixel_test.h"
#include "uikit/widgets/fps_counter.h"
#include "uikit/widgets/gui_text_overlay.h"
#include "uikit/widgets/sprite_frame_animation.h"

namespace tl {
namespace {

using WidgetTest = EngineTest;

TEST_F(WidgetTest, AFlipBookStopsOrLoopsAtEitherEnd) {
  // Each picture has its own width, so the width of the rect tells which frame is showing.
  for (const std::string width : {"10", "20", "30"}) {
    WriteResource("frame" + width + ".svg", "<svg width='" + width + "' height='10'></svg>");
  }
  const auto book = Spawn(
                        "{rect: {}, components: {Image: {}, SpriteFrameAnimation: {frames: "
                        "[frame10, frame20, frame30], framesPerSecond: 100}}}")
                        ->GetComponent<SpriteFrameAnimation>();
  const auto widthAfter = [&](int frames) {
    Step(frames);
    return book->GetComponent<RectTransform>()->SizeDelta().x;
  };
  book->Restart();
  // Three frames at 100 a second last 0.03 seconds, less than the five steps, so the book has
  // stopped on its last picture.
  EXPECT_EQ(widthAfter(5), 30);
  EXPECT_FALSE(book->IsPlaying());
  book->loop = true;
  book->Resume();
  EXPECT_EQ(widthAfter(1), 10);
  book->PlayReverse();
  // From the first picture, backwards wraps to the last.
  EXPECT_EQ(widthAfter(1), 30);
}

TEST_F(WidgetTest, FittersAndFollowersTakeAfterTheScreenAndTheCamera) {
  Screen::SetSize(2688, 1080);
  Instantiate(Prefab::Load("framework/app"));
  const auto board = Spawn(R"(
components: {SpriteRenderer: {}, TiledSpriteSizer: {tiledRenderer: ., leftObject: Left, rightObject: Right}}
children: [{name: Left}, {name: Right}, {name: Dog, components: {FollowTarget: {target: Right, followY: false}}}]
)");
  // Gives the follower time to catch up with Right. With followY off it takes the x of 12 and
  // keeps its own height.
  Wait(1.5);
  EXPECT_EQ(board->GetComponent<SpriteRenderer>()->size, (Vector2{12, 9}));
  EXPECT_LT(Distance(GameObject::Find("Dog")->transform->Position(), {12, 0, 1}), 0.01f);

  const auto sheet = Spawn(
      "{rect: {}, components: {CameraAlign: {}, ScreenScaleFitter: {}, RectSizeFitter: "
      "{sizeMargin: [12, 20]}}}");
  Step();
  // The middle of the 12 by 9 board above.
  EXPECT_EQ(sheet->transform->Position(), Vector3(6, 4.5f, 0));
  EXPECT_NEAR(sheet->transform->LocalScale().x, 1.1487f, 1e-4f);
  // The margin is added to the screen: 2688 + 12 and 1080 + 20.
  EXPECT_EQ(sheet->GetComponent<RectTransform>()->SizeDelta(), (Vector2{2700, 1100}));
}

TEST_F(WidgetTest, OneShotWidgetsChangeTheirObject) {
  const auto grey =
      Spawn("components: {SpriteRenderer: {color: [0, 1, 0, 0.5]}, SpriteGreyscale: {}}");
  // The label takes its text from the object's name. The first character is several bytes in UTF-8
  // and must stay whole inside one pair of tags.
  const auto name =
      Spawn("{name: 港a, rect: {}, components: {TextMeshPro: {}, NameSpellLabel: {}}}");
  const auto advice =
      Spawn("{rect: {}, components: {Text: {}, SystemLanguageActivator: {text: .}}}");
  Step();
  // Full green weighs 0.59 in the grey, and the alpha of 0.5 becomes 1.
  EXPECT_EQ(grey->GetComponent<SpriteRenderer>()->color, (Color{0.59f, 0.59f, 0.59f, 1}));
  EXPECT_EQ(name->GetComponent<TMP_Text>()->text, "<b>港</b><b>a</b>");
  EXPECT_FALSE(advice->ActiveSelf());
}

using WidgetPixelTest = PixelTest;

TEST_F(WidgetPixelTest, TheFrameRateAndTheLatestMessagesAreDrawnOnTop) {
  Spawn("components: {Camera: {backgroundColor: [1, 1, 1, 1]}}");
  const auto counter =
      Spawn("components: {FpsCounter: {updateInterval: 0.1}}")->GetComponent<FpsCounter>();
  const auto overlay = Spawn("components: {GuiTextOverlay: {fontSize: 16, widthPercent: 50}}");
  // The log keeps the latest 16, so 4 to 19 remain of the 20, and a line break inside a message
  // becomes a space.
  for (int i = 0; i < 20; ++i) GuiTextOverlay::Log("message\n" + std::to_string(i));
  EXPECT_EQ(GuiTextOverlay::Messages().front(), "message 4");
  // Ten steps of a sixtieth are 0.17 seconds, longer than the counter's interval of 0.1, so it has
  // a figure to show.
  Step(10);
  EXPECT_NEAR(counter->Fps(), 60, 1);
  // Messages are waiting, but the overlay draws nothing until it is activated.
  EXPECT_TRUE(Shows(500, 300, Color::kWhite));

  overlay->SetActive(true);
  Step();
  EXPECT_LT(Pixel(500, 300).r, 200);
  // At 50 percent the overlay shades x = 500 and ends before 560.
  EXPECT_TRUE(Shows(560, 300, Color::kWhite));
  int red = 0;
  // Counts along a row, since the strokes of a digit need not fall on one chosen pixel.
  for (int x = 19; x < 80; ++x) red += Pixel(x, 513).g < 128;
  EXPECT_GT(red, 3);
}

}  // namespace
}  // namespace tl
