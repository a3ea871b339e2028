#pragma once

#include "engine/ui/layout.h"

namespace tl {

/// Margins inside a rectangle.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;

  static void Describe(Type<RectOffset>& type);
};

/// Sets its active children in a line, anchored to its upper-left corner.
class LayoutGroup : public LayoutController, public ILayoutElement {
 public:
  RectOffset padding;
  float spacing = 0;
  Vector2 childAlignment{0, 1};  // where the children lie in the room that is left, like a pivot

  /// Children get their preferred size, and across the line no more than there is room for.
  bool childControlWidth = false;
  bool childControlHeight = false;
  /// The room that is left is shared out among the children's cells.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  float PreferredWidth() override { return Extent(Axis::Horizontal); }
  float PreferredHeight() override { return Extent(Axis::Vertical); }

  static void Describe(Type<LayoutGroup>& type);

 protected:
  explicit LayoutGroup(Axis line) : line_(line) {}
  void PlaceChildren(Axis axis) override;

 private:
  std::vector<RectTransform*> Items() const;
  bool Controls(Axis axis) const;
  float SizeOf(const RectTransform& item, Axis axis) const;
  float Margins(Axis axis) const;
  float Extent(Axis axis) const;

  Axis line_;
};

/// Left to right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

/// Top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace tl
