/*
 * Sets, once on waking, the alpha that the object's image needs before it takes a hit; without an
 * image, nothing happens.
 */
#include "game/windows/alpha_hit_image.h"

#include "engine/core/describe.h"
#include "engine/ui/image.h"

namespace tl {

REGISTER_TYPE(AlphaHitImage, RuvoBehaviour);

void AlphaHitImage::Awake() {
  constexpr float kMinimumAlpha = 0.1f;
  RuvoBehaviour::Awake();
  if (const Ref<Image> image = GetComponent<Image>()) {
    image->alphaHitTestMinimumThreshold = kMinimumAlpha;
  }
}

}  // namespace tl
