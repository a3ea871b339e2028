#pragma once

#include "framework/behaviour/dual_event_behaviour.h"
#include "framework/windows/callback_transition.h"

namespace tl {

class PlayTween;
class SpineUIControl;

/// Covers the screen with a skeleton, raises its first event so that the page can change unseen,
/// uncovers the screen and destroys itself.
class SkeletonTransition : public DualEventBehaviour {
 public:
  std::string inState;
  std::string outState;
  Ref<SpineUIControl> skeleton;

  void Begin() { Apply({}); }

  static void Describe(Type<SkeletonTransition>& type);

 protected:
  void Start() override;
  void OnApply(const Argument& value) override;

 private:
  void OnCovered();
  void PlayOut();
  void OnUncovered() { Destroy(gameObject); }
};

/// Needed: the story ends in a window whose closing returns to the main page.
/// The window after the story. Closing it raises its first event and destroys it.
class ClosingWindow : public DualEventBehaviour {
 public:
  void Close();

  static void Describe(Type<ClosingWindow>& type);
};

/// A transition that is one play of a group of tweens.
class PlayTweenTransition : public CallbackTransition {
 public:
  Ref<PlayTween> playTween;
  bool forward = true;

  static void Describe(Type<PlayTweenTransition>& type);

 protected:
  void OnPlay() override;
  void OnStop() override;

 private:
  void OnTweenFinished() { Complete(); }

  bool listening = false;
};

}  // namespace tl
