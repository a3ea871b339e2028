#pragma once

#include "engine/core/time.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// The clock that ignores the time scale, in seconds.
class RealTime : public MonoBehaviour {
 public:
  static float Time() { return tl::Time::UnscaledTime(); }
  static float DeltaTime() { return tl::Time::UnscaledDeltaTime(); }
};

}  // namespace tl
