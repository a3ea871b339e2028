#pragma once

#include "framework/tween/play_tween.h"
#include "framework/windows/transition_player.h"

namespace tl {

/// A transition made of tweens. A subclass creates them on `templateObject`, in a group of their
/// own, when the driver wakes.
class TweenGroupDriver : public TransitionPlayer {
 public:
  Ref<GameObject> templateObject;  // "template" in files

  /// Plays nothing before the driver has woken.
  void Play(bool forward);
  virtual int GroupId() const { return groupId; }

  void Initialize();
  void EnsurePlayTween();
  void ForgetPlayTween() { playTween = nullptr; }

  static void Describe(Type<TweenGroupDriver>& type);

 protected:
  virtual void Setup() {}
  virtual void ConfigureTween(TweenBase& /*tween*/) {}

  /// Always a new tween, disabled until the group is played.
  template <class T>
  Ref<T> CreateTween() {
    const Ref<T> tween = templateObject->AddComponent<T>();
    tween->Disable();
    ConfigureTween(*tween);
    StampGroup(*tween);
    return tween;
  }
  template <class T>
  Ref<T> CreateTween(decltype(T::from) from, decltype(T::to) to, bool swapEnds = false) {
    const Ref<T> tween = CreateTween<T>();
    tween->from = swapEnds ? to : from;
    tween->to = swapEnds ? from : to;
    return tween;
  }
  void StampGroup(TweenBase& tween) const { tween.tweenGroup = groupId; }

  void Awake() override;
  void OnPlay(bool forward) override { Play(forward); }
  void OnStop() override;

 private:
  void OnPlayTweenFinished() { NotifyFinished(); }

  static inline Static<int> groupCounter{100};
  int groupId = 0;
  Ref<PlayTween> playTween;
};

}  // namespace tl
