/*
 * Has the object's graphic, if any, rebuild its mesh when an effect is switched.
 */
#include "engine/ui/base_mesh_effect.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(BaseMeshEffect, UIBehaviour);

void BaseMeshEffect::SetVerticesDirty() const {
  if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace tl
