/*
 * Plays one tween of the target's z rotation: `Play` lets `Init` fill in a missing target or
 * curve, then `Run` starts the tween.
 */
#include "game/cards/wobble.h"

#include "engine/core/describe.h"
#include "framework/tween/transform_tweens.h"
#include "game/cards/play_once.h"
#include "game/flow/curve_library.h"

namespace tl {

REGISTER_TYPE(Wobble, RuvoBehaviour);

void Wobble::Describe(Type<Wobble>& type) {
  type.Field("target", &Wobble::target)
      .Field("curve", &Wobble::curve)
      .Field("angles", &Wobble::angles)
      .Field("duration", &Wobble::duration)
      .Method("Play", &Wobble::Play);
}

void Wobble::Play() {
  Init();
  Run();
}

void Wobble::Init() {
  if (!target) target = gameObject;
  if (!curve) curve = CurveLibrary::Load()->curves.at(CurveLibrary::kWobble);
}

void Wobble::Run() {
  // Sets the flag and tests its old value in one go; the tween's end callback clears it again.
  if (std::exchange(busy, true)) return;
  PlayOnce<TweenRotation>(target, {0, 0, angles.x}, {0, 0, angles.y}, {duration, curve},
                          {this, [this] { busy = false; }});
}

}  // namespace tl
