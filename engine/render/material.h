#pragma once

#include "engine/render/material_property_block.h"
#include "engine/render/shader.h"
#include "engine/render/stencil.h"
#include "engine/render/texture.h"

namespace tl {

/// Says that an asset made by code is never saved, and stays for as long as it is held. That is
/// true of all of them here, so the flag only records the maker's intent.
enum class HideFlags { None = 0, DontSave = 52 };

/// A shader and the values that it draws with. To copy one: `MakeAsset<Material>(*original)`.
/// docs/drawing.md has the file format.
class Material : public MaterialPropertyBlock {
 public:
  static constexpr int kSolidQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  AssetRef<Shader> shader;        // none: the default
  Color color = Color::kWhite;    // multiplies the colours of the mesh
  AssetRef<Texture> mainTexture;  // for a draw that brings no texture of its own
  Vector2 mainTextureScale = Vector2::kOne;
  Vector2 mainTextureOffset;
  StencilState stencil;
  int renderQueue;  // within one sorting order, the lower is drawn first
  HideFlags hideFlags = HideFlags::None;

  explicit Material(AssetRef<Shader> drawnBy = {});

  static constexpr std::string_view kExtensions[] = {".yaml"};
  static AssetRef<Material> FromFile(const ResourceFile& file);
};

}  // namespace tl
