#pragma once

#include "engine/core/static.h"
#include "framework/tween/tween_base.h"

namespace tl {

/// Plays one group of an object's tweens, and reports when all of them have finished.
class PlayTween : public RuvoBehaviour {
 public:
  static constexpr int kForward = 1, kToggle = 0, kReverse = -1;
  static constexpr int kResetAlways = 1, kResetIfDisabled = 2;
  static constexpr int kActivate = 1;

  /// The one whose `onFinished` is running. Meanwhile no other raises its own.
  static inline Static<Ref<PlayTween>> current;

  Ref<GameObject> target;  // by default the player's own object
  int tweenGroup = 0;
  int direction = kForward;  // kReverse plays against the direction asked for
  int resetMode = 0;
  int activateMode = 0;  // without kActivate an inactive target is not played
  /// The target is deactivated once the group has finished in this direction; 0 for never.
  int disableCondition = 0;
  bool includeChildren = false;
  UnityEvent onFinished;

  void Play(bool forward);
  void Stop(bool resetToStart);
  void StopAll() { Stop(false); }

  void AddFinishedListener(const UnityAction& listener) { onFinished.Add(listener); }
  void RemoveFinishedListener(const UnityAction& listener) { onFinished.Remove(listener); }

  /// The tweens whose finish is still expected.
  int ActiveCount() const { return activeCount; }

  static void Describe(Type<PlayTween>& type);

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<Ref<TweenBase>> Group() const;
  void PlayOne(TweenBase& tween, bool forward);
  void OnTweenFinished();

  std::vector<Ref<TweenBase>> tweens;  // of all groups, as the last play found them
  int activeCount = 0;
};

}  // namespace tl
