/*
 * Opens a sound through libsndfile, refuses what it cannot play, and decodes the rest in pieces of
 * the caller's size. The handle keeps its position, so each read goes on where the last one ended.
 */
#include "platform/openal/sound_file.h"

#include <sndfile.h>

#include <mutex>

#include "engine/core/errors.h"

namespace tl {

SoundFile::SoundFile(std::string file) : file_(std::move(file)), handle_(nullptr, sf_close) {
  // The library keeps the outcome of the last opening in a global.
  static std::mutex opening;
  const std::scoped_lock lock(opening);

  SF_INFO info{};
  handle_.reset(sf_open(file_.c_str(), SFM_READ, &info));
  if (!handle_) throw DataError(file_ + ": " + sf_strerror(nullptr));
  if (info.channels > 2) throw DataError(file_ + ": more than two channels");
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) {
    throw DataError(file_ + ": the sound is empty or cut short");
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  seconds_ = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
}

std::span<float> SoundFile::Read(std::span<float> samples, bool loop) {
  std::size_t filled = 0;
  // Looping over a file of 4 samples, a request for 10 reads 4, rewinds, reads 4, rewinds and
  // reads 2. If a rewind is followed by no samples at all, the loop ends instead of spinning.
  for (bool rewound = false; filled < samples.size();) {
    const std::span<float> rest = samples.subspan(filled);
    // This counts single samples, not frames, so the size should be a multiple of the channel
    // count.
    const sf_count_t count = sf_read_float(handle_.get(), rest.data(), std::ssize(rest));
    if (sf_error(handle_.get())) throw DataError(file_ + ": " + sf_strerror(handle_.get()));
    if (count > 0) {
      filled += static_cast<std::size_t>(count);
      rewound = false;
    } else if (loop && !rewound) {
      sf_seek(handle_.get(), 0, SEEK_SET);
      rewound = true;
    } else {
      break;
    }
  }
  return samples.first(filled);
}

}  // namespace tl
