/*
 * Sets an audio source's volume to the product of a player setting and a local factor. The base
 * class runs the whole cycle, while the two subclasses supply only the setting and the event to
 * follow. `Awake` has to find the source before the first `Apply`.
 */
#include "framework/audio/volume_binder.h"

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "framework/audio/volume_settings.h"

namespace tl {

REGISTER_TYPE(VolumeBinderBase, RuvoBehaviour);
REGISTER_TYPE(SoundVolumeBinder, VolumeBinderBase);
REGISTER_TYPE(MusicVolumeBinder, VolumeBinderBase);

void VolumeBinderBase::Describe(Type<VolumeBinderBase>& type) {
  type.Field("applyVolume", &VolumeBinderBase::ApplyVolume)
      .Field("factor", &VolumeBinderBase::Factor);
}

void VolumeBinderBase::Apply() {
  if (!ApplyVolume || !Source || !Source->IsActiveAndEnabled()) return;
  Source->mute = false;
  // A setting of 0.8 with a factor of 0.5 gives 0.4.
  Source->volume = Volume() * Factor;
}

void VolumeBinderBase::Awake() {
  RuvoBehaviour::Awake();
  Source = GetComponent<AudioSource>();
  Source->mute = true;
}

void VolumeBinderBase::Start() {
  RuvoBehaviour::Start();
  Apply();
}

void VolumeBinderBase::OnEnable() {
  RuvoBehaviour::OnEnable();
  Subscribe();
  // Changes announced while it was disabled went unheard, so the current value is read again.
  Apply();
}

void VolumeBinderBase::OnDisable() {
  RuvoBehaviour::OnDisable();
  Unsubscribe();
}

void SoundVolumeBinder::Subscribe() {
  VolumeSettings::SoundVolumeChanged->Add(this, &SoundVolumeBinder::Apply);
}

void SoundVolumeBinder::Unsubscribe() {
  VolumeSettings::SoundVolumeChanged->Remove(this, &SoundVolumeBinder::Apply);
}

float SoundVolumeBinder::Volume() const { return VolumeSettings::GetSoundVolume(); }

void MusicVolumeBinder::Subscribe() {
  // A fade raises this event too, through `SetCurrentMusicVolume`, so the source follows its
  // steps.
  VolumeSettings::MusicVolumeChanged->Add(this, &MusicVolumeBinder::Apply);
}

void MusicVolumeBinder::Unsubscribe() {
  VolumeSettings::MusicVolumeChanged->Remove(this, &MusicVolumeBinder::Apply);
}

float MusicVolumeBinder::Volume() const { return VolumeSettings::GetMusicVolume(); }

}  // namespace tl
