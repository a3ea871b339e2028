/*
 * Builds the tweens of two ready-made transitions, one a plain fade and the other a slide combined
 * with a fade. Each Setup lets the base class prepare itself first and then adds its own tweens.
 */
#include "uikit/presenters/fade_presets.h"

#include "engine/core/describe.h"
#include "framework/tween/transform_tweens.h"
#include "framework/tween/tween_alpha.h"

namespace tl {

REGISTER_TYPE(AlphaTweenPreset, TweenPreset);
REGISTER_TYPE(SlideFadeTweenPreset, TweenPreset);

void AlphaTweenPreset::Describe(Type<AlphaTweenPreset>& type) {
  type.Field("fromAlpha", &AlphaTweenPreset::fromAlpha)
      .Field("toAlpha", &AlphaTweenPreset::toAlpha);
}

void AlphaTweenPreset::Setup() {
  TweenPreset::Setup();
  CreateTween<TweenAlpha>(fromAlpha, toAlpha);
}

void SlideFadeTweenPreset::Describe(Type<SlideFadeTweenPreset>& type) {
  type.Field("reversed", &SlideFadeTweenPreset::reversed)
      .Field("fadeCurve", &SlideFadeTweenPreset::fadeCurve)
      .Field("fadeDuration", &SlideFadeTweenPreset::fadeDuration);
}

void SlideFadeTweenPreset::Setup() {
  TweenPreset::Setup();
  const bool outward = reversed == 1;
  // Slide and fade get the same direction flag, so that they cannot run against each other. The
  // end points stay in the order of the way in.
  CreateTween<TweenPosition>(PointAbove(), RestingPoint(), outward);
  CreateFade(fadeCurve, fadeDuration, outward);
}

}  // namespace tl
