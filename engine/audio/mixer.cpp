/*
 * Keeps one list of wanted and playing sounds, and brings the device's voices into line with it in
 * EndFrame. PlayClip and PlayOneShot only queue a sound; EndFrame drops the finished ones, cuts
 * the list to kMaxVoices, then starts voices for new sounds and adjusts those whose settings
 * changed. Stop acts on the device at once.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/device.h"
#include "engine/scene/active_list.h"

namespace tl::Mixer {
namespace {

constexpr float kLowestPitch = 0.01f, kHighestPitch = 3;

struct Sound {
  Ref<AudioSource> source;
  AssetRef<AudioClip> clip;
  bool oneShot = false;
  float volumeScale = 1;

  std::optional<int> voice = {};  // none until the end of the frame in which it was asked for
  VoiceSettings sent = {};
};

Static<std::vector<Sound>> sounds;  // oldest first

/// Unlike a plain clamp, this gives `low` for not-a-number.
float Limit(float value, float low, float high) {
  return value > low ? std::min(value, high) : low;
}

VoiceSettings SettingsOf(const Sound& sound) {
  const AudioSource& source = *sound.source;
  // A muted or unheard sound keeps its voice at gain 0, so it runs on and is audible again in
  // mid-course.
  const bool heard = !source.mute && !ActiveList<AudioListener>::All().empty();
  return {heard ? Limit(source.volume * sound.volumeScale, 0, 1) : 0,
          Limit(source.pitch, kLowestPitch, kHighestPitch), source.loop && !sound.oneShot};
}

bool IsOver(const Sound& sound) {
  // The source is tested before it is followed, since it may be gone. A one-shot outlives a change
  // of the source's clip.
  if (!sound.source || (!sound.oneShot && sound.clip != sound.source->clip)) return true;
  return sound.voice && !Device<AudioDevice>::Get().IsPlaying(*sound.voice);
}

void Silence(const Sound& sound) {
  if (sound.voice) Device<AudioDevice>::Get().Stop(*sound.voice);
}

template <class Condition>
void StopWhere(Condition condition) {
  std::erase_if(*sounds, [&](const Sound& sound) {
    if (!condition(sound)) return false;
    Silence(sound);
    return true;
  });
}

/// One-shots go first, so that a burst of effects never cuts the music off; among equals, the
/// oldest.
void StopLeastImportant() {
  // Pairs compare oneShot first: a one-shot of priority 0 goes before a clip of priority 255.
  // max_element returns the first of equals, which is the oldest here.
  const auto least = std::ranges::max_element(*sounds, {}, [](const Sound& sound) {
    return std::pair(sound.oneShot, sound.source->priority);
  });
  Silence(*least);
  sounds->erase(least);
}

}  // namespace

void PlayClip(AudioSource& source) {
  StopWhere([&](const Sound& sound) { return sound.source.Get() == &source && !sound.oneShot; });
  // Without a clip, the call only stops the old one.
  if (source.clip) sounds->push_back({&source, source.clip});
}

void PlayOneShot(AudioSource& source, const AssetRef<AudioClip>& clip, float volumeScale) {
  sounds->push_back({&source, clip, true, volumeScale});
}

void Stop(const AudioSource& source) {
  StopWhere([&](const Sound& sound) { return sound.source.Get() == &source; });
}

bool IsPlaying(const AudioSource& source) {
  return std::ranges::any_of(
      *sounds, [&](const Sound& sound) { return sound.source.Get() == &source && !IsOver(sound); });
}

void EndFrame() {
  AudioDevice* device = Device<AudioDevice>::Find();
  if (!device) return;
  device->Poll();

  // This must come first: it removes sounds whose source is gone, and the steps below follow that
  // reference unchecked.
  StopWhere(IsOver);
  while (std::ssize(*sounds) > kMaxVoices) StopLeastImportant();

  for (Sound& sound : *sounds) {
    const VoiceSettings settings = SettingsOf(sound);
    if (!sound.voice) {
      sound.voice = device->Play(sound.clip->file, settings);
    } else if (settings != sound.sent) {
      device->Adjust(*sound.voice, settings);
    }
    sound.sent = settings;
  }
}

void SetPaused(bool paused) {
  if (AudioDevice* device = Device<AudioDevice>::Find()) device->SetPaused(paused);
}

}  // namespace tl::Mixer
