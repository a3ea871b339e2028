#pragma once

#include "engine/core/event.h"
#include "engine/render/renderer.h"
#include "engine/text/text_block.h"
#include "engine/text/text_geometry.h"

namespace tl {

/// The base of the text components that stand in the world.
class TextRenderer : public Renderer {
 public:
  /// A font size of 100 is one unit to the em.
  static constexpr float kSizePerUnit = 100;

  Color color = Color::kWhite;
  /// Hides the text whenever it would read mirrored, as it does from behind.
  bool hideFromBehind = false;

  /// Raised when the mesh has been built anew, before it is drawn.
  Event<> rebuilt;

  /// In local space, four vertices to each character that leaves ink: bottom-left, top-left,
  /// top-right, bottom-right. Positions written here last until the layout changes.
  Mesh& GetMesh();

  bool IsSeenBy(const Camera& camera) const override;
  void Draw(DrawList& list) override;

  static void Describe(Type<TextRenderer>& type);

 protected:
  virtual TextBlock& Block() = 0;
  void Invalidate() { builtRevision_ = 0; }

 private:
  TextGeometry geometry_;
  int builtRevision_ = 0;
  Color builtColor_;
};

}  // namespace tl
