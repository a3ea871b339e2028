/*
 * Draws paper from a mesh that is kept between frames and rebuilt only when the cut or the size of
 * a screen pixel changes. PaperShape supplies the geometry. Colour, pattern and transform are
 * applied at each draw, so changing them costs no rebuild.
 */
#include "game/cards/cut_paper.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "game/cards/paper_shape.h"

namespace tl {

REGISTER_TYPE(CutPaper, Renderer);

namespace {

/// The width of one pixel of the screen, in cells.
float PixelSize() {
  constexpr float kDesignPixel = 0.01f;
  const Ref<Camera> camera = Camera::Main();
  // The orthographic size is half the height of the view: a size of 5 on a screen 1000 pixels high
  // gives 0.01.
  return camera ? 2 * camera->orthographicSize / static_cast<float>(Screen::Height())
                : kDesignPixel;
}

}  // namespace

void CutPaper::Cut::Describe(Type<Cut>& type) {
  type.Field("cells", &Cut::cells)
      .Field("inset", &Cut::inset)
      .Field("cornerRadius", &Cut::cornerRadius)
      .Field("rimWidth", &Cut::rimWidth)
      .Field("softness", &Cut::softness);
}

void CutPaper::Describe(Type<CutPaper>& type) {
  type.Field("cut", &CutPaper::cut)
      .Field("color", &CutPaper::color)
      .Field("pattern", &CutPaper::pattern);
}

void CutPaper::Draw(DrawList& list) {
  // `builtPixel_` starts at 0, which no real pixel size equals, so the first draw builds even a
  // default cut.
  if (cut != built_ || PixelSize() != builtPixel_) Rebuild();
  list.Add(mesh_, transform->LocalToWorld(), color,
           StateWith(pattern ? pattern->texture : nullptr));
}

void CutPaper::Rebuild() {
  built_ = cut;
  builtPixel_ = PixelSize();
  Mesh& mesh = mesh_.Edit();
  mesh.Clear();

  // Edges fade over a pixel, which is all the anti-aliasing that they get.
  const PaperShape shape(cut.cells, cut.inset, cut.cornerRadius);
  // From the inside out. A rim of 0.05 with a pixel of 0.01 has its rings at -0.06, -0.05, 0 and
  // 0.01.
  const PaperShape::Ring rings[] = {{-cut.rimWidth - builtPixel_, 0},
                                    {-cut.rimWidth, 1},
                                    {0, 1},
                                    {std::max(cut.softness, builtPixel_), 0}};
  if (cut.rimWidth > 0) return shape.AppendBands(mesh, rings);
  shape.AppendInside(mesh);
  // A filled shape needs only the outer fade.
  shape.AppendBands(mesh, std::span(rings).last(2));
}

}  // namespace tl
