#pragma once

#include "engine/render/renderer.h"
#include "engine/render/stroke.h"

namespace tl {

/// Draws a band through a list of points, flat in the xy plane, with rounded bends. The material's
/// texture is stretched over the whole length: u runs from 0 at the start to 1 at the end.
class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions = std::vector<Vector3>(2);
  bool useWorldSpace = true;
  float startWidth = 1, endWidth = 1;  // world units, whatever the object's scale
  Color startColor = Color::kWhite, endColor = Color::kWhite;
  bool roundCaps = false;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const { return positions.at(static_cast<std::size_t>(index)); }
  void SetPosition(int index, Vector3 position) {
    positions.at(static_cast<std::size_t>(index)) = position;
  }

  void Draw(DrawList& list) override;

  static void Describe(Type<LineRenderer>& type);

 private:
  Stroke built_;
  Mesh mesh_;
};

}  // namespace tl
