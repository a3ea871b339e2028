#include "platform/openal/openal_output.h"

#include <AL/alext.h>
#include <dlfcn.h>

#include <stdexcept>

namespace tl {
namespace {

constexpr int kPiecesPerSecond = 10;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, the kernel's sound library prints a page of complaints while
/// OpenAL looks for one. We say it in one line.
void QuietenDriver() {
  void* const library = dlopen("libasound.so.2", RTLD_LAZY);
  void* const setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr;
  if (!setHandler) return;
  reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
}

/// OpenAL would place a mono sound in the middle, some decibels down in each ear. Both ears get the
/// file as it is instead: the frames at the front of `samples` are spread over all of it.
std::span<float> MonoToStereo(std::span<float> samples, std::size_t frames) {
  for (std::size_t frame = frames; frame-- > 0;) {
    samples[2 * frame] = samples[2 * frame + 1] = samples[frame];
  }
  return samples.first(2 * frames);
}

void CloseContext(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

}  // namespace

OpenAlOutput::OpenAlOutput() : device_(nullptr, alcCloseDevice), context_(nullptr, CloseContext) {
  QuietenDriver();
  device_.reset(alcOpenDevice(nullptr));
  // The files are finished stereo mixes, which headphone simulation would only colour.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (device_) context_.reset(alcCreateContext(device_.get(), kAttributes));
  if (!context_) throw std::runtime_error("No sound device; the game runs silent");
  alcMakeContextCurrent(context_.get());
}

OpenAlStream::OpenAlStream(const std::string& file)
    : file_(file),
      samples_(static_cast<std::size_t>((file_.SampleRate() / kPiecesPerSecond + 1) * 2)) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  spareBuffers_.assign(buffers_.begin(), buffers_.end());
}

OpenAlStream::~OpenAlStream() {
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

bool OpenAlStream::Advance(const VoiceSettings& settings) {
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  if (Ask(AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source_);

  // Asked first: should the source run dry during this call, starting it would repeat a piece.
  const bool idle = Ask(AL_SOURCE_STATE) != AL_PLAYING;
  for (ALint heard = Ask(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    alSourceUnqueueBuffers(source_, 1, &spareBuffers_.emplace_back());
  }
  if (idle) {
    if (!QueueNextPiece(settings.loop)) return false;
    alSourcePlay(source_);
  }
  while (!spareBuffers_.empty() && QueueNextPiece(settings.loop)) {
  }
  return true;
}

void OpenAlStream::Hold() {
  if (Ask(AL_SOURCE_STATE) == AL_PLAYING) alSourcePause(source_);
}

bool OpenAlStream::QueueNextPiece(bool loop) {
  const std::size_t frames = samples_.size() / 2;
  std::span<float> piece = file_.Read(std::span(samples_).first(frames * file_.Channels()), loop);
  if (piece.empty()) return false;
  if (file_.Channels() == 1) piece = MonoToStereo(samples_, piece.size());
  alBufferData(spareBuffers_.back(), AL_FORMAT_STEREO_FLOAT32, piece.data(),
               static_cast<ALsizei>(piece.size_bytes()), file_.SampleRate());
  alSourceQueueBuffers(source_, 1, &spareBuffers_.back());
  spareBuffers_.pop_back();
  return true;
}

ALint OpenAlStream::Ask(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace tl
