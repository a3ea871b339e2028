#pragma once

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/scene/mono_behaviour.h"
#include "uikit/lists/child_order.h"

namespace tl {

/// Row by row, column by column, or each child to the cell that it is nearest to.
NAMED_ENUM(GridArrangement, Horizontal, Vertical, CellSnap);
NAMED_ENUM(GridSorting, None, Alphabetic, Horizontal, Vertical, Custom);

/// Sets its children in a grid of equal cells, which grows right and down. It works once each time
/// it is enabled, and then switches itself off.
class ChildGridLayout : public MonoBehaviour {
 public:
  using RepositionHandler = Listener<>;

  GridArrangement arrangement = GridArrangement::Horizontal;
  GridSorting sorting = GridSorting::None;
  int pivot = 0;       // the block's point on the origin: 0..8 in reading order
  int maxPerLine = 0;  // 0: one line
  float cellWidth = 1;
  float cellHeight = 1;
  bool springMove = false;
  bool skipInactive = false;
  Event<> onReposition;
  ChildComparison customSort;

  /// True asks for a pass in the next frame.
  void RepositionNow(bool now);
  bool RepositionPending() const { return repositionPending; }

  virtual void Reposition();
  /// What an editor calls when a field has changed.
  void OnValidate();

  /// In layout order, as are the indices below.
  ChildList GetChildList();
  /// None for an index outside the list.
  Ref<Transform> GetChild(int index);
  /// -1 for one that is not listed.
  int GetIndex(const Ref<Transform>& child);

  void AddChild(const Ref<Transform>& child, bool /*unused*/ = false);
  /// Lays the others out without it. It stays a child.
  bool RemoveChild(const Ref<Transform>& child);

  static int SortByName(const Transform& a, const Transform& b);
  /// Leftmost first.
  static int SortHorizontal(const Transform& a, const Transform& b);
  /// Highest first.
  static int SortVertical(const Transform& a, const Transform& b);

  static void Describe(Type<ChildGridLayout>& type);

 protected:
  void Start() override;
  void Update() override;

  virtual void Init() { initialized = true; }
  /// The custom sorting, when there is no `customSort`.
  virtual void Sort(ChildList& /*children*/) {}
  virtual void ResetPosition(const ChildList& children);

 private:
  /// Right and down from the origin.
  Vector2 CellOffset(int cell, int line) const;
  Vector2 NearestCell(Vector2 position) const;
  void Move(Transform& child, Vector3 position) const;
  void AlignToPivot(Vector2 farthestCell) const;

  bool repositionPending = false;
  bool initialized = false;
};

}  // namespace tl
