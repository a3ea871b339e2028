#pragma once

/// The time of the current frame, in seconds since the run began. Game time follows the time
/// scale; unscaled time does not.
namespace tl::Time {

float GameTime();
float DeltaTime();
/// The frame time, averaged over the last few frames.
float SmoothDeltaTime();
float UnscaledTime();
float UnscaledDeltaTime();
/// Read from the clock at the moment of the call.
float RealtimeSinceStartup();
int FrameCount();

/// Game time without the rounding that a float suffers in a long run.
double PreciseGameTime();

float TimeScale();
void SetTimeScale(float scale);

/// For the frame loop: these read the clock, to begin the run and to begin each frame.
void Start();
void Advance();

}  // namespace tl::Time
