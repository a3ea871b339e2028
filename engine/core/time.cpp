/*
 * Keeps the clock of a run, both scaled and unscaled. Start fixes the origin, and each Advance
 * measures the time since the last one and updates the values that the getters return until the
 * next frame. RealtimeSinceStartup alone among the getters reads the device clock.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/device.h"

namespace tl::Time {
namespace {

/// After a stall, game time takes one short step and not a leap.
constexpr double kLongestStep = 1.0 / 3;
constexpr float kSmoothing = 0.2f;

struct State {
  double origin = 0;
  double gameTime = 0, unscaledTime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
  float timeScale = 1;
  int frameCount = 0;
};
Static<State> state;

double SinceStartup() { return Device<Clock>::Get().Seconds() - state->origin; }

}  // namespace

float GameTime() { return static_cast<float>(state->gameTime); }
float DeltaTime() { return state->deltaTime; }
float SmoothDeltaTime() { return state->smoothDeltaTime; }
float UnscaledTime() { return static_cast<float>(state->unscaledTime); }
float UnscaledDeltaTime() { return state->unscaledDeltaTime; }
float RealtimeSinceStartup() { return static_cast<float>(SinceStartup()); }
int FrameCount() { return state->frameCount; }
double PreciseGameTime() { return state->gameTime; }
float TimeScale() { return state->timeScale; }
// A negative scale becomes 0, which stops game time, so it never runs backwards.
void SetTimeScale(float scale) { state->timeScale = std::max(scale, 0.0f); }

void Start() { state->origin = Device<Clock>::Get().Seconds(); }

void Advance() {
  State& now = *state;
  const double elapsed = SinceStartup() - now.unscaledTime;
  // The limit applies before the scale: at scale 2, a stall of one second moves game time by 2/3
  // of a second.
  const double step = std::min(elapsed, kLongestStep) * now.timeScale;
  now.unscaledTime += elapsed;
  now.unscaledDeltaTime = static_cast<float>(elapsed);
  now.gameTime += step;
  now.deltaTime = static_cast<float>(step);
  // The first frame sets the average outright. Later ones move it a fifth of the way: from 0.010
  // towards 0.020 gives 0.012.
  now.smoothDeltaTime += (now.deltaTime - now.smoothDeltaTime) * (now.frameCount ? kSmoothing : 1);
  ++now.frameCount;
}

}  // namespace tl::Time
