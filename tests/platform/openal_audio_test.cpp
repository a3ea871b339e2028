#include "platform/openal/openal_audio.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/openal/sound_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace tl {
namespace {

constexpr int kRate = 44100;

/// Half a level of direct current in the left channel, so that any gap or click shows.
void WriteLevel(const std::string& file, int frames) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  const float frame[] = {0.5f, 0};
  for (int i = 0; i < frames; ++i) sf_writef_float(out, frame, 1);
  sf_close(out);
}

using OpenAlTest = EngineTest;

// The library reads its settings once in a process, so this is the only test that opens it.
TEST_F(OpenAlTest, StreamsWithoutAGapThoughNoFrameRuns) {
  const std::string level = folder + "/level.wav", recording = folder + "/heard.wav";
  WriteLevel(level, kRate / 4);
  fileStore.Replace("openal.conf",
                    "[general]\nfrequency=44100\nchannels=stereo\nsample-type=int16\n"
                    "[wave]\nfile=" +
                        recording + "\n");
  setenv("ALSOFT_CONF", fileStore.PathOf("openal.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  {
    OpenAlAudio device;
    const int missing = device.Play(folder + "/missing.wav", {});
    ASSERT_TRUE(RepeatUntil([] {}, [&] { return !device.IsPlaying(missing); }));
    device.Poll();
    EXPECT_NE(TakeErrors().find("missing.wav"), std::string::npos);

    const int voice = device.Play(level, {.gain = 0.5f, .loop = true});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    device.Adjust(voice, {.gain = 0.5f, .loop = false});
    ASSERT_TRUE(RepeatUntil([] {}, [&] { return !device.IsPlaying(voice); }));
  }

  std::vector<float> buffer(2 * kRate * 20);
  const std::span<float> heard = SoundFile(recording).Read(buffer, false);
  std::vector<std::size_t> atLevel;
  for (std::size_t frame = 0; frame < heard.size() / 2; ++frame) {
    if (std::abs(heard[2 * frame] - 0.25f) < 0.01f) atLevel.push_back(frame);
    ASSERT_NEAR(heard[2 * frame + 1], 0, 0.01f);
  }
  ASSERT_GT(atLevel.size(), 0.9 * kRate);
  EXPECT_EQ(atLevel.back() - atLevel.front() + 1, atLevel.size());
}

}  // namespace
}  // namespace tl
