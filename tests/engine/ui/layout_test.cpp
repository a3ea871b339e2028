/*
 * Spawns canvases from YAML, steps the engine and compares the screen rectangles that the layout
 * groups give their children. Those rectangles count from the lower left corner, so a column's
 * first child has the higher y. OnScreen finds its object by name and reads the rectangle left by
 * the last step.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using LayoutTest = EngineTest;

Rect OnScreen(std::string_view name) { return Canvas::ScreenRectOf(*The<RectTransform>(name)); }

/// Like a text, it grows taller as it gets narrower.
struct WrappingBlock : UIBehaviour, ILayoutElement {
  float PreferredWidth() override { return 1000; }
  // Depends on the width already set, so a group has to settle widths before it asks for heights.
  float PreferredHeight() override { return 10000 / GetRectTransform()->GetRect().width; }
};

TEST_F(LayoutTest, ARowAlignsOrSpreadsItsActiveChildren) {
  Spawn(CanvasWith(R"(
- name: row
  rect: {anchor: [0, 0], pivot: [0, 0], size: [500, 200]}
  components:
    HorizontalLayoutGroup: {padding: {left: 20, top: 20}, spacing: 10, childAlignment: [1, 0.5]}
  children:
    - {name: a, rect: {pivot: [0, 0]}}
    - {name: hidden, rect: {}, active: false}
    - {name: b, rect: {size: [50, 40]}})"));
  Step();
  // The row needs 100 + 10 + 50 = 160 and ends at 500, so it starts at 340; the hidden child adds
  // no spacing.
  EXPECT_EQ(OnScreen("a"), (Rect{340, 40, 100, 100}));
  EXPECT_EQ(OnScreen("b"), (Rect{450, 70, 50, 40}));
  The<LayoutGroup>("row")->childForceExpandWidth = true;
  Step();
  // Half of the spare 320 widens a's slot to 20..280, and a keeps to its right end.
  EXPECT_EQ(OnScreen("a").x, 180);
}

TEST_F(LayoutTest, AFittedColumnGrowsAroundItsWrappedContentInOneFrame) {
  Spawn(CanvasWith(R"(
- name: column
  rect: {anchor: [0, 0], pivot: [0, 0], size: [220, 5]}
  components:
    VerticalLayoutGroup:
      {padding: {left: 10, right: 10, bottom: 7}, spacing: 3, childControlWidth: true, childControlHeight: true}
    ContentSizeFitter: {verticalFit: PreferredSize}
  children: [{name: block, rect: {}}, {name: plain, rect: {size: [60, 30]}}])"));
  GameObject::Find("block")->AddComponent<WrappingBlock>();
  Step();
  // 50 for the block at width 200, 3 spacing, 30 and 7 padding.
  EXPECT_EQ(OnScreen("column"), (Rect{0, 0, 220, 90}));
  EXPECT_EQ(OnScreen("block"), (Rect{10, 40, 200, 50}));
  EXPECT_EQ(OnScreen("plain"), (Rect{10, 7, 60, 30}));
}

}  // namespace
}  // namespace tl
