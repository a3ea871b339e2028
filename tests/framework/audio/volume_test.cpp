/*
 * Checks how the sound and music volumes are stored, cached, announced and passed on to audio
 * sources. The first two tests work on VolumeSettings and the stored preferences directly. The
 * last one goes through binders, which listen for changes while they are enabled.
 */
#include "engine/audio/audio_source.h"
#include "engine/services/player_prefs.h"
#include "framework/audio/volume_settings.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using VolumeTest = EngineTest;

TEST_F(VolumeTest, VolumesStayOnTheDeviceAndAreAnnouncedWhenTheyChange) {
  profile.platform = RuntimePlatform::IPhonePlayer;
  int changes = 0;
  VolumeSettings::SoundVolumeChanged->Add([&] { ++changes; });
  // Minus one means that no current volume has been set yet, while an unset stored volume reads as
  // 1.
  EXPECT_EQ(VolumeSettings::CurrentMusicVolume(), -1);
  EXPECT_EQ(VolumeSettings::GetSoundVolume(), 1);
  // Equal to the default, so nothing is written.
  VolumeSettings::SetSoundVolume(1);
  EXPECT_FALSE(PlayerPrefs::HasKey(VolumeSettings::kSoundKey));

  VolumeSettings::SetSoundVolume(1.0f / 3);
  VolumeSettings::SetSoundVolume(1.0f / 3);
  VolumeSettings::SetMusicVolume(0.5f);
  VolumeSettings::SetCurrentMusicVolume(0.1f);
  // Of the two equal settings only the first is a change, and the music volume does not count
  // here.
  EXPECT_EQ(changes, 1);
  Relaunch();
  EXPECT_FLOAT_EQ(VolumeSettings::GetSoundVolume(), 0.3333333f);
  // The current volume of 0.1 is separate from the stored one and does not overwrite it.
  EXPECT_EQ(VolumeSettings::GetMusicVolume(), 0.5f);
}

TEST_F(VolumeTest, AStoredVolumeThatIsNoNumberIsReportedOnceAndTakenAsFull) {
  for (const char* text : {"loud", "nan"}) {
    log.warnings.clear();
    // Without this the second text would be hidden by the value remembered from the first.
    VolumeSettings::ResetCache();
    PlayerPrefs::SetString(VolumeSettings::kMusicKey, text);
    EXPECT_EQ(VolumeSettings::GetMusicVolume(), 1);
    EXPECT_EQ(VolumeSettings::StoredMusicVolume(), 1);
    // Two reads, one warning: the replacement value is remembered. "nan" does parse as a float and
    // needs a check of its own.
    EXPECT_EQ(log.warnings.size(), 1u);
  }
}

TEST_F(VolumeTest, BindersFollowTheirOwnVolumeWhileEnabled) {
  const auto bound = [this](const std::string& binder) {
    // The binder is listed before the AudioSource, so that GetComponent<Behaviour> further down
    // finds the binder.
    return Spawn("components: {" + binder + ", AudioSource: {}}")->GetComponent<AudioSource>();
  };
  const auto music = bound("MusicVolumeBinder: {applyVolume: true, factor: 0.5}");
  const auto sound = bound("SoundVolumeBinder: {applyVolume: true}");
  const auto idle = bound("MusicVolumeBinder: {}");
  VolumeSettings::SetMusicVolume(0.8f);
  VolumeSettings::SetSoundVolume(0.3f);
  EXPECT_EQ(music->volume, 0.4f);
  EXPECT_EQ(sound->volume, 0.3f);
  EXPECT_FALSE(music->mute);
  // Without applyVolume the binder leaves its source muted, even at music volume 0.8.
  EXPECT_TRUE(idle->mute);

  music->GetComponent<Behaviour>()->SetEnabled(false);
  VolumeSettings::SetMusicVolume(0.2f);
  EXPECT_EQ(music->volume, 0.4f);
  music->GetComponent<Behaviour>()->SetEnabled(true);
  // Enabling catches up with the change that was missed: 0.2 * 0.5.
  EXPECT_EQ(music->volume, 0.1f);
}

}  // namespace
}  // namespace tl
