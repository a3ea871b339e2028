#pragma once

#include "engine/render/renderer.h"
#include "framework/tween/tween_base.h"

namespace tl {

/// Dissolves what its object's renderer draws: whole at 0, gone at 1. It plays once, in game time.
class TweenMaterialFloat : public TweenBase {
 public:
  AssetRef<Material> material;  // none: a new one on the shader "dissolve"
  float value = 0;
  float tweenDuration = 0;  // becomes `duration` on waking
  float from = 0, to = 0;
  Ref<Renderer> targetRenderer;

  void SetStartToCurrentValue() override { from = value; }
  void SetEndToCurrentValue() override { to = value; }

  static void Describe(Type<TweenMaterialFloat>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace tl
