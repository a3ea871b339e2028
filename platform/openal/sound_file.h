#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace tl {

/// Decodes a mono or stereo sound file, piece by piece.
class SoundFile {
 public:
  /// Throws `DataError`, naming the file.
  explicit SoundFile(std::string file);

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  float Seconds() const { return seconds_; }

  /// Fills `samples`, channels interleaved, and gives the part that was filled: less than all only
  /// at the end of a file that does not loop. Throws `DataError` on damage.
  std::span<float> Read(std::span<float> samples, bool loop);

 private:
  std::string file_;
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> handle_;
  int channels_ = 0;
  int sampleRate_ = 0;
  float seconds_ = 0;
};

}  // namespace tl
