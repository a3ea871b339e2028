/*
 * Holds what renderers share: their place in the list of active drawables, their choice of
 * material and the state that goes with each draw. `StateWith` joins texture, material and
 * properties, and adds the light's values when the material's shader is solid.
 */
#include "engine/render/renderer.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/active_list.h"

namespace tl {

REGISTER_TYPE(Renderer, Behaviour);

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("sharedMaterial", &Renderer::sharedMaterial)
      .Field("sortingLayerName", &Renderer::sortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Field("renderingLayerMask", &Renderer::renderingLayerMask);
}

// `own_` remembers the material last set through `SetMaterial`. Assigning `sharedMaterial`
// directly breaks the match, so the next call copies again. The test for none is needed because
// two empty pointers would compare equal.
const AssetRef<Material>& Renderer::GetMaterial() {
  if (!sharedMaterial || sharedMaterial != own_.lock()) {
    SetMaterial(sharedMaterial ? MakeAsset<Material>(*sharedMaterial) : MakeAsset<Material>());
  }
  return sharedMaterial;
}

void Renderer::SetMaterial(AssetRef<Material> material) {
  sharedMaterial = std::move(material);
  own_ = sharedMaterial;
}

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.Sees(*gameObject); }

int Renderer::RenderQueue() const {
  return sharedMaterial ? sharedMaterial->renderQueue : Drawable::RenderQueue();
}

void Renderer::OnEnable() { ActiveList<Drawable>::Add(this); }
void Renderer::OnDisable() { ActiveList<Drawable>::Remove(this); }

// The state points to a block inside this renderer, not to a copy. A later call refills
// `litProperties_`, which changes what an earlier lit state points to.
DrawState Renderer::StateWith(AssetRef<Texture> texture) const {
  DrawState state{std::move(texture), sharedMaterial, &propertyBlock};
  if (sharedMaterial && sharedMaterial->shader && sharedMaterial->shader->solid) {
    const Light* light = Light::Current();
    litProperties_ = propertyBlock;
    // 1 if the masks share a bit, as 3 and 2 do; 0 if they do not, as with 1 and 2, or if there is
    // no light.
    litProperties_.SetFloat("_Lit", light && (light->renderingLayerMask & renderingLayerMask));
    litProperties_.SetFloat("_ReceiveShadows", receiveShadows);
    state.properties = &litProperties_;
  }
  return state;
}

}  // namespace tl
