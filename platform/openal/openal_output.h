#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "platform/openal/sound_file.h"

// The two owners of OpenAL's objects. Only the sound thread uses them.

namespace tl {

/// The open sound device. There is one at a time, and it outlives every stream.
class OpenAlOutput {
 public:
  /// Throws std::runtime_error when the machine has none.
  OpenAlOutput();

 private:
  std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device_;
  std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context_;
};

/// One file being played, decoded a little ahead of what is heard, and always played as stereo.
class OpenAlStream {
 public:
  explicit OpenAlStream(const std::string& file);
  OpenAlStream(const OpenAlStream&) = delete;
  OpenAlStream& operator=(const OpenAlStream&) = delete;
  ~OpenAlStream();

  /// Applies the settings and tops the queue up, going on where it was held. False once the last
  /// sample has been heard.
  bool Advance(const VoiceSettings& settings);
  /// Stops where it is, until the next `Advance`.
  void Hold();

 private:
  bool QueueNextPiece(bool loop);
  ALint Ask(ALenum property) const;

  SoundFile file_;
  std::vector<float> samples_;  // a piece, as stereo
  ALuint source_ = 0;
  std::array<ALuint, 6> buffers_{};
  std::vector<ALuint> spareBuffers_;
};

}  // namespace tl
