/*
 * Tests the sound players together with a manager assembled by hand from a camera, a canvas and a
 * music source. SetUp spawns that manager first, since players and cross-fades play music through
 * it. Player adds a player whose fields come from YAML, and the fake audio device then tells which
 * voices were started and with what gain.
 */
#include "framework/audio/sound_player.h"

#include "engine/audio/audio_source.h"
#include "framework/app/app_manager.h"
#include "framework/audio/volume_settings.h"
#include "framework/storage/save_store.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class SoundPlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager = Spawn(R"(
components:
  AppManager: {orthoFitter: Camera, canvasScaler: Canvas, musicSource: Music}
children:
  - {name: Camera, components: {Camera: {}, OrthoSizeFitter: {}, AudioListener: {}}}
  - {name: Canvas, rect: {}, components: {Canvas: {}, CanvasScaler: {}}}
  - {name: Music, components: {AudioSource: {}, MusicVolumeBinder: {applyVolume: true}}}
)")
                  ->GetComponent<AppManager>();
  }

  Ref<SoundPlayer> Player(const std::string& fields) {
    return Spawn("components: {SoundPlayer: {" + fields + "}}")->GetComponent<SoundPlayer>();
  }

  Ref<AppManager> manager;
};

TEST_F(SoundPlayerTest, EveryNameHasItsClip) {
  for (const SoundName sound : MembersOf<SoundName>()) {
    // Relies on the order of the enum: names up to LevelSelect are music and later ones effects. A
    // new name on the wrong side is looked up in the wrong folder.
    const bool music = sound <= SoundName::LevelSelect;
    const auto path = ClipPathOf(music ? SoundCategory::Music : SoundCategory::Effects, sound);
    EXPECT_EQ(Resources::Load<AudioClip>(path) != nullptr, sound != SoundName::None) << path;
  }
}

TEST_F(SoundPlayerTest, AnEffectPlaysOnceAndNeverTakesTheMusicChannel) {
  Player("sound: Title");
  const auto effect = Player("sound: CardDrag, category: Effects, volume: 0.5");
  Step();
  run->SetPaused(true);
  run->SetPaused(false);
  Step();
  // The single voice is the music. The effect waits for PlaySound, and pausing and resuming starts
  // nothing again.
  ASSERT_EQ(audio.played.size(), 1u);
  EXPECT_EQ(audio.played[0].settings, (VoiceSettings{1, 1, true}));

  VolumeSettings::SetSoundVolume(0.5f);
  effect->PlaySound();
  Step();
  // The gain is the player's 0.5 times the sound volume of 0.5.
  EXPECT_EQ(audio.played.at(1).settings, (VoiceSettings{0.25f, 1, false}));
  EXPECT_TRUE(audio.Playing("Title"));
}

TEST_F(SoundPlayerTest, AVolumeSetDuringACrossFadeIsWhereItEnds) {
  const auto next = Resources::Load<AudioClip>("audio/Music/GameMusic");
  const auto first = Player("sound: Title");
  // At every frame of a fade, and to values that the fade itself passes through.
  for (const float volume : {0.0f, 0.3f, 0.8f, 1.0f}) {
    for (int frames = 0; frames < 16; ++frames) {
      SCOPED_TRACE(testing::Message() << volume << " after " << frames);
      // Puts volume and clip back to the same start, because the manager and its fade are shared
      // by the passes.
      VolumeSettings::SetMusicVolume(0.8f);
      first->PlayMusic();
      // The curve lasts 0.1 s, so the wait of 0.3 s below outlasts what remains of the fade.
      manager->CrossFadeMusic({{{0, 0}, {0.1f, 1}}}, next);
      Step(frames);
      VolumeSettings::SetMusicVolume(volume);
      Wait(0.3);
      ASSERT_TRUE(audio.Playing("GameMusic"));
      // Compared exactly: a fade that ended at the 0.8 it started from, or stopped just short of
      // the target, would fail.
      EXPECT_EQ(audio.Playing("GameMusic")->settings.gain, volume);
      EXPECT_EQ(VolumeSettings::StoredMusicVolume(), volume);
    }
  }
}

TEST_F(SoundPlayerTest, TheManagerCanSwitchTheCloudRouteOff) {
  profile.platform = RuntimePlatform::IPhonePlayer;
  EXPECT_TRUE(SaveStore::IsCloudEnabled());
  // The setting takes effect at the next question, without a restart.
  manager->useICloud = false;
  EXPECT_FALSE(SaveStore::IsCloudEnabled());
}

}  // namespace
}  // namespace tl
