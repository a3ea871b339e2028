#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class WrapContent;

/// The window through which a wrapping list is seen. The panel moves with the list, and its offset
/// moves the other way, so that the window stays where it is.
class ClipPanel : public RuvoBehaviour {
 public:
  using ClipMoveHandler = Listener<Ref<ClipPanel>>;
  using CenterItemHandler = Listener<Ref<Transform>>;

  Vector2 clipCenter;
  Vector2 clipSize{2, 2};
  Event<Ref<ClipPanel>> onClipMove;
  Event<Ref<Transform>> onCenterItem;
  Ref<WrapContent> wrapContent;

  Vector2 ClipOffset() const { return clipOffset; }
  /// A change of a thousandth or less is ignored.
  void SetClipOffset(Vector2 offset);

  /// Lower-left, upper-left, upper-right, lower-right. All panels share the array: it holds until
  /// the next call, and the caller may write on it.
  std::array<Vector3, 4>& WorldCorners() const;

  Vector3 LocalPosition() const { return transform->LocalPosition(); }
  void MoveTo(Vector3 localPosition);

  /// Tells `onCenterItem` the middle visible item of `wrapContent`, if there is one.
  void CenterOnMiddleItem();

  static void Describe(Type<ClipPanel>& type);

 private:
  static inline Static<std::array<Vector3, 4>> corners_;

  Vector2 clipOffset;
};

}  // namespace tl
