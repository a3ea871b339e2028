/*
 * Puts a light in the shared list of active lights when it is enabled and takes it out when it is
 * disabled, so that the list's front entry can serve as the current light.
 */
#include "engine/render/light.h"

#include "engine/core/describe.h"
#include "engine/scene/active_list.h"

namespace tl {

REGISTER_TYPE(Light, Behaviour);

void Light::Describe(Type<Light>& type) {
  type.Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("renderingLayerMask", &Light::renderingLayerMask)
      .Field("shadowRange", &Light::shadowRange);
}

const Light* Light::Current() {
  const std::vector<Light*>& lights = ActiveList<Light>::All();
  return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() { ActiveList<Light>::Add(this); }
void Light::OnDisable() { ActiveList<Light>::Remove(this); }

}  // namespace tl
