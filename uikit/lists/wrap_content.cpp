/*
 * Keeps evenly spaced children gathered around the centre of a clip panel. A sort finds the panel,
 * collects the children and lays them out from the origin; UpdateContent then shifts those too far
 * from the centre, and runs again when the panel reports a move. Both routes report through
 * UpdateItem, which reads the data index off the item's position, so an item keeps its slot while
 * its index changes. A sort has to come first, since UpdateContent works with the panel, transform
 * and children that it stored.
 */
#include "uikit/lists/wrap_content.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/tools/object_extensions.h"
#include "uikit/lists/child_grid_layout.h"
#include "uikit/lists/clip_panel.h"

namespace tl {

REGISTER_TYPE(WrapContent, RuvoBehaviour);

void WrapContent::Describe(Type<WrapContent>& type) {
  type.Field("itemSpacing", &WrapContent::itemSpacing)
      .Field("cullOutside", &WrapContent::cullOutside)
      .Field("skipInactive", &WrapContent::skipInactive)
      .Field("horizontal", &WrapContent::horizontal)
      .Command("Sort Based on Warp View", &WrapContent::SortByPosition)
      .Command("Sort Alphabetically", &WrapContent::SortAlphabetically)
      .Command("UpdateContent", &WrapContent::UpdateContent)
      .Command("排序看看", &WrapContent::SortVisible)
      .Command("DebugLogVector3", &WrapContent::DebugLogCorners);
}

void WrapContent::Start() {
  RuvoBehaviour::Start();
  SortByPosition();
  UpdateContent();
  if (clipPanel) clipPanel->onClipMove.Add(this, &WrapContent::OnClipMove);
  // Until here UpdateContent reports each item it meets, wrapped or not; from now on only a wrap
  // makes it report.
  firstPass = false;
}

void WrapContent::OnClipMove(Ref<ClipPanel>) { UpdateContent(); }

void WrapContent::SortByPosition() {
  Collect(horizontal ? ChildGridLayout::SortHorizontal : ChildGridLayout::SortVertical);
}

void WrapContent::SortAlphabetically() { Collect(ChildGridLayout::SortByName); }

bool WrapContent::FindClipPanel() {
  cachedTransform = transform;
  clipPanel = ObjectExtensions::SafeCall<ClipPanel>(gameObject);
  return static_cast<bool>(clipPanel);
}

void WrapContent::Collect(const ChildComparison& order) {
  // On failure the children of the last successful sort stay as they were, and nothing is moved.
  if (!FindClipPanel() || !CheckSpacing()) return;
  children = ChildrenOf(*cachedTransform, skipInactive);
  SortChildren(children, order);
  ResetChildPositions();
}

bool WrapContent::CheckSpacing() const {
  if (itemSpacing > 0) return true;
  Debug::LogError("{}: itemSpacing is {}, and must be above 0", Path(), itemSpacing);
  return false;
}

void WrapContent::ResetChildPositions() {
  const Vector2 step = (horizontal ? Vector2::kRight : Vector2::kDown) * itemSpacing;
  for (int slot = 0; slot < std::ssize(children); ++slot) {
    const Ref<Transform> item = children[slot];
    // An empty slot still counts, so the items after it keep their places and a gap remains.
    if (!item) continue;
    item->SetLocalPosition(step * static_cast<float>(slot));
    UpdateItem(item, slot);
  }
}

void WrapContent::UpdateItem(const Ref<Transform>& item, int slotIndex) {
  // The spacing is tested again because the field is public and the next line divides by it.
  if (onItemUpdate.ListenerCount() == 0 || !CheckSpacing()) return;
  // Rounding absorbs float error: at spacing 100, a position of -199.99 gives index -2.
  const int dataIndex = Mathf::RoundToInt(AlongList(item->LocalPosition()) / itemSpacing);
  onItemUpdate.Raise(item->gameObject, slotIndex, dataIndex);
}

void WrapContent::UpdateContent() {
  // Cleared before the panel is tested, so that without a panel no stale items remain.
  visible.clear();
  if (!clipPanel) return;

  std::array<Vector3, 4>& corners = clipPanel->WorldCorners();
  for (Vector3& corner : corners) corner = cachedTransform->InverseTransformPoint(corner);
  const float centre = AlongList(Lerp(corners[0], corners[2], 0.5f));
  // The window is one spacing wider at both ends, so an item is active before it reaches the edge.
  // With corners at -200 and 200 and spacing 100, places strictly between -300 and 300 count as
  // inside.
  const float low = AlongList(corners[0]) - itemSpacing;
  const float high = AlongList(corners[2]) + itemSpacing;
  const float span = itemSpacing * static_cast<float>(children.size());
  const Vector3 lap = (horizontal ? Vector3::kRight : Vector3::kUp) * span;

  for (int slot = 0; slot < std::ssize(children); ++slot) {
    const Ref<Transform> item = children[slot];
    if (!item) continue;
    const float distance = AlongList(item->LocalPosition()) - centre;
    const bool wraps = std::abs(distance) > span / 2;
    // A shift by the whole span keeps the spacing even. With 5 children at spacing 100 the span is
    // 500; an item 300 below the centre is past the limit of 250, and lands 200 above it.
    if (wraps) item->SetLocalPosition(item->LocalPosition() - lap * Mathf::Sign(distance));
    // The handlers may destroy the item, which is why it is tested again before culling.
    if (wraps || firstPass) UpdateItem(item, slot);

    // The window is measured where the items are, in the list's own space, so that it stays
    // where the panel shows it however far the list has moved.
    if (!cullOutside || !item) continue;
    const float place = AlongList(item->LocalPosition());
    const bool inside = low < place && place < high;
    item->gameObject->SetActive(inside);
    if (inside && !horizontal) visible.push_back(item);
  }
}

void WrapContent::SortVisible() {
  // Items may have been destroyed since the last update, and the comparison takes references, so
  // empty entries go first.
  std::erase(visible, nullptr);
  SortChildren(visible, [](const Transform& a, const Transform& b) {
    // The swapped arguments reverse the order of SortVertical.
    return ChildGridLayout::SortVertical(b, a);
  });
}

Ref<Transform> WrapContent::GetMiddleVisible() {
  SortVisible();
  // Of an even number this takes the upper of the middle two: index 2 of 4.
  return visible.empty() ? nullptr : visible[visible.size() / 2];
}

void WrapContent::DebugLogCorners() const {
  if (!clipPanel) return Debug::Log("{}: no clip panel", Path());
  for (const Vector3 corner : clipPanel->WorldCorners()) {
    Debug::Log("{}: corner ({}, {}, {})", Path(), corner.x, corner.y, corner.z);
  }
}

}  // namespace tl
