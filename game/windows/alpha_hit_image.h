#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Lets pointers pass through the nearly transparent pixels of its object's image.
class AlphaHitImage : public RuvoBehaviour {
 protected:
  void Awake() override;
};

}  // namespace tl
