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

  /// A quarter of a cell: the fan from its centre through `first`, `edge` and `last`.
  struct Quarter {
    Vector2 center, first, last;
    std::vector<EdgePoint> edge;
    bool cutByOutline;
  };

  std::vector<Quarter> quarters_;
};

/// The smallest rectangle around the cells.
Rect BoundsOf(const std::vector<Vector2>& cells);

/// The roomiest rectangle that lies wholly on the cells: the place for a picture or a caption.
Rect LargestBlockOf(const std::vector<Vector2>& cells);

}  // namespace tl
