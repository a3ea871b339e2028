#pragma once

#include "engine/core/named_enum.h"
#include "engine/render/mesh.h"

namespace tl {

NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial360);

/// The side that a fill starts from. A straight fill that is given a side it cannot start from
/// takes the left or the bottom.
NAMED_ENUM(FillOrigin, Bottom, Right, Top, Left);

/// A part of a picture, as a bar or a clock's hand shows it.
struct Fill {
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;  // clamped to 0..1

  void AppendMesh(Mesh& mesh, const Rect& area, const Rect& uv) const;
  bool operator==(const Fill&) const = default;
};

}  // namespace tl
