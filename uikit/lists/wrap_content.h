#pragma once

#include "engine/core/event.h"
#include "framework/behaviour/ruvo_behaviour.h"
#include "uikit/lists/child_order.h"

namespace tl {

class ClipPanel;

/// An endless list made of its few children: an item that falls behind the window of the object's
/// `ClipPanel` comes round to the other end. Children are collected at the start and by a sort.
class WrapContent : public RuvoBehaviour {
 public:
  /// The item, its slot among the children, and the index of the data that it now stands for. A
  /// vertical list runs downward, so its indices are 0, -1, -2 ...
  using ItemUpdateHandler = Listener<Ref<GameObject>, int, int>;

  float itemSpacing = 1;  // above 0
  bool cullOutside = true;
  bool skipInactive = false;
  bool horizontal = false;
  Event<Ref<GameObject>, int, int> onItemUpdate;

  /// Both collect the children and lay them out anew.
  virtual void SortByPosition();
  virtual void SortAlphabetically();

  /// Wraps the items around the window, and hides those outside it.
  virtual void UpdateContent();

  bool FindClipPanel();
  /// Lowest first.
  void SortVisible();
  /// None in a horizontal list, or without culling.
  Ref<Transform> GetMiddleVisible();
  void DebugLogCorners() const;

  static void Describe(Type<WrapContent>& type);

 protected:
  void Start() override;
  virtual void OnClipMove(Ref<ClipPanel> panel);
  virtual void ResetChildPositions();
  virtual void UpdateItem(const Ref<Transform>& item, int slotIndex);

 private:
  void Collect(const ChildComparison& order);
  bool CheckSpacing() const;
  float AlongList(Vector3 point) const { return horizontal ? point.x : point.y; }

  Ref<Transform> cachedTransform;
  Ref<ClipPanel> clipPanel;
  bool firstPass = true;
  ChildList children;
  ChildList visible;
};

}  // namespace tl
