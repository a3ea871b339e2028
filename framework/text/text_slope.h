#pragma once

#include "engine/ui/base_mesh_effect.h"

namespace tl {

/// A tool for shaping text meshes: tilts its graphic, and keeps a marker object at every vertex.
class TextSlope : public BaseMeshEffect {
 public:
  float factor = 1;  // the rise across the whole width
  Ref<GameObject> markerTemplate;
  Ref<Transform> markerParent;

  /// A mesh without width is not tilted.
  void ModifyMesh(VertexHelper& mesh) override;
  bool InputsChanged() override { return Changed(builtFactor_, factor); }
  void ClearMarkers();

  static void Describe(Type<TextSlope>& type);

 private:
  void PlaceMarker(int index, Vector3 position);

  float builtFactor_ = 1;
};

}  // namespace tl
