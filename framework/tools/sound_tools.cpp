#include "framework/tools/sound_tools.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "framework/audio/volume_settings.h"
#include "framework/tools/object_tools.h"

namespace tl::CommonTools {

namespace {

constexpr float kInaudibleVolume = 0.01f;
constexpr int kOneShotPriority = 50;

Static<Ref<AudioListener>> cachedListener;

/// A listener that was switched off stays the choice until another is on; none is added for it.
void FindListener() {
  for (const Ref<AudioListener>& listener : FindObjectsOfType<AudioListener>()) {
    if (IsActive(listener) && !IsActive(*cachedListener)) *cachedListener = listener;
  }
  if (*cachedListener) return;
  const Ref<Camera> camera = Camera::Main() ? Camera::Main() : FindObjectOfType<Camera>();
  if (camera) *cachedListener = camera->gameObject->AddComponent<AudioListener>();
}

}  // namespace

Ref<AudioSource> PlaySound(const AssetRef<AudioClip>& clip, float volume, float pitch) {
  volume *= VolumeSettings::GetSoundVolume();
  if (!(volume > kInaudibleVolume) || !clip) return nullptr;
  if (!IsActive(*cachedListener)) FindListener();
  if (!IsActive(*cachedListener)) return nullptr;

  const auto source = cachedListener->gameObject->GetOrAddComponent<AudioSource>();
  source->priority = kOneShotPriority;
  source->pitch = pitch;
  source->PlayOneShot(clip, volume);
  return source;
}

}  // namespace tl::CommonTools
