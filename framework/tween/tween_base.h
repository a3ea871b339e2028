#pragma once

#include "engine/core/animation_curve.h"
#include "engine/core/named_enum.h"
#include "engine/core/unity_event.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

NAMED_ENUM(TweenStyle, Once, Loop, PingPong);

/// The clock, direction and easing of a tween. It runs while it is enabled; a subclass writes the
/// property.
class TweenBase : public RuvoBehaviour {
 public:
  TweenStyle style = TweenStyle::Once;
  AnimationCurve animationCurve = AnimationCurve::Linear();
  bool ignoreTimeScale = true;
  float delay = 0;  // seconds, during which the property is left as it is
  float duration = 1;
  int tweenGroup = 0;
  /// Raised when a `Once` tween ends, after it has disabled itself.
  UnityEvent onFinished;

  /// Restarts the object's `T` of group 0, adding one if need be: forward, once, without easing.
  /// Its delay, its clock and its listeners stay.
  template <class T>
  static Ref<T> Begin(const Ref<GameObject>& target, float duration) {
    if (!target) return ReportNoTarget(typeid(T)), nullptr;
    Ref<T> tween;
    for (const Ref<T>& candidate : target->GetComponents<T>()) {
      if (!tween && candidate->tweenGroup == 0) tween = candidate;
    }
    if (!tween) tween = target->AddComponent<T>();
    tween->Restart(duration);
    return tween;
  }

  /// Goes on from where the tween stands, and samples at once.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void PlayFromStart(bool forward);
  /// Turns round, or goes forward when at the start.
  void Toggle();

  /// Neither raises `onFinished`.
  void Disable() { SetEnabled(false); }
  void Stop(bool reset);

  /// To the end that the present direction starts from.
  void ResetToBeginning();
  /// Writes the property as it is at `progress`, without moving the tween.
  void Sample(float progress, bool isFinished);

  /// Progress, from 0 to 1.
  float Factor() const { return factor; }
  void SetFactor(float value) { factor = Mathf::Clamp01(value); }
  /// Progress per second, negative going backward.
  float AmountPerDelta();
  int Direction() { return AmountPerDelta() < 0 ? -1 : 1; }

  /// Replaces the listeners that code has added.
  void SetOnFinished(const UnityAction& listener);
  void AddOnFinished(const UnityAction& listener) { onFinished.Add(listener); }
  void RemoveOnFinished(const UnityAction& listener) { onFinished.Remove(listener); }

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}
  /// What an editor sends to a new component: both ends become the present value.
  void Reset();

  static void Describe(Type<TweenBase>& type);

 protected:
  /// `value` is the factor after easing, and may leave 0..1.
  virtual void OnUpdate(float value, bool isFinished) = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  /// Lets a `Begin` without a duration arrive at once, and silently.
  void FinishIfInstant();

 private:
  static constexpr float kInstantRate = 1000;

  static void ReportNoTarget(const std::type_info& tween);
  void Restart(float seconds);
  void Face(bool forward);
  void WrapFactor();

  bool timerStarted = false;
  float startTime = 0;
  float cachedDuration = 0;  // the duration that amountPerDelta was derived from
  float amountPerDelta = kInstantRate;
  float factor = 0;
};

}  // namespace tl
