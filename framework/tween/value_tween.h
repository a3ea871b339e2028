#pragma once

#include "framework/tools/math_tools.h"
#include "framework/tween/tween_base.h"

namespace tl {

/// What a property does when the easing curve leaves 0..1.
enum class Overshoot { Hold, Follow };

/// The editor's commands that a tween offers: taking the present value as an end, or also the
/// reverse.
enum class TweenCommands { None, Capture, CaptureAndAssume };

/// A tween of one property between two values. A subclass says how to read and write the property.
template <class V, Overshoot overshoot>
class ValueTween : public TweenBase {
 public:
  V from, to;

  virtual V Value() = 0;
  virtual void SetValue(V value) = 0;

  void SetStartToCurrentValue() override { from = Value(); }
  void SetEndToCurrentValue() override { to = Value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

 protected:
  explicit ValueTween(V both) : from(both), to(both) {}

  void OnUpdate(float value, bool) override {
    SetValue(overshoot == Overshoot::Hold ? Lerp(from, to, value)
                                          : MathTools::LerpUnclamped(from, to, value));
  }

  /// Restarts the object's `T` from the present value toward `end`.
  template <class T>
  static Ref<T> BeginToward(const Ref<GameObject>& target, float duration, V end) {
    const Ref<T> tween = TweenBase::Begin<T>(target, duration);
    tween->Aim(end);
    return tween;
  }

  void Aim(V end) {
    from = Value();
    to = end;
    FinishIfInstant();
  }

  template <class T>
  static Type<T>& DescribeEnds(Type<T>& type, TweenCommands commands) {
    type.Field("from", &ValueTween::from).Field("to", &ValueTween::to);
    if (commands == TweenCommands::None) return type;
    type.Command("Set 'From' to current value", &ValueTween::SetStartToCurrentValue)
        .Command("Set 'To' to current value", &ValueTween::SetEndToCurrentValue);
    if (commands == TweenCommands::Capture) return type;
    return type.Command("Assume value of 'From'", &ValueTween::SetCurrentValueToStart)
        .Command("Assume value of 'To'", &ValueTween::SetCurrentValueToEnd);
  }
};

}  // namespace tl
