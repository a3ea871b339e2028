/*
 * Fades the volume of an audio source and switches the source on and off along the way. `Begin()`
 * takes the present volume as the start and gets the source playing if the goal is above 0.
 * `Value()` and `SetValue()` reach the source through `Source()`, which deals with a missing one,
 * and `OnUpdate()` then enables or disables it by the volume just written.
 */
#include "framework/tween/tween_volume.h"

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(TweenVolume, TweenBase);

void TweenVolume::Describe(Type<TweenVolume>& type) {
  DescribeEnds(type, TweenCommands::Capture).Menu("Ruvo/Tween/Tween Volume");
}

Ref<TweenVolume> TweenVolume::Begin(const Ref<GameObject>& target, float duration,
                                    float targetVolume) {
  const auto tween = TweenBase::Begin<TweenVolume>(target, duration);
  tween->from = tween->Value();
  tween->to = targetVolume;
  const auto source = target->GetComponent<AudioSource>();
  if (source && targetVolume > 0) {
    // An earlier fade may have left the source disabled, so it is enabled before it is played.
    source->SetEnabled(true);
    source->Play();
  }
  return tween;
}

Ref<AudioSource> TweenVolume::Source() {
  const auto source = GetComponent<AudioSource>();
  if (source) return source;
  Debug::LogError("{}: no audio source to tween the volume of", Path());
  // Stops the updates, so the error isn't logged again on each frame.
  Disable();
  return nullptr;
}

float TweenVolume::Value() {
  const auto source = Source();
  return source ? source->volume : 0;
}

void TweenVolume::SetValue(float volume) {
  if (const auto source = Source()) source->volume = volume;
}

void TweenVolume::OnUpdate(float value, bool isFinished) {
  constexpr float kInaudible = 0.01f;
  // Writes the volume first, as the test below reads it back from the source: at 0.02 the source
  // is on, at 0.01 or less it is off.
  ValueTween::OnUpdate(value, isFinished);
  // Looked up directly and not through `Source()`, which would log a missing source a second time.
  if (const auto source = GetComponent<AudioSource>())
    source->SetEnabled(source->volume > kInaudible);
}

}  // namespace tl
