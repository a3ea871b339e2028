#pragma once

#include "engine/ui/base_mesh_effect.h"

namespace tl {

/// Bends a text, or any other graphic, into an arch across its own width.
class CurveEffect : public BaseMeshEffect {
 public:
  /// How far the middle rises above the ends, in local units. Below zero it sags.
  float strength = 0;

  void ModifyMesh(VertexHelper& mesh) override;
  bool InputsChanged() override { return Changed(builtStrength_, strength); }

  static void Describe(Type<CurveEffect>& type);

 private:
  float builtStrength_ = 0;
};

}  // namespace tl
