#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Keeps the texture of its object's renderer turning. The material needs the shader "turning".
class MaterialTransformAnimator : public MonoBehaviour {
 public:
  Vector3 rotationSpeed;  // degrees a second of game time
  Ref<Renderer> targetRenderer;
  AssetRef<Material> targetMaterial;

  static void Describe(Type<MaterialTransformAnimator>& type);

 protected:
  void Awake() override;
  void Start() override { StartCoroutine(Turn()); }

 private:
  Coroutine Turn();
};

}  // namespace tl
