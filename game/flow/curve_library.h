#pragma once

#include "engine/core/animation_curve.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// The curves that shape the game's movements.
class CurveLibrary : public MonoBehaviour {
 public:
  enum Entry : std::size_t { kGlide, kLand, kWobble };

  std::vector<AnimationCurve> curves;

  /// The one in the resources.
  static Ref<CurveLibrary> Load();

  static void Describe(Type<CurveLibrary>& type);
};

}  // namespace tl
