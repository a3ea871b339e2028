/*
 * Appends a voice for each sound asked for, and works out from the clock whether it would still be
 * heard. Nothing here removes a voice, so an index stays good as its number.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "platform/openal/sound_file.h"

namespace tl {

int RecordingAudio::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(played, name, &Voice::name));
}

const RecordingAudio::Voice* RecordingAudio::Playing(std::string_view name) const {
  const auto found = std::find_if(played.rbegin(), played.rend(), [&](const Voice& voice) {
    return voice.name == name && Sounds(voice);
  });
  return found == played.rend() ? nullptr : &*found;
}

float RecordingAudio::LengthOf(const std::string& file) { return SoundFile(file).Seconds(); }

int RecordingAudio::Play(const std::string& file, const VoiceSettings& settings) {
  // For "Sounds/CardDrop.ogg" this is 7. Without a slash, `rfind` gives the largest value, and
  // adding one wraps to 0.
  const auto start = file.rfind('/') + 1;
  played.push_back({file.substr(start, file.rfind('.') - start), settings,
                    Now() + LengthOf(file) / settings.pitch});
  return static_cast<int>(played.size()) - 1;
}

bool RecordingAudio::IsPlaying(int voice) { return Sounds(At(voice)); }

void RecordingAudio::SetPaused(bool pause) {
  // A second pause in a row must not move `pausedAt_`, or the time already held would be lost.
  if (std::exchange(paused, pause) == pause) return;
  const double now = Device<Clock>::Get().Seconds();
  if (pause) {
    pausedAt_ = now;
  } else {
    // Held from 10 to 14, a voice due to end at 12 now ends at 16.
    for (Voice& voice : played) voice.endsAt += now - pausedAt_;
  }
}

double RecordingAudio::Now() const { return paused ? pausedAt_ : Device<Clock>::Get().Seconds(); }

bool RecordingAudio::Sounds(const Voice& voice) const {
  return !voice.stopped && (voice.settings.loop || Now() < voice.endsAt);
}

}  // namespace tl
