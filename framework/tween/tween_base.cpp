/*
 * Turns passing time into progress and hands the eased progress to a subclass. `Update()` adds
 * rate times delta to `factor`, wraps or ends it according to `style`, and calls `Sample()`, which
 * calls `OnUpdate()`. The sign of `amountPerDelta` is the direction, so playing, toggling and
 * bouncing work by changing that sign. `timerStarted` tells whether the delay has been set going;
 * clearing it makes the next update start the clock again.
 */
#include "framework/tween/tween_base.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/tween/real_time.h"

namespace tl {

REGISTER_TYPE(TweenBase, RuvoBehaviour);

void TweenBase::Describe(Type<TweenBase>& type) {
  type.Field("style", &TweenBase::style)
      .Field("animationCurve", &TweenBase::animationCurve)
      .Field("ignoreTimeScale", &TweenBase::ignoreTimeScale)
      .Field("delay", &TweenBase::delay)
      .Field("duration", &TweenBase::duration)
      .Field("tweenGroup", &TweenBase::tweenGroup)
      .Field("onFinished", &TweenBase::onFinished)
      .Method("Play", &TweenBase::Play)
      .Method("PlayForward", &TweenBase::PlayForward)
      .Method("PlayReverse", &TweenBase::PlayReverse)
      .Method("PlayFromStart", &TweenBase::PlayFromStart)
      .Method("Toggle", &TweenBase::Toggle)
      .Method("Disable", &TweenBase::Disable)
      .Method("Stop", &TweenBase::Stop)
      .Method("ResetToBeginning", &TweenBase::ResetToBeginning)
      .Method("Reset", &TweenBase::Reset);
}

void TweenBase::ReportNoTarget(const std::type_info& tween) {
  Debug::LogError("cannot add a {} to an object that is missing", ReadableName(tween));
}

void TweenBase::Restart(float seconds) {
  timerStarted = false;
  duration = seconds;
  factor = 0;
  // Needs the new duration, from which it derives the rate.
  Face(true);
  style = TweenStyle::Once;
  animationCurve = AnimationCurve::Linear();
  SetEnabled(true);
}

// Has to be called after the ends are set, as it writes the end value right away. It disables the
// tween that `Restart()` has just enabled.
void TweenBase::FinishIfInstant() {
  if (duration > 0) return;
  Sample(1, true);
  Disable();
}

float TweenBase::AmountPerDelta() {
  if (duration == 0) return kInstantRate;
  // The stored rate may also be a left-over of a play without duration.
  if (duration != cachedDuration || std::abs(amountPerDelta) == kInstantRate) {
    cachedDuration = duration;
    // The sign survives a change of duration: at -0.5, a new duration of 4 gives -0.25.
    amountPerDelta = std::abs(1 / duration) * Mathf::Sign(amountPerDelta);
  }
  return amountPerDelta;
}

void TweenBase::Face(bool forward) {
  amountPerDelta = std::abs(AmountPerDelta()) * (forward ? 1.0f : -1.0f);
}

void TweenBase::Play(bool forward) {
  Face(forward);
  SetEnabled(true);
  Update();
}

void TweenBase::PlayFromStart(bool forward) {
  // Rewound first, or a tween that is near its old end would finish inside the play.
  Face(forward);
  ResetToBeginning();
  Play(forward);
  // `Play()` has already started the clock. Clearing the flag makes the next update start it
  // again, with the full delay and no progress in that update.
  timerStarted = false;
}

void TweenBase::Toggle() {
  amountPerDelta = factor > 0 ? -AmountPerDelta() : std::abs(AmountPerDelta());
  SetEnabled(true);
}

void TweenBase::Stop(bool reset) {
  Disable();
  if (reset) ResetToBeginning();
}

void TweenBase::ResetToBeginning() {
  timerStarted = false;
  factor = AmountPerDelta() < 0 ? 1 : 0;
  Sample(factor, false);
}

void TweenBase::Sample(float progress, bool isFinished) {
  // Clamped before easing, not after, so the curve is read within 0..1 but may itself return more
  // or less.
  const float value = Mathf::Clamp01(progress);
  OnUpdate(animationCurve ? animationCurve.Evaluate(value) : value, isFinished);
}

void TweenBase::SetOnFinished(const UnityAction& listener) {
  onFinished.Clear();
  onFinished.Add(listener);
}

void TweenBase::Reset() {
  // A tween whose clock is running keeps its ends.
  if (timerStarted) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
}

void TweenBase::Start() {
  RuvoBehaviour::Start();
  Update();
}

void TweenBase::OnDisable() {
  RuvoBehaviour::OnDisable();
  // Enabled again, the tween waits out its delay anew but goes on from the same `factor`.
  timerStarted = false;
}

void TweenBase::Update() {
  float delta = ignoreTimeScale ? RealTime::DeltaTime() : Time::DeltaTime();
  const float now = ignoreTimeScale ? RealTime::Time() : Time::GameTime();
  if (!std::exchange(timerStarted, true)) {
    startTime = now + delay;
    // The frame's delta passed before the tween began, so it doesn't count as progress.
    delta = 0;
  }
  if (now < startTime) return;

  // Without a duration one step covers the whole way, even with a delta of 0.
  factor += duration == 0 ? 1 : AmountPerDelta() * delta;
  WrapFactor();
  // Exactly 0 or 1 still counts as under way, so a `Once` tween with a duration ends on the update
  // that passes the end: 1.02 is put back to 1 and sampled as finished.
  const bool underWay = duration != 0 && factor >= 0 && factor <= 1;
  if (underWay || style != TweenStyle::Once) return Sample(factor, false);

  SetFactor(factor);
  Sample(factor, true);
  // Disabled before the event, so that a listener can start this tween again without having that
  // undone.
  Disable();
  onFinished.Raise();
}

void TweenBase::WrapFactor() {
  // The part beyond the last whole number. At 1.25 it is 0.25: a loop goes on from 0.25, a
  // ping-pong from 0.75 heading back. At -0.25 a ping-pong goes on from 0.25 heading forward.
  const float overrun = std::abs(factor) - std::floor(std::abs(factor));
  if (style == TweenStyle::Loop && factor > 1) {
    factor = overrun;
  } else if (style == TweenStyle::PingPong && (factor > 1 || factor < 0)) {
    factor = factor > 1 ? 1 - overrun : overrun;
    amountPerDelta = -amountPerDelta;
  }
}

}  // namespace tl
