#pragma once

#include "engine/render/renderer.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Keeps its object's renderer, and no other that shares its material, in one colour.
class RendererColor : public RuvoBehaviour {
 public:
  Ref<Renderer> targetRenderer;
  Color color = Color::kWhite;

  void ApplyColor();

  static void Describe(Type<RendererColor>& type);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace tl
