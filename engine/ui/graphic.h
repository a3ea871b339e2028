#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/render/stencil.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace tl {

class DrawList;
class Material;
class Texture;

/// For `InputsChanged`: takes note of a value, and says whether it differs from the last.
template <class T>
bool Changed(T& seen, const T& now) {
  if (seen == now) return false;
  seen = now;
  return true;
}

/// Draws meshes for a graphic: in its place, with its colour and material, faded and masked.
struct GraphicPainter {
  DrawList& list;
  const Matrix4x4& localToWorld;
  Color tint;
  const AssetRef<Material>& material;
  StencilState stencil;

  void Draw(const Mesh& mesh, const AssetRef<Texture>& texture) const;
};

/// Something that a canvas draws and a pointer can hit. An object has one at most. Its mesh is kept
/// until its rectangle or its inputs change, and its colour is applied as it is drawn, so a fade
/// rebuilds nothing.
class Graphic : public UIBehaviour {
 public:
  Color color = Color::kWhite;
  bool raycastTarget = true;
  AssetRef<Material> material;  // none: the default

  /// Multiplies `color`. It belongs to the control that shows its state on this graphic.
  Color stateTint = Color::kWhite;

  /// Has the mesh rebuilt before it is next used.
  void SetVerticesDirty() { dirty_ = true; }
  /// Up to date, with the object's mesh effects applied.
  const VertexHelper& GetMesh();

  /// Whether a point of the rectangle's plane, in local space, hits the graphic.
  virtual bool IsHitAt(Vector2 localPoint) const;

  /// For the canvas. `alpha` is that of the canvas groups above.
  void Draw(DrawList& list, float alpha, const StencilState& stencil);
  /// For the canvas: how to draw under this many masks.
  virtual StencilState GetModifiedStencil(int /*stencilDepth*/) const { return {}; }

  static void Describe(Type<Graphic>& type);

 protected:
  /// Fills the empty mesh, with white for what is to have `color`. By default, the rectangle.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  /// Asked before each use of the mesh: has anything but the rectangle changed since last time?
  virtual bool InputsChanged() { return false; }
  virtual AssetRef<Texture> MainTexture() const { return nullptr; }

  /// What multiplies the mesh. A graphic that puts `color` into its vertices leaves it out here.
  virtual Color MeshTint() const { return color; }
  /// By default, `GetMesh` with `MainTexture`. Override it to draw with several textures.
  virtual void OnDraw(const GraphicPainter& painter);

 private:
  VertexHelper mesh_;
  Rect builtRect_;
  bool dirty_ = true;
};

/// A graphic that the masks above it clip.
class MaskableGraphic : public Graphic {
 public:
  bool maskable = true;

  StencilState GetModifiedStencil(int stencilDepth) const override;

  static void Describe(Type<MaskableGraphic>& type);
};

}  // namespace tl
