#pragma once

#include <vector>

#include "engine/text/text_block.h"
#include "engine/text/text_geometry.h"
#include "engine/ui/graphic.h"

namespace tl {

/// The base of the text components of a canvas. The text is set in the object's rectangle.
class TextGraphic : public MaskableGraphic, public ILayoutElement {
 public:
  /// A plain rectangle behind the letters, in local space.
  struct Mark {
    Rect area;
    Color color;
  };

  /// An input field keeps its caret and its selection here.
  std::vector<Mark> marks;

  virtual TextBlock& Block() = 0;

  float PreferredWidth() override { return Block().PreferredSize().x; }
  float PreferredHeight() override { return Block().PreferredSize().y; }

 protected:
  explicit TextGraphic(QuadsFor quads) : quads_(quads) {}

  void OnPopulateMesh(VertexHelper& mesh) override;
  bool InputsChanged() override;
  Color MeshTint() const override { return Color::kWhite.WithAlpha(color.a); }
  void OnDraw(const GraphicPainter& painter) override;

 private:
  QuadsFor quads_;
  std::vector<GlyphRun> glyphs_;
  int builtRevision_ = 0;
  Color builtColor_;
};

}  // namespace tl
