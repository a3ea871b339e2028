#pragma once

#include "engine/ui/graphic.h"

namespace tl {

/// Changes the mesh of its object's graphic, each time that is rebuilt.
class BaseMeshEffect : public UIBehaviour {
 public:
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
  /// Asked before each use of the mesh, like the graphic's own.
  virtual bool InputsChanged() { return false; }

  bool IsActive() const { return IsActiveAndEnabled(); }
  Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

 protected:
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }

  void SetVerticesDirty() const;
};

/// The least and the greatest x; both 0 without vertices.
inline std::pair<float, float> HorizontalSpan(std::span<const UIVertex> vertices) {
  float left = vertices.empty() ? 0 : vertices[0].position.x, right = left;
  for (const UIVertex& vertex : vertices) {
    left = std::min(left, vertex.position.x);
    right = std::max(right, vertex.position.x);
  }
  return {left, right};
}

}  // namespace tl
