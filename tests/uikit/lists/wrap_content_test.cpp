/*
 * Checks a list that reuses its items by moving them round to the other end, along with the panel
 * that scrolls and clips it. Moving the panel makes the list wrap items and report each one's new
 * data index through a callback. The tests collect those reports by item name and compare them
 * with what is visible.
 */
#include "uikit/lists/wrap_content.h"

#include <map>

#include "engine/core/type_info.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"
#include "uikit/lists/clip_panel.h"

namespace tl {
namespace {

using WrapContentTest = EngineTest;
using DataIndices = std::map<std::string, int>;

TEST_F(WrapContentTest, ADragBringsItemsRoundAndReportsTheMiddleOne) {
  LoadScene("lists");
  DataIndices wrapped;
  std::string middle;
  The<WrapContent>("List")->onItemUpdate.Add(
      [&](Ref<GameObject> item, int, int dataIndex) { wrapped[item->name] = dataIndex; });
  The<ClipPanel>("List")->onCenterItem.Add(
      [&](Ref<Transform> item) { middle = item->gameObject->name; });
  // Items outside the window are switched off and so are not found.
  EXPECT_TRUE(GameObject::Find("Item6"));  // already round, above the first
  EXPECT_FALSE(GameObject::Find("Item3"));

  const Vector2 window = ScreenPointOf(GameObject::Find("Window"));
  Press(window);
  MoveTo(window + Vector2{0, 10});
  // The sideways 40 must have no effect, since Item2 has to end exactly on the window's centre.
  MoveTo(window + Vector2{40, 210});
  Release();
  // Indices go negative down the column, so Item4 and Item5 have come round to the fourth and
  // fifth places below the first.
  EXPECT_EQ(wrapped, (DataIndices{{"Item4", -4}, {"Item5", -5}}));
  EXPECT_EQ(middle, "Item2");
  EXPECT_LT(Distance(ScreenPointOf(GameObject::Find("Item2")), window), 0.01);
  EXPECT_TRUE(GameObject::Find("Item3"));
  EXPECT_FALSE(GameObject::Find("Item6"));
}

TEST_F(WrapContentTest, ARowSortsByNameAndRefusesASpacingOfZero) {
  const Ref<GameObject> row = Spawn(R"(
components: {ClipPanel: {}, WrapContent: {horizontal: true, itemSpacing: 0}}
children: [{name: b}, {name: C}, {name: a}])");
  const Ref<WrapContent> list = row->GetComponent<WrapContent>();
  DataIndices told;
  list->onItemUpdate.Add([&](Ref<GameObject> item, int, int index) { told[item->name] = index; });
  Step();
  EXPECT_NE(TakeErrors().find("itemSpacing"), std::string::npos);
  // With no spacing there are no places to give, so no item is reported.
  EXPECT_EQ(told, DataIndices{});

  list->itemSpacing = 2;
  CallByName(*list, "Sort Alphabetically");
  // Case is ignored: by character code, C would come before a.
  EXPECT_EQ(told, (DataIndices{{"a", 0}, {"b", 1}, {"C", 2}}));
  const Ref<ClipPanel> panel = row->GetComponent<ClipPanel>();
  // Three items at spacing 2 span 6. The panel's centre is now at 4, so a at 0 is more than half a
  // span away and moves to 6, which is index 6 / 2 = 3.
  panel->MoveTo({-4, 0, 0});
  EXPECT_EQ(told["a"], 3);
  EXPECT_FALSE(list->GetMiddleVisible());

  int centred = 0;
  panel->onCenterItem.Add([&](Ref<Transform>) { ++centred; });
  panel->CenterOnMiddleItem();  // the panel names no list
  EXPECT_EQ(centred, 0);
}

}  // namespace
}  // namespace tl
