#pragma once

#include "framework/tween/value_tween.h"

namespace tl {

class AudioSource;

/// The volume of the object's audio source, which is switched off while it is inaudible. Without a
/// source the tween logs an error and disables itself.
class TweenVolume : public ValueTween<float, Overshoot::Follow> {
 public:
  TweenVolume() : ValueTween(1) {}
  /// Toward any volume above 0 it starts the source. Without a duration it ends at its first
  /// update.
  static Ref<TweenVolume> Begin(const Ref<GameObject>& target, float duration, float targetVolume);

  float Value() override;
  void SetValue(float volume) override;

  static void Describe(Type<TweenVolume>& type);

 protected:
  void OnUpdate(float value, bool isFinished) override;

 private:
  Ref<AudioSource> Source();
};

}  // namespace tl
