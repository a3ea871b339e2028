/*
 * Drags, taps and calls a snapping list, and checks which item comes to rest at the picker's edge.
 * The list glides after a release or a request, so tests ask for the settled item, which first
 * lets a second pass. Items change in colour with their distance from the centre, and the last
 * test checks that falloff on a list of its own.
 */
#include "uikit/lists/scroll_snap_center.h"

#include "engine/ui/text.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"
#include "uikit/lists/selection_helper.h"

namespace tl {
namespace {

class ScrollSnapCenterTest : public EngineTest {
 protected:
  static constexpr Vector2 kEdge = kMiddle + Vector2{400, 0};

  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("lists");
    snap = The<ScrollSnapCenter>("Drum");
  }

  /// The item that comes to rest on the picker's edge.
  std::string Settled() {
    Wait(1);
    for (Transform* item : snap->transform->Children()) {
      if (Distance(item->Position().XY(), kEdge) < 0.01f) return item->gameObject->name;
    }
    return "none";
  }

  Ref<ScrollSnapCenter> snap;
};

TEST_F(ScrollSnapCenterTest, EachReleaseGlidesToTheNearestItem) {
  Drag(kEdge, kEdge + Vector2{0, 230});
  EXPECT_EQ(Settled(), "Key");
  EXPECT_EQ(The<Text>("Key")->color, Color::kBlack);
  EXPECT_EQ(The<Text>("Ticket")->color, Color::kBlack.WithAlpha(0.8f));
  EXPECT_EQ(The<Text>("Ticket")->fontSize, 60);
  EXPECT_EQ(The<Transform>("Shell")->LocalEulerAngles().x, 45);

  Drag(kEdge, kEdge - Vector2{0, 80});
  EXPECT_EQ(Settled(), "Kite");
}

TEST_F(ScrollSnapCenterTest, CentresByNameAndByClickButNotOutsideTheList) {
  snap->CenterOn("Map");
  EXPECT_EQ(Settled(), "Map");
  // Index 5, index -1 and the list's own transform name no item, so Map must stay where it is.
  snap->CenterOn(5);
  snap->CenterOn(-1);
  snap->CenterOn(snap->transform);
  EXPECT_EQ(Settled(), "Map");
  snap->CenterOn("Umbrella");
  EXPECT_EQ(Settled(), "Ticket");

  int clicks = 0;
  snap->WireButtons([&] { ++clicks; });
  // Called for its wait alone: Kite's place on the screen is read next and must no longer be
  // moving.
  Settled();
  Tap(ScreenPointOf(GameObject::Find("Kite")));
  EXPECT_EQ(Settled(), "Kite");
  // One tap does three things: it centres the item, runs the callback once and selects the object.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(SelectionHelper::GetSelected(), GameObject::Find("Kite"));
}

TEST_F(ScrollSnapCenterTest, ItemsFarOffFadePastNothing) {
  std::string items;
  // Thirteen items are enough to go beyond the distance at which the text has faded out.
  for (int i = 0; i < 13; ++i)
    items += "{name: Far" + std::to_string(i) + ", rect: {}, components: {Text: {}}},";
  const Ref<ScrollSnapCenter> drum = Spawn(R"(
rect: {}
components: {ScrollRect: {content: Drum}}
children:
  - name: Drum
    rect: {}
    components: {VerticalLayoutGroup: {}, ScrollSnapCenter: {}}
    children: [)" + items + "]")
                                         ->transform->GetChild(0)
                                         ->GetComponent<ScrollSnapCenter>();
  drum->CenterOn(0);
  // Applied directly, so the colours can be read without a frame in between.
  drum->ApplyFalloff();
  EXPECT_FLOAT_EQ(The<Text>("Far10")->color.a, 0);
  // Alpha falls by 0.1 an item and is not held at zero: 1 - 10 * 0.1 = 0, and 1 - 12 * 0.1 = -0.2.
  EXPECT_FLOAT_EQ(The<Text>("Far12")->color.a, -0.2f);
}

}  // namespace
}  // namespace tl
