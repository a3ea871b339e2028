/*
 * Checks what an AudioSource sends to the audio output, as recorded by the test engine in `audio`.
 * The fixture spawns a looping title track at volume 0.5, with a listener on the same object, and
 * steps once, so that a test begins with the track as the first entry of audio.played. Changes
 * made to a source are looked at after a further step.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source = Spawn(
                 "components: {AudioListener: {}, AudioSource: {clip: audio/Music/Title, "
                 "loop: true, volume: 0.5}}")
                 ->GetComponent<AudioSource>();
    effect = Resources::Load<AudioClip>("audio/Effects/CardDrop");
    Step();
  }

  Ref<AudioSource> source;
  AssetRef<AudioClip> effect;
};

TEST_F(AudioSourceTest, FieldsAreHeardWhileTheClipPlays) {
  // Entry 0 is the title track. Its settings follow the source's fields in place, and the count at
  // the end of the test shows that no second voice was started.
  const auto heard = [this] {
    Step();
    return audio.played.at(0).settings;
  };
  EXPECT_EQ(heard(), (VoiceSettings{0.5f, 1, true}));
  source->volume = 7;
  source->pitch = 2;
  // A volume of 7 is heard as a gain of 1, the upper limit, while the pitch of 2 passes unchanged.
  EXPECT_EQ(heard(), (VoiceSettings{1, 2, true}));
  source->mute = true;
  EXPECT_EQ(heard().gain, 0);
  source->mute = false;
  source->GetComponent<AudioListener>()->SetEnabled(false);
  EXPECT_EQ(heard().gain, 0);
  EXPECT_EQ(audio.played.size(), 1u);
}

TEST_F(AudioSourceTest, OneShotsLieOverTheClipAndNeverLoop) {
  source->PlayOneShot(effect, 0.5f);
  Step();
  // The one-shot's scale multiplies the source's volume, 0.5 * 0.5 = 0.25, and it does not loop
  // although the source does.
  EXPECT_EQ(audio.played.at(1).settings, (VoiceSettings{0.25f, 1, false}));
  EXPECT_TRUE(audio.Playing("Title"));

  source->clip = nullptr;
  Step();
  EXPECT_FALSE(audio.Playing("Title"));
  // A source without a clip still counts as playing until its one-shot has run out.
  EXPECT_TRUE(source->IsPlaying());
  Wait(effect->length);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourceSounds) {
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(effect);
  Step();
  EXPECT_FALSE(audio.Playing("Title"));
  // The one entry is the fixture's own track; neither call on the disabled source added a voice.
  EXPECT_EQ(audio.played.size(), 1u);

  source->SetEnabled(true);
  source->Play();
  Step();
  // Once from the fixture and once from the Play just above.
  EXPECT_EQ(audio.TimesPlayed("Title"), 2);
  Destroy(source->gameObject);
  Step();
  EXPECT_FALSE(audio.Playing("Title"));
}

TEST_F(AudioSourceTest, APauseHoldsEverySoundWhereItIsUntilTheGameIsBack) {
  // The effect must still sound this many seconds before its expected end, and be gone as long
  // after it.
  constexpr double kMargin = 0.05;
  source->PlayOneShot(effect);
  Step();
  Wait(effect->length / 2);
  // Minimised, the host steps no frame, but the world's clock runs on.
  run->SetPaused(true);
  // Ten lengths would have ended the effect if it had run on during the pause.
  clock.Advance(10 * effect->length);
  EXPECT_TRUE(audio.paused);
  run->SetPaused(false);
  Wait(effect->length / 2 - kMargin);
  EXPECT_TRUE(audio.Playing("CardDrop"));
  Wait(2 * kMargin);
  EXPECT_FALSE(audio.Playing("CardDrop"));
  EXPECT_TRUE(audio.Playing("Title"));
  // The track was held and resumed, not started again.
  EXPECT_EQ(audio.TimesPlayed("Title"), 1);
}

TEST_F(AudioSourceTest, AFloodOfEffectsSparesTheMusicAndTheImportant) {
  const auto important = Spawn("components: {AudioSource: {priority: 1}}");
  important->GetComponent<AudioSource>()->PlayOneShot(
      Resources::Load<AudioClip>("audio/Effects/Victory"));
  for (int i = 0; i < 2 * Mixer::kMaxVoices; ++i) source->PlayOneShot(effect);
  Step();
  // The title track and the important effect keep a voice each, which leaves the flood all but
  // two.
  EXPECT_EQ(audio.TimesPlayed("CardDrop"), Mixer::kMaxVoices - 2);
  EXPECT_TRUE(audio.Playing("Title"));
  EXPECT_TRUE(audio.Playing("Victory"));
}

TEST_F(AudioSourceTest, ABrokenFileIsAnErrorThatNamesIt) {
  const std::string whole = ReadWholeFile(effect->file).value();
  WriteResource("noise.ogg", "not a sound");
  // This file begins as a real sound and breaks off halfway, while the other is wrong from its
  // first byte.
  WriteResource("short.ogg", whole.substr(0, whole.size() / 2));
  for (const std::string name : {"noise", "short"}) {
    EXPECT_FALSE(Resources::Load<AudioClip>(name));
    EXPECT_NE(TakeErrors().find(name + ".ogg"), std::string::npos);
  }
}

}  // namespace
}  // namespace tl
