#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace tl {

/// Plays nothing, and keeps a list of what it would have played. The files are really opened, and a
/// voice lasts as long as its file, by the run's clock, less the time that it was held.
class RecordingAudio final : public AudioDevice {
 public:
  struct Voice {
    std::string name;  // of the clip: "CardDrop"
    VoiceSettings settings;
    double endsAt = 0;  // unless it loops; each pause puts it off
    bool stopped = false;
  };

  /// Every voice so far; its number is its place here.
  std::vector<Voice> played;
  /// Every voice is held.
  bool paused = false;

  int TimesPlayed(std::string_view name) const;
  /// The newest voice of that clip that is still playing, or none.
  const Voice* Playing(std::string_view name) const;

  float LengthOf(const std::string& file) override;
  int Play(const std::string& file, const VoiceSettings& settings) override;
  void Adjust(int voice, const VoiceSettings& settings) override { At(voice).settings = settings; }
  void Stop(int voice) override { At(voice).stopped = true; }
  bool IsPlaying(int voice) override;
  void SetPaused(bool paused) override;

 private:
  Voice& At(int voice) { return played.at(static_cast<std::size_t>(voice)); }
  /// The clock as the voices hear it: it stands still while they are held.
  double Now() const;
  bool Sounds(const Voice& voice) const;

  double pausedAt_ = 0;
};

}  // namespace tl
