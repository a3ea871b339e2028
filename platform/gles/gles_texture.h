#pragma once

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace tl {

/// A texture's copy on the device, and its frame buffer if passes draw into it.
class GlesTexture final : public DeviceResource {
 public:
  /// Brought up to date, and bound to the active texture unit.
  static GlesTexture& Bind(Texture& texture);
  /// Makes it what is drawn into.
  static void BindAsTarget(Texture& texture);

  GlesTexture();
  GlesTexture(const GlesTexture&) = delete;
  GlesTexture& operator=(const GlesTexture&) = delete;
  ~GlesTexture() override;

  /// In texels; zero when there is nothing to show, as for a broken file.
  Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  bool IsOpaque() const { return opaque_; }

  /// For the bound texture. Mipmaps are made when they are first asked for.
  void UseMipmaps(bool use);

 private:
  void Allocate(int width, int height, TextureFormat format);
  void Upload(const Texture::Change& change, TextureFormat format);

  GLuint name_ = 0, framebuffer_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
  bool opaque_ = false;
  bool mipmapsFresh_ = false, mipmapsInUse_ = false;
  std::optional<TextureWrapMode> wrapMode_;
};

}  // namespace tl
