#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class AudioSource;

/// Keeps its object's `AudioSource` at a volume. The source is muted until that has been applied.
class VolumeBinderBase : public RuvoBehaviour {
 public:
  bool ApplyVolume = false;
  float Factor = 1;

  void Apply();

  static void Describe(Type<VolumeBinderBase>& type);

 protected:
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual float Volume() const { return 1; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<AudioSource> Source;
};

/// Follows the player's sound volume.
class SoundVolumeBinder : public VolumeBinderBase {
 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  float Volume() const override;
};

/// Follows the music volume, fades included.
class MusicVolumeBinder : public VolumeBinderBase {
 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  float Volume() const override;
};

}  // namespace tl
