#pragma once

#include <functional>

#include "engine/core/listener.h"
#include "engine/scene/mono_behaviour.h"
#include "engine/scene/rect_transform.h"

namespace tl {

class LayoutGroup;
class ScrollRect;

/// Turns a scroll view whose content is a layout group into a picker. The child nearest to the
/// group's padded edge is the current one; when the finger lifts, the content glides until that
/// child is on the edge. The others fade and tilt away like the faces of a drum.
class ScrollSnapCenter : public MonoBehaviour {
 public:
  using NameMatcher = std::function<bool(const Transform& child, const std::string& name)>;

  float snapSpeed = 20;  // the share of the way that is left, covered in a second
  int itemFontSize = 40;
  UnityAction onCenterBegin;
  UnityAction onRefresh;  // `ApplyFalloff`, from `Awake` on

  /// -1 for none.
  int CurrentIndex() const { return currentIndex; }

  /// An index or a transform that is not among the children is ignored.
  void CenterOn(int index);
  void CenterOn(const Ref<Transform>& child);
  /// The first child of that name, or that the matcher accepts; failing that, the first of all.
  void CenterOn(const std::string& name, const NameMatcher& matcher = {});

  /// Makes each child's button centre on that child and then call `extra`, and centres the first.
  void WireButtons(const UnityAction& extra = {});

  void Refresh() { onRefresh(); }
  void ApplyFalloff();

  static void Describe(Type<ScrollSnapCenter>& type);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnScrollChanged(Vector2 value);
  void BeginMove();
  void Glide();
  void ListenAgain();

  Ref<RectTransform> Content() const;
  /// The content's anchored position that puts this child on the edge.
  Vector2 RestingPlaceFor(int index) const;

  Ref<LayoutGroup> layoutGroup;
  Ref<ScrollRect> scrollRect;
  Vector2 targetPosition;
  int currentIndex = -1;
  bool moving = false;
  bool watching = false;  // scrolled since the last centring
};

}  // namespace tl
