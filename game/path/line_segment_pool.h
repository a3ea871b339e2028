#pragma once

#include <span>

#include "engine/render/line_renderer.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

struct LineSegment {
  Vector3 start, end;
  Color colour;
};

/// Draws separate straight lines, and uses the hidden ones again before it makes more.
class LineSegmentPool : public RuvoBehaviour {
 public:
  Ref<GameObject> prefab;  // with a line of two positions
  Ref<Transform> parent;
  AssetRef<Material> material;  // optional
  bool useWorldSpace = false;
  float width = 0.1f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void DrawSegment(const LineSegment& segment);
  void DrawSegments(std::span<const LineSegment> segments);
  void HideAll();

  static void Describe(Type<LineSegmentPool>& type);

 protected:
  void Awake() override;

 private:
  Ref<LineRenderer> TakeLine();

  std::vector<Ref<LineRenderer>> pool;
};

}  // namespace tl
