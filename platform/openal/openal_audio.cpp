/*
 * Divides playback between callers, who edit a table of wanted voices under a mutex, and a thread,
 * which turns that table into OpenAL streams. The thread copies the table, drops the streams whose
 * voice is gone and advances the others. It erases finished and failed voices from the table
 * itself, and its troubles wait in a list until `Poll` logs them.
 */
#include "platform/openal/openal_audio.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/openal/openal_output.h"

namespace tl {
namespace {

constexpr std::chrono::milliseconds kFeedInterval{30};

}  // namespace

OpenAlAudio::OpenAlAudio() {
  // Unless the user asks for the library's own log, troubles are ours to report.
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  // The thread is the last member, so it is destroyed first: it is told to stop and joined while
  // the mutex and the table still exist.
  thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

float OpenAlAudio::LengthOf(const std::string& file) { return SoundFile(file).Seconds(); }

int OpenAlAudio::Play(const std::string& file, const VoiceSettings& settings) {
  const std::scoped_lock lock(mutex_);
  // Numbers are not reused, so a late `Stop` from the sound thread cannot hit a newer voice.
  wanted_[++lastVoice_] = {file, settings};
  NoteChange();
  return lastVoice_;
}

void OpenAlAudio::Adjust(int voice, const VoiceSettings& settings) {
  const std::scoped_lock lock(mutex_);
  // The thread may have erased the voice already, and a bare `[]` would bring it back without a
  // file.
  if (wanted_.contains(voice)) wanted_[voice].settings = settings;
  NoteChange();
}

void OpenAlAudio::Stop(int voice) {
  const std::scoped_lock lock(mutex_);
  wanted_.erase(voice);
  NoteChange();
}

bool OpenAlAudio::IsPlaying(int voice) {
  const std::scoped_lock lock(mutex_);
  return !silent_ && wanted_.contains(voice);
}

void OpenAlAudio::SetPaused(bool paused) {
  const std::scoped_lock lock(mutex_);
  paused_ = paused;
  NoteChange();
}

void OpenAlAudio::Poll() {
  const std::scoped_lock lock(mutex_);
  for (const auto& [level, trouble] : std::exchange(troubles_, {})) Debug::Write(level, trouble);
}

void OpenAlAudio::NoteChange() {
  changed_ = true;
  wake_.notify_one();
}

void OpenAlAudio::Serve(const std::stop_token& stop) {
  std::optional<OpenAlOutput> output;
  try {
    output.emplace();
  } catch (const std::runtime_error& error) {
    Report(LogLevel::Warning, error.what());
    const std::scoped_lock lock(mutex_);
    silent_ = true;
    return;
  }

  // Declared after `output`, so that the streams are destroyed while the device is still open.
  std::map<int, OpenAlStream> streams;
  while (!stop.stop_requested()) {
    const Work work = AwaitWork(stop);
    std::erase_if(streams, [&](const auto& stream) { return !work.voices.contains(stream.first); });
    if (work.paused) {
      for (auto& [number, stream] : streams) stream.Hold();
      continue;
    }
    // This walks a copy with the mutex free, so decoding blocks no caller and `Stop` can take the
    // lock.
    for (const auto& [number, voice] : work.voices) {
      try {
        OpenAlStream& stream = streams.try_emplace(number, voice.file).first->second;
        if (!stream.Advance(voice.settings)) Stop(number);
      } catch (const std::exception& error) {
        Report(LogLevel::Error, error.what());
        Stop(number);
      }
    }
  }
}

OpenAlAudio::Work OpenAlAudio::AwaitWork(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // Without a change it still returns after the interval, because the streams' queues need topping
  // up.
  wake_.wait_for(lock, stop, kFeedInterval, [this] { return changed_; });
  changed_ = false;
  return {wanted_, paused_};
}

void OpenAlAudio::Report(LogLevel level, std::string trouble) {
  const std::scoped_lock lock(mutex_);
  troubles_.emplace_back(level, std::move(trouble));
}

}  // namespace tl
