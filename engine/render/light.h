#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace tl {

/// Light from far away, along the object's z axis, for what the shader "lit" draws. Only the
/// oldest enabled one shines.
class Light : public Behaviour {
 public:
  Color color = Color::kWhite;
  float intensity = 1;
  int renderingLayerMask = 1;
  float shadowRange = 12;  // units around the object's position within which shadows fall

  /// The one that shines; none in the dark.
  static const Light* Current();

  static void Describe(Type<Light>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tl
