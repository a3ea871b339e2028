/*
 * Writes `color` to the renderer's material again on every update, so a change of the field from
 * anywhere shows without a setter; an object without a renderer is left alone.
 */
#include "uikit/effects/renderer_color.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RendererColor, RuvoBehaviour);

void RendererColor::Describe(Type<RendererColor>& type) {
  type.Field("color", &RendererColor::color).Method("ApplyColor", &RendererColor::ApplyColor);
}

void RendererColor::ApplyColor() {
  if (targetRenderer) targetRenderer->GetMaterial()->color = color;
}

void RendererColor::Awake() {
  RuvoBehaviour::Awake();
  targetRenderer = GetComponent<Renderer>();
}

void RendererColor::Update() {
  RuvoBehaviour::Update();
  ApplyColor();
}

}  // namespace tl
