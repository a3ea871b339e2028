#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/debug.h"

namespace tl {

/// Plays through OpenAL. The frame only notes which voices it wants. A thread of its own opens the
/// device, decodes and feeds it, so that no frame waits for sound and no long frame starves it.
class OpenAlAudio final : public AudioDevice {
 public:
  OpenAlAudio();

  float LengthOf(const std::string& file) override;
  int Play(const std::string& file, const VoiceSettings& settings) override;
  void Adjust(int voice, const VoiceSettings& settings) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;
  void SetPaused(bool paused) override;
  void Poll() override;

 private:
  struct Voice {
    std::string file;
    VoiceSettings settings;
  };
  using Voices = std::map<int, Voice>;
  struct Work {
    Voices voices;
    bool paused = false;
  };

  /// These three run on the sound thread.
  void Serve(const std::stop_token& stop);
  Work AwaitWork(const std::stop_token& stop);
  void Report(LogLevel level, std::string trouble);

  void NoteChange();

  std::mutex mutex_;  // guards all that follows
  std::condition_variable_any wake_;
  Voices wanted_;
  int lastVoice_ = 0;
  bool changed_ = false;
  bool paused_ = false;
  bool silent_ = false;  // there is no device
  std::vector<std::pair<LogLevel, std::string>> troubles_;

  std::jthread thread_;
};

}  // namespace tl
