#pragma once

#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/mesh.h"

namespace tl {

/// The outline of a set of cells, as scissors would cut it: a little inside the cells, with round
/// corners. A cell is given by its lower-left corner. Texture coordinates are the positions.
class PaperShape {
 public:
  /// A line that runs beside the outline, `offset` outside it.
  struct Ring {
    float offset, alpha;
  };

  PaperShape(const std::vector<Vector2>& cells, float inset, float cornerRadius);

  /// All that the outline encloses.
  void AppendInside(Mesh& mesh) const;
  /// The strips between each ring and the next.
  void AppendBands(Mesh& mesh, std::span<const Ring> rings) const;

 private:
  struct EdgePoint {
    Vector2 position, normal;
  };

  /// The shape is cut into blocks along the lines on which its outline turns, and those into
  /// quarters. Neighbours share their corners, so no crack shows when the paper is turned.
  struct Quarter {
    std::vector<Vector2> fan;     // its hub first
    std::vector<EdgePoint> edge;  // its part of the outline, if any
  };

  Quarter QuarterOf(const Rect& block, Vector2 side, const std::vector<Vector2>& cells) const;

  float inset_, cornerRadius_;
  std::vector<Quarter> quarters_;
};

/// The smallest rectangle around the cells.
Rect BoundsOf(const std::vector<Vector2>& cells);

/// The roomiest rectangle that lies wholly on the cells: the place for a picture or a caption.
Rect LargestBlockOf(const std::vector<Vector2>& cells);

}  // namespace tl
