/*
 * Lines up the active child rectangles of an object and reports the room they need.
 * `PlaceChildren` gives each child a cell, then sizes and aligns it there. `Extent` adds up the
 * same sizes from `SizeOf`, so a group nested in another, or fitted to its content, asks for the
 * room its children will take. Along `line_` sizes add up; across it the largest one counts.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/describe.h"

namespace tl {
namespace {

constexpr Vector2 kUpperLeft{0, 1};

/// Turns a fraction counted from the lower left into one counted from the upper left.
float FromUpperLeft(Axis axis, Vector2 fraction) {
  return axis == Axis::Horizontal ? fraction.x : 1 - fraction.y;
}

/// `inset` is from the parent's left or upper edge to the item's.
void Place(RectTransform& item, Axis axis, float inset) {
  // An item 100 wide with its pivot at 0.5 and an inset of 10 has its pivot at 60.
  const float toPivot =
      inset + Along(axis, item.GetRect().Size()) * FromUpperLeft(axis, item.Pivot());
  // Heights are negated because y grows upwards while insets count down from the upper edge.
  const Vector2 position =
      WithAlong(axis, item.AnchoredPosition(), axis == Axis::Horizontal ? toPivot : -toPivot);
  if (position != item.AnchoredPosition()) item.SetAnchoredPosition(position);
}

}  // namespace

REGISTER_TYPE(LayoutGroup, LayoutController);
REGISTER_TYPE(HorizontalLayoutGroup, LayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup, LayoutGroup);

void RectOffset::Describe(Type<RectOffset>& type) {
  type.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("childControlWidth", &LayoutGroup::childControlWidth)
      .Field("childControlHeight", &LayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

void LayoutGroup::PlaceChildren(Axis axis) {
  const std::vector<RectTransform*> items = Items();
  if (items.empty()) return;
  const bool expands = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = FromUpperLeft(axis, childAlignment);
  const float length = Along(axis, GetRectTransform()->GetRect().Size());

  float cellStart = axis == Axis::Horizontal ? padding.left : padding.top;
  float share = 0;
  if (axis == line_) {
    // Three children of 50 with a spacing of 10 need 170. In a length of 230 that leaves 60: a
    // share of 20 each, so cells of 70 start at 0, 80 and 160.
    const float spare = length - Extent(axis);
    if (expands && spare > 0) {
      share = spare / static_cast<float>(items.size());
    } else {
      // The spare room can be negative; centred children then stick out equally at both ends.
      cellStart += spare * alignment;
    }
  }

  for (RectTransform* item : items) {
    // `Place` measures from this corner. Anchors that coincide also make the size delta the item's
    // size, which `SizeOf` reads below.
    if (item->AnchorMin() != kUpperLeft) item->SetAnchorMin(kUpperLeft);
    if (item->AnchorMax() != kUpperLeft) item->SetAnchorMax(kUpperLeft);
    float size = SizeOf(*item, axis);
    const float cell = axis == line_ ? size + share : length - Margins(axis);
    if (Controls(axis)) {
      // Along the line an unexpanded cell equals the size, so the limit takes effect only across
      // it.
      size = expands ? cell : std::min(size, cell);
      Resize(*item, axis, size);
    }
    Place(*item, axis, cellStart + (cell - size) * alignment);
    if (axis == line_) cellStart += cell + spacing;
  }
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (Transform* child : transform->Children()) {
    auto* item = dynamic_cast<RectTransform*>(child);
    // Inactive children take no room and leave no gap.
    if (item && item->gameObject->ActiveSelf()) items.push_back(item);
  }
  return items;
}

bool LayoutGroup::Controls(Axis axis) const {
  return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
}

float LayoutGroup::SizeOf(const RectTransform& item, Axis axis) const {
  return Controls(axis) ? PreferredSize(item, axis) : Along(axis, item.SizeDelta());
}

float LayoutGroup::Margins(Axis axis) const {
  return Along(axis, {padding.left + padding.right, padding.top + padding.bottom});
}

float LayoutGroup::Extent(Axis axis) const {
  const std::vector<RectTransform*> items = Items();
  // Starting one spacing short leaves gaps only between items: three of 50 with a spacing of 10
  // give -10 + 3 * 60 = 170.
  float extent = axis == line_ && !items.empty() ? -spacing : 0;
  for (const RectTransform* item : items) {
    const float size = SizeOf(*item, axis);
    extent = axis == line_ ? extent + spacing + size : std::max(extent, size);
  }
  return extent + Margins(axis);
}

}  // namespace tl
