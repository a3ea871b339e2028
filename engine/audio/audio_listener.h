#pragma once

#include "engine/scene/behaviour.h"

namespace tl {

/// The player's ears: sources are heard only while one of these is enabled. Its place is of no
/// account, since all sound is flat.
class AudioListener : public Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tl
