#pragma once

#include <span>

#include "engine/core/unity_event.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// The base of things that are shown and hidden on request, each after an optional delay. A
/// request that is accepted cancels the step that is still pending.
class ShowHideBehaviour : public RuvoBehaviour {
 public:
  float showDelay = 0;  // seconds of game time
  float hideDelay = 0;
  bool allowRepeatShow = false;
  bool allowRepeatHide = false;

  void Show();
  void Hide();
  void Toggle() { shown ? Hide() : Show(); }
  void CancelPending();

  bool IsShown() const { return shown; }
  bool IsVisible() const { return visible; }

  static void Describe(Type<ShowHideBehaviour>& type);

 protected:
  virtual void OnShowBegin() {}
  virtual void OnHideBegin() {}
  virtual void DoShow() { visible = true; }
  virtual void DoHide() { visible = false; }
  virtual bool CanShow() const { return allowRepeatShow || (!visible && !shown); }
  virtual bool CanHide() const { return allowRepeatHide || shown; }
  virtual float ShowDelay() const { return showDelay; }
  virtual float HideDelay() const { return hideDelay; }

  bool shown = false;    // the last request was a show
  bool visible = false;  // the last completed step was a show
};

/// Raises an event at the moment it becomes visible.
class ShowHideEventBehaviour : public ShowHideBehaviour {
 public:
  UnityEvent onShown;

  void TestShow();

  static void Describe(Type<ShowHideEventBehaviour>& type);

 protected:
  void DoShow() override;
};

namespace CommonTools {

/// Destroyed elements are skipped.
void ShowHideAll(std::span<const Ref<ShowHideBehaviour>> behaviours, bool show);

}  // namespace CommonTools

}  // namespace tl
