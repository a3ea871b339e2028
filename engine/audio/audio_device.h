#pragma once

#include <string>

namespace tl {

/// How one playing sound is to be heard.
struct VoiceSettings {
  float gain = 1;   // 0..1
  float pitch = 1;  // a factor on the speed; above 0
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// The device that plays sound files. A playing sound is a voice; its number is never used again.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// In seconds. Throws `DataError`, naming the file, when it holds no sound that can be played.
  virtual float LengthOf(const std::string& file) = 0;

  virtual int Play(const std::string& file, const VoiceSettings& settings) = 0;
  /// These three accept a voice that has ended.
  virtual void Adjust(int voice, const VoiceSettings& settings) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) = 0;
  /// Holds every voice where it is, or lets them all go on from there. A held voice is still
  /// playing, and a voice asked for meanwhile starts only then.
  virtual void SetPaused(bool paused) = 0;

  /// Once a frame, for the device to report its troubles.
  virtual void Poll() {}
};

}  // namespace tl
