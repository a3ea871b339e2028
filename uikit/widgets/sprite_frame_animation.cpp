/*
 * Steps the object's Image through a list of sprites at a set rate. The play methods only set the
 * playing flag and direction; Update does the stepping and passes the new index to ShowFrame.
 * Stopping keeps the index and elapsed time, so Resume carries on from the same point.
 */
#include "uikit/widgets/sprite_frame_animation.h"

#include "engine/assets/resources.h"
#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/tools/math_tools.h"

namespace tl {

REGISTER_TYPE(SpriteFrameAnimation, MonoBehaviour);

void SpriteFrameAnimation::Describe(Type<SpriteFrameAnimation>& type) {
  type.Field("framesPerSecond", &SpriteFrameAnimation::framesPerSecond)
      .Field("frames", &SpriteFrameAnimation::frames)
      .Field("forward", &SpriteFrameAnimation::forward)
      .Field("playOnEnable", &SpriteFrameAnimation::playOnEnable)
      .Field("loop", &SpriteFrameAnimation::loop)
      .Method("Play", &SpriteFrameAnimation::Play)
      .Method("PlayReverse", &SpriteFrameAnimation::PlayReverse)
      .Method("Stop", &SpriteFrameAnimation::Stop)
      .Method("Resume", &SpriteFrameAnimation::Resume)
      .Method("ResetAndStop", &SpriteFrameAnimation::ResetAndStop)
      .Method("Restart", &SpriteFrameAnimation::Restart);
}

void SpriteFrameAnimation::Play() { playing = forward = true; }

void SpriteFrameAnimation::PlayReverse() {
  playing = true;
  forward = false;
}

void SpriteFrameAnimation::ResetAndStop() {
  frameIndex = 0;
  ShowFrame(frameIndex);
  Stop();
}

void SpriteFrameAnimation::Restart() {
  ResetAndStop();
  Play();
}

void SpriteFrameAnimation::ShowFrame(int index) {
  const auto targetImage = GetComponent<Image>();
  targetImage->sprite = frames.at(static_cast<std::size_t>(index));
  targetImage->SetNativeSize();
}

void SpriteFrameAnimation::Update() {
  if (!playing || frames.empty()) return;
  elapsed += Time::DeltaTime();
  // At 5 frames per second a step needs more than 0.2 seconds built up; a rate of zero never
  // steps.
  if (elapsed * framesPerSecond <= 1) return;
  elapsed = 0;
  const int next = frameIndex + (forward ? 1 : -1);
  // With four frames and loop off, forward from 3 gives 4, so playback stops and the index stays
  // 3.
  if (!loop && (next < 0 || next >= FrameCount())) return Stop();
  frameIndex = MathTools::WrapToCount(next, FrameCount());
  ShowFrame(frameIndex);
}

}  // namespace tl
