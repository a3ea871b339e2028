/*
 * Works in passes: `GetChildList` gathers and orders the children, `ResetPosition` picks a cell
 * for each and hands it to `Move`, and `AlignToPivot` then shifts the block. `Start` makes the
 * first pass and `Update` the later ones; both end by disabling the component, so nothing runs per
 * frame until it is enabled again. `AddChild` and `RemoveChild` go straight to `ResetPosition`, so
 * they do not raise `onReposition`.
 */
#include "uikit/lists/child_grid_layout.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/services/collation.h"
#include "framework/tools/math_tools.h"
#include "framework/tools/object_extensions.h"
#include "framework/tween/spring_position.h"

namespace tl {
namespace {

constexpr float kSpringStrength = 15;
// The square of 0.01 units; a child nearer than that to its place is set there directly.
constexpr float kLeastSpringDistanceSquared = 0.0001f;

int Compare(float a, float b) { return (a > b) - (a < b); }

}  // namespace

REGISTER_TYPE(ChildGridLayout, MonoBehaviour);

void ChildGridLayout::Describe(Type<ChildGridLayout>& type) {
  type.Field("arrangement", &ChildGridLayout::arrangement)
      .Field("sorting", &ChildGridLayout::sorting)
      .Field("pivot", &ChildGridLayout::pivot)
      .Field("maxPerLine", &ChildGridLayout::maxPerLine)
      .Field("cellWidth", &ChildGridLayout::cellWidth)
      .Field("cellHeight", &ChildGridLayout::cellHeight)
      .Field("springMove", &ChildGridLayout::springMove)
      .Field("skipInactive", &ChildGridLayout::skipInactive)
      .Method("Reposition", &ChildGridLayout::Reposition)
      .Method("OnValidate", &ChildGridLayout::OnValidate);
}

void ChildGridLayout::RepositionNow(bool now) {
  if (!now) return;
  repositionPending = true;
  // `Update` runs only while enabled. The flag merely feeds `RepositionPending`, until
  // `ResetPosition` clears it.
  SetEnabled(true);
}

void ChildGridLayout::Reposition() {
  if (Application::IsPlaying() && !initialized && gameObject->ActiveInHierarchy()) Init();
  ResetPosition(GetChildList());
  onReposition.Raise();
}

void ChildGridLayout::OnValidate() {
  if (!Application::IsPlaying() && IsActiveAndEnabled()) Reposition();
}

ChildList ChildGridLayout::GetChildList() {
  ChildList children = ChildrenOf(*transform, skipInactive);
  if (sorting == GridSorting::None || arrangement == GridArrangement::CellSnap) return children;

  // Only a starting value, which the three built-in modes replace. `Sort` is reached when the mode
  // is `Custom` and no `customSort` is set.
  ChildComparison order = customSort;
  if (sorting == GridSorting::Alphabetic) order = SortByName;
  if (sorting == GridSorting::Horizontal) order = SortHorizontal;
  if (sorting == GridSorting::Vertical) order = SortVertical;
  if (order) {
    SortChildren(children, order);
  } else {
    Sort(children);
  }
  return children;
}

Ref<Transform> ChildGridLayout::GetChild(int index) {
  return ObjectExtensions::SafeGet(GetChildList(), index);
}

int ChildGridLayout::GetIndex(const Ref<Transform>& child) {
  const ChildList children = GetChildList();
  const auto found = std::find(children.begin(), children.end(), child);
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void ChildGridLayout::AddChild(const Ref<Transform>& child, bool) {
  if (!child) return;
  child->SetParent(transform);
  ResetPosition(GetChildList());
}

bool ChildGridLayout::RemoveChild(const Ref<Transform>& child) {
  ChildList children = GetChildList();
  if (std::erase(children, child) == 0) return false;
  ResetPosition(children);
  return true;
}

int ChildGridLayout::SortByName(const Transform& a, const Transform& b) {
  return CompareCultureAware(a.gameObject->name, b.gameObject->name);
}

int ChildGridLayout::SortHorizontal(const Transform& a, const Transform& b) {
  return Compare(a.LocalPosition().x, b.LocalPosition().x);
}

int ChildGridLayout::SortVertical(const Transform& a, const Transform& b) {
  // The operands are swapped because y grows upwards: y 0 against y -50 compares -50 with 0 and
  // gives -1, so the higher child comes first.
  return Compare(b.LocalPosition().y, a.LocalPosition().y);
}

void ChildGridLayout::Start() {
  if (!initialized) Init();
  // The first layout appears in place without springs; the setting returns for later passes.
  const bool springs = std::exchange(springMove, false);
  Reposition();
  springMove = springs;
  SetEnabled(false);
}

void ChildGridLayout::Update() {
  Reposition();
  SetEnabled(false);
}

void ChildGridLayout::ResetPosition(const ChildList& children) {
  repositionPending = false;
  int cell = 0, line = 0, lastCell = 0, lastLine = 0;
  for (const Ref<Transform>& child : children) {
    const Vector3 now = child->LocalPosition();
    const bool snaps = arrangement == GridArrangement::CellSnap;
    Move(*child, {snaps ? NearestCell(now.XY()) : CellOffset(cell, line), now.z});

    lastCell = std::max(lastCell, cell);
    // Taken before `line` can advance, so a full last line adds no empty one: six children at
    // three per line end with `lastCell` 2 and `lastLine` 1.
    lastLine = line;
    // With `maxPerLine` 0 this is never true, as `cell` is already 1 at the first test.
    if (++cell == maxPerLine) {
      cell = 0;
      ++line;
    }
  }
  if (pivot != 0) AlignToPivot(CellOffset(lastCell, lastLine));
}

Vector2 ChildGridLayout::CellOffset(int cell, int line) const {
  const bool inRows = arrangement == GridArrangement::Horizontal;
  return {cellWidth * static_cast<float>(inRows ? cell : line),
          -cellHeight * static_cast<float>(inRows ? line : cell)};
}

Vector2 ChildGridLayout::NearestCell(Vector2 position) const {
  const auto snap = [](float value, float step) {
    // A step of 0 would divide by zero, so that axis keeps its value. With a step of 100, 130
    // snaps to 100.
    return step > 0 ? std::nearbyint(value / step) * step : value;
  };
  return {snap(position.x, cellWidth), snap(position.y, cellHeight)};
}

void ChildGridLayout::Move(Transform& child, Vector3 position) const {
  const bool isFar =
      (position - child.LocalPosition()).SqrMagnitude() >= kLeastSpringDistanceSquared;
  if (springMove && isFar && Application::IsPlaying()) {
    SpringPosition::Begin(child.gameObject, position, kSpringStrength)->ignoreTimeScale = true;
  } else {
    child.SetLocalPosition(position);
  }
}

void ChildGridLayout::AlignToPivot(Vector2 farthestCell) const {
  // If the farthest cell is at (200, -50) and the fraction is 0.5 on both axes, the shift is
  // (-100, 25), which centres the block on the origin.
  const Vector2 fraction = MathTools::PivotOffset(pivot);
  const Vector2 shift{-Mathf::Lerp(0, farthestCell.x, fraction.x),
                      -Mathf::Lerp(farthestCell.y, 0, fraction.y)};
  for (Transform* child : transform->Children()) {
    // A spring that has come to rest moves nothing, so its child is shifted like any other.
    const Ref<SpringPosition> spring = child->GetComponent<SpringPosition>();
    if (spring && spring->Enabled()) {
      // The spring is still pulling the child to its target, so a shift of the position alone
      // would be undone.
      spring->target += shift;
    } else {
      child->SetLocalPosition(child->LocalPosition() + shift);
    }
  }
}

}  // namespace tl
