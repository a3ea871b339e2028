/*
 * Checks sound output by having OpenAL write to a file what it would play, and then measuring that
 * file. WriteSound makes an input whose samples are known, Heard opens the device for one piece of
 * playing and returns the recording after closing it, and the tests look for gaps, wrong levels or
 * lost frames. No engine frames run while sounds play, so playback has to go on by itself. The
 * settings are written before the first device is opened and shared by the whole suite.
 */
#include "platform/openal/openal_audio.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

#include "platform/openal/sound_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

using Sample = std::function<float(int frame, int channel)>;

void WriteSound(const std::string& file, int channels, int frames, const Sample& sample) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  // Float samples keep the levels as computed, without rounding to whole numbers.
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  std::vector<float> frame(static_cast<std::size_t>(channels));
  for (int i = 0; i < frames; ++i) {
    for (int channel = 0; channel < channels; ++channel) frame[channel] = sample(i, channel);
    sf_writef_float(out, frame.data(), 1);
  }
  // Closing completes the header and the data; the file must not be played before that.
  sf_close(out);
}

/// Stereo frames, as the device wrote them.
struct Recording {
  // Left and right alternate, so frame 3 of the right channel is at 2 * 3 + 1 = 7.
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / 2; }
  float At(std::size_t frame, int channel) const { return samples[2 * frame + channel]; }
  /// In decibels relative to full scale, over the middle half of the frames where the channel is
  /// not silent.
  double Level(int channel) const {
    std::vector<float> heard;
    for (std::size_t frame = 0; frame < Frames(); ++frame) {
      if (At(frame, channel) != 0) heard.push_back(At(frame, channel));
    }
    double sum = 0;
    // Leaves out a quarter at each end, where a sound may start or stop unevenly: of 800 samples,
    // 200 to 599 count, which are the 400 divided by below. If nothing was heard the result is not
    // a number, and EXPECT_NEAR fails on it.
    for (std::size_t i = heard.size() / 4; i < 3 * heard.size() / 4; ++i)
      sum += heard[i] * heard[i];
    return 10 * std::log10(sum / static_cast<double>(heard.size() / 2));
  }
};

