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
      samples_(static_cast<std::size_t>((file_.SampleRate() / kPiecesPerSecond + 1) *
                                        file_.Channels())) {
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

bool OpenAlStream::QueueNextPiece(bool loop) {
  const std::span<float> piece = file_.Read(samples_, loop);
  if (piece.empty()) return false;
  const ALenum format = file_.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  alBufferData(spareBuffers_.back(), format, piece.data(), static_cast<ALsizei>(piece.size_bytes()),
               file_.SampleRate());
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
