#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace tl {

/// Plays nothing, and keeps a list of what it would have played. The files are really opened, and a
/// voice lasts as long as its file, by the run's clock.
class RecordingAudio final : public AudioDevice {
 public:
  struct Voice {
    std::string name;  // of the clip: "CardDrop"
    VoiceSettings settings;
    double endsAt = 0;  // unless it loops
    bool stopped = false;
  };

  /// Every voice so far; its number is its place here.
  std::vector<Voice> played;

  int TimesPlayed(std::string_view name) const;
  /// The newest voice of that clip that is still playing, or none.
  const Voice* Playing(std::string_view name) const;

  float LengthOf(const std::string& file) override;
  int Play(const std::string& file, const VoiceSettings& settings) override;
  void Adjust(int voice, const VoiceSettings& settings) override { At(voice).settings = settings; }
  void Stop(int voice) override { At(voice).stopped = true; }
  bool IsPlaying(int voice) override;

 private:
  Voice& At(int voice) { return played.at(static_cast<std::size_t>(voice)); }
};

}  // namespace tl