/// OpenAL reads its settings once in a process, so every test here records to one file, which
/// each opening of the device begins anew.
class OpenAlTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "openal-XXXXXX").string();
    shared = mkdtemp(pattern.data());
    std::ofstream(shared + "/openal.conf")
        << "[general]\nfrequency=44100\nchannels=stereo\nsample-type=float32\n[wave]\nfile="
        << shared << "/heard.wav\n";
    // Both variables must be set before the first device is opened, since later changes are not
    // read.
    setenv("ALSOFT_CONF", (shared + "/openal.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  static void TearDownTestSuite() { fs::remove_all(shared); }

  /// Opens the device, lets `play` use it, closes it, and gives what was heard.
  static Recording Heard(const std::function<void(OpenAlAudio&)>& play) {
    {
      OpenAlAudio device;
      play(device);
    }
    // Room for 20 seconds of stereo. The samples are copied out before the buffer goes.
    std::vector<float> buffer(2 * kRate * 20);
    const std::span<float> heard = SoundFile(shared + "/heard.wav").Read(buffer, false);
    return {{heard.begin(), heard.end()}};
  }

  static void AwaitEnd(OpenAlAudio& device, int voice) {
    // The step is empty: the sound must end with no help from the caller. A failed assertion
    // leaves only this function, not the test.
    ASSERT_TRUE(RepeatUntil([] {}, [&] { return !device.IsPlaying(voice); }));
  }

  static inline std::string shared;
};

TEST_F(OpenAlTest, StreamsWithoutAGapThoughNoFrameRuns) {
  const std::string level = folder + "/level.wav";
  // Half a level of direct current in the left channel, so that any gap or click shows.
  WriteSound(level, 2, kRate / 4, [](int, int channel) { return channel == 0 ? 0.5f : 0; });
  const Recording heard = Heard([&](OpenAlAudio& device) {
    // A missing file still gives a voice, which ends; the error comes out with Poll.
    const int missing = device.Play(folder + "/missing.wav", {});
    AwaitEnd(device, missing);
    device.Poll();
    EXPECT_NE(TakeErrors().find("missing.wav"), std::string::npos);

    const int voice = device.Play(level, {.gain = 0.5f, .loop = true});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The quarter-second file has gone round several times by now. Without the loop, the voice
    // plays to the end of the file and stops.
    device.Adjust(voice, {.gain = 0.5f, .loop = false});
    AwaitEnd(device, voice);
  });

  std::vector<std::size_t> atLevel;
  for (std::size_t frame = 0; frame < heard.Frames(); ++frame) {
    // The file's 0.5 at gain 0.5 is heard as 0.25.
    if (std::abs(heard.At(frame, 0) - 0.25f) < 0.01f) atLevel.push_back(frame);
    ASSERT_NEAR(heard.At(frame, 1), 0, 0.01f);
  }
  ASSERT_GT(atLevel.size(), 0.9 * kRate);
  // The first and last such frames span exactly as many frames as were counted, so none between
  // them is off the level.
  EXPECT_EQ(atLevel.back() - atLevel.front() + 1, atLevel.size());
}

TEST_F(OpenAlTest, EverySoundIsHeardAtItsFilesLevelTimesItsGain) {
  constexpr float kAmplitude = 0.5f, kPitch = 440;
  const Sample tone = [](int frame, int) {
    return kAmplitude * std::sin(2 * std::numbers::pi_v<float> * kPitch * frame / kRate);
  };
  // A sine's effective level is its peak divided by the root of 2: here about -9 dB, and a gain of
  // 0.5 takes off another 6.
  const double fileLevel = 20 * std::log10(kAmplitude / std::numbers::sqrt2);
  struct Case {
    int channels;
    float gain;
  };
  // The mono file must reach both channels at full level, not shared out between them.
  for (const Case& sound : {Case{1, 1}, Case{1, 0.5f}, Case{2, 1}}) {
    SCOPED_TRACE(testing::Message() << sound.channels << " channels at gain " << sound.gain);
    const std::string file = folder + "/tone.wav";
    WriteSound(file, sound.channels, kRate / 2, tone);
    const Recording heard = Heard(
        [&](OpenAlAudio& device) { AwaitEnd(device, device.Play(file, {.gain = sound.gain})); });
    for (const int channel : {0, 1}) {
      EXPECT_NEAR(heard.Level(channel), fileLevel + 20 * std::log10(sound.gain), 0.1) << channel;
    }
  }
}

TEST_F(OpenAlTest, APauseIsSilenceAfterWhichTheSoundGoesOnWhereItWas) {
  constexpr int kFrames = kRate / 2;
  constexpr float kStep = 0.5f / kFrames;
  // A rising line tells each place in the file from every other.
  const std::string ramp = folder + "/ramp.wav";
  // The line climbs from 0.25 to just under 0.75 and is never zero, so a zero in the recording can
  // only be silence.
  WriteSound(ramp, 1, kFrames, [](int frame, int) { return 0.25f + kStep * frame; });
  const Recording heard = Heard([&](OpenAlAudio& device) {
    const int voice = device.Play(ramp, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    device.SetPaused(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A paused voice still counts as playing, or its owner would take it for finished.
    EXPECT_TRUE(device.IsPlaying(voice));
    device.SetPaused(false);
    AwaitEnd(device, voice);
  });

  std::size_t sounding = 0, breaks = 0;
  float last = 0;
  for (std::size_t frame = 0; frame < heard.Frames(); ++frame) {
    const float sample = heard.At(frame, 0);
    if (sample == 0) continue;
    if (last != 0) {
      // The last sample is kept across silence, so the first one after the pause must also be a
      // single step higher.
      EXPECT_NEAR(sample - last, kStep, kStep / 2) << frame;
      // Counts each return from silence once something has been heard. The earlier sample also
      // guarantees that frame - 1 exists.
      if (heard.At(frame - 1, 0) == 0) ++breaks;
    }
    ++sounding;
    last = sample;
  }
  // As many frames sounded as the file holds, each a step above the one before, so the pause
  // neither dropped nor repeated any.
  EXPECT_EQ(sounding, static_cast<std::size_t>(kFrames));
  EXPECT_EQ(breaks, 1u);
}

}  // namespace
}  // namespace tl
