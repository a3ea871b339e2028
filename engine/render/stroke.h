#pragma once

#include "engine/render/mesh.h"

namespace tl {

/// A band along a list of points in the xy plane. Its bends are rounded outside and do not overlap
/// inside, so that a translucent one has an even colour. u runs along it and v across, both 0..1.
struct Stroke {
  std::vector<Vector3> points;
  float startWidth = 1, endWidth = 1;
  Color startColor = Color::kWhite, endColor = Color::kWhite;
  bool roundCaps = false;

  void AppendMesh(Mesh& mesh) const;
  bool operator==(const Stroke&) const = default;
};

}  // namespace tl
