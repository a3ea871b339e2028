#pragma once

#include "engine/render/kept_mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tl {

/// Draws a piece of paper cut to a set of cells, or only a rim along its edge.
class CutPaper : public Renderer {
 public:
  /// Lengths are in cells.
  struct Cut {
    std::vector<Vector2> cells;  // lower-left corners, in local space
    float inset = 0.045f;        // from the cells' border to the paper's edge
    float cornerRadius = 0.17f;
    float rimWidth = 0;  // inward from the edge; 0 fills the whole shape
    float softness = 0;  // how far the edge fades outward; at least a pixel

    bool operator==(const Cut&) const = default;
    static void Describe(Type<Cut>& type);
  };

  Cut cut;
  Color color = Color::kWhite;
  AssetRef<Sprite> pattern;  // repeats once a cell; the material says how it shows

  void Draw(DrawList& list) override;

  static void Describe(Type<CutPaper>& type);

 private:
  void Rebuild();

  Cut built_;
  float builtPixel_ = 0;
  KeptMesh mesh_;
};

}  // namespace tl
