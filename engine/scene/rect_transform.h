#pragma once

#include <array>

#include "engine/core/rect.h"
#include "engine/scene/transform.h"

namespace tl {

/// A transform with a rectangle, hung from anchors in its parent's rectangle. Anchors and the pivot
/// are fractions, (0, 0) being the lower-left corner. The rectangle is always up to date.
class RectTransform : public Transform {
 public:
  Vector2 AnchorMin() const { return layout_.anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Set(layout_.anchorMin, anchor); }
  Vector2 AnchorMax() const { return layout_.anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Set(layout_.anchorMax, anchor); }
  Vector2 Pivot() const { return layout_.pivot; }
  void SetPivot(Vector2 pivot) { Set(layout_.pivot, pivot); }

  /// The pivot's offset from the anchors.
  Vector2 AnchoredPosition() const { return layout_.anchoredPosition; }
  void SetAnchoredPosition(Vector2 position) { Set(layout_.anchoredPosition, position); }

  /// How much larger the rectangle is than the span of its anchors.
  Vector2 SizeDelta() const { return layout_.sizeDelta; }
  void SetSizeDelta(Vector2 size) { Set(layout_.sizeDelta, size); }

  /// From the lower anchor to the lower-left corner, and from the upper one to the upper-right.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  Vector2 OffsetMax() const { return OffsetMin() + layout_.sizeDelta; }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

  /// Gives the rectangle this size, whatever its anchors span.
  void SetSize(Vector2 size) { SetSizeDelta(size - (rect_.Size() - layout_.sizeDelta)); }

  /// In local space, where the pivot is the origin.
  const Rect& GetRect() const { return rect_; }
  /// Lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> WorldCorners() const;

  void SetLocalPosition(Vector3 position) override;
  void CopyPlacement(const Transform& original) override;

 private:
  struct Layout {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
  };

  void OnParentChanged() override { Refresh(); }
  void Set(Vector2& member, Vector2 value);
  void SetOffsets(Vector2 lower, Vector2 upper);
  Rect AnchorSpan() const;
  void Refresh();

  Layout layout_;
  Rect rect_{-50, -50, 100, 100};
};

}  // namespace tl
