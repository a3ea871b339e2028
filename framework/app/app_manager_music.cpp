/*
 * Changes the music on a single source, either at once or through a cross-fade coroutine, whose
 * handle lets a newer request stop it. The fade moves the current volume only; the stored volume
 * is the player's choice and serves as the level to fade from and back to.
 */
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "framework/app/app_manager.h"
#include "framework/audio/volume_settings.h"

// The application manager's music.

namespace tl {

void AppManager::PlayMusicClip(const AssetRef<AudioClip>& clip) {
  if (!musicSource || musicSource->clip == clip) return;
  if (fadeRoutine) {
    StopCoroutine(std::exchange(fadeRoutine, {}));
    // A fade stopped halfway has left the current volume lowered, and the new clip would otherwise
    // play at that level.
    VolumeSettings::SetCurrentMusicVolume(VolumeSettings::StoredMusicVolume());
  }
  musicSource->clip = clip;
  musicSource->Play();
}

void AppManager::SetMusicMute(bool mute) {
  if (musicSource) musicSource->mute = mute;
}

void AppManager::CrossFadeMusic(const AnimationCurve& curve, const AssetRef<AudioClip>& clip) {
  if (!musicSource || musicSource->clip == clip) return;
  if (fadeRoutine) StopCoroutine(fadeRoutine);
  fadeRoutine = StartCoroutine(CrossFadeRoutine(curve, clip));
}

// The parameters are taken by value because the coroutine runs on after the caller has returned,
// when references could dangle.
Coroutine AppManager::CrossFadeRoutine(AnimationCurve curve, AssetRef<AudioClip> clip) {
  if (!curve) throw std::invalid_argument("a cross-fade needs a curve");
  // The chosen volume is read afresh at each step: the player may change it during the fade.
  constexpr auto chosen = &VolumeSettings::StoredMusicVolume;
  constexpr auto heard = &VolumeSettings::CurrentMusicVolume;

  VolumeSettings::SetCurrentMusicVolume(chosen());
  // With a stored volume of 0.8, a curve value of 0.25 gives 0.6, and 1 gives 0, which ends the
  // loop. With a stored volume of 0 neither loop runs, and the clip is changed without a fade.
  for (float time = 0; heard() > 0;) {
    time += Time::DeltaTime();
    VolumeSettings::SetCurrentMusicVolume(Mathf::Lerp(chosen(), 0, curve.Evaluate(time)));
    co_yield NextFrame{};
  }

  musicSource->clip = clip;
  musicSource->Play();
  co_yield NextFrame{};

  for (float time = 0; heard() < chosen();) {
    time += Time::DeltaTime();
    VolumeSettings::SetCurrentMusicVolume(Mathf::Lerp(0, chosen(), curve.Evaluate(time)));
    co_yield NextFrame{};
  }
}

}  // namespace tl
