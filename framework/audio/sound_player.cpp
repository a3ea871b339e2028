/*
 * Plays one chosen clip, either as music through the application manager's source or as an effect
 * at its own volume. Music starts by itself on enabling and again when a pause ends, while an
 * effect waits for a call of PlaySound. Volume applies to effects only.
 */
#include "framework/audio/sound_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "framework/app/app_manager.h"
#include "framework/tools/sound_tools.h"

namespace tl {

REGISTER_TYPE(SoundPlayer, RuvoBehaviour);

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
  type.Field("sound", &SoundPlayer::Sound)
      .Label(kChooseMusicLabel)
      .Field("category", &SoundPlayer::Category)
      .Field("loop", &SoundPlayer::Loop)
      .Field("volume", &SoundPlayer::Volume)
      .Method("PlayMusic", &SoundPlayer::PlayMusic)
      .Method("PlaySound", &SoundPlayer::PlaySound);
}

void SoundPlayer::OnEnable() {
  RuvoBehaviour::OnEnable();
  if (Category == SoundCategory::Music) PlayMusic();
}

void SoundPlayer::OnPause(bool paused) {
  if (!paused && Category == SoundCategory::Music) PlayMusic();
}

void SoundPlayer::PlayMusic() {
  const Ref<AppManager> manager = AppManager::Instance();
  if (!Application::IsPlaying() || !manager) return;
  // Set before the clip is handed over, so it takes effect even when the source already holds that
  // clip and PlayMusicClip leaves it playing.
  if (manager->musicSource) manager->musicSource->loop = Loop;
  manager->PlayMusicClip(Resources::Load<AudioClip>(ClipPath()));
}

void SoundPlayer::PlaySound() {
  if (!Application::IsPlaying()) return;
  const AssetRef<AudioClip> clip = Resources::Load<AudioClip>(ClipPath());
  // The source may come back null, in which case there is nothing to loop.
  if (const Ref<AudioSource> source = CommonTools::PlaySound(clip, Volume)) source->loop = Loop;
}

}  // namespace tl
