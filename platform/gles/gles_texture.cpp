/*
 * Keeps a GL texture in step with an engine texture: the first bind creates it, and every bind
 * uploads whatever change the engine texture hands over. The upload, wrap, mipmap and allocation
 * calls name no texture, so they act on the one bound to the active unit, and binding has to come
 * first. Drawing into a texture starts with the same bind, then adds a frame buffer that is made
 * once and kept until destruction.
 */
#include "platform/gles/gles_texture.h"

namespace tl {
namespace {

GLenum Channels(TextureFormat format) {
  return format == TextureFormat::Coverage ? GL_RED : GL_RGBA;
}

}  // namespace

GlesTexture::GlesTexture() {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

GlesTexture::~GlesTexture() {
  // A texture that was never drawn into still has zeros here, which GL ignores.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depthStencil_);
  glDeleteTextures(1, &name_);
}

GlesTexture& GlesTexture::Bind(Texture& texture) {
  if (!texture.resource) texture.resource = std::make_unique<GlesTexture>();
  auto& self = static_cast<GlesTexture&>(*texture.resource);
  glBindTexture(GL_TEXTURE_2D, self.name_);

  if (const auto change = texture.TakeChange()) self.Upload(*change, texture.Format());
  // The member starts empty, so the first bind sets both directions whatever the mode is.
  if (self.wrapMode_ != texture.wrapMode) {
    self.wrapMode_ = texture.wrapMode;
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  return self;
}

void GlesTexture::BindAsTarget(Texture& texture) {
  GlesTexture& self = Bind(texture);
  // Zero means that there is no frame buffer yet. Later calls stop here, so what was drawn before
  // is kept.
  if (self.framebuffer_) return glBindFramebuffer(GL_FRAMEBUFFER, self.framebuffer_);

  self.Allocate(texture.Width(), texture.Height(), TextureFormat::RGBA);
  glGenRenderbuffers(1, &self.depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, self.depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, self.width_, self.height_);
  glGenFramebuffers(1, &self.framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, self.framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, self.name_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            self.depthStencil_);
}

void GlesTexture::UseMipmaps(bool use) {
  if (use != std::exchange(mipmapsInUse_, use)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    use ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  // Only `Upload` makes the mipmaps stale, so several uploads between two uses cost one
  // generation.
  if (use && !std::exchange(mipmapsFresh_, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlesTexture::Allocate(int width, int height, TextureFormat format) {
  width_ = width;
  height_ = height;
  const bool coverage = format == TextureFormat::Coverage;
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, width, height, 0, Channels(format),
               GL_UNSIGNED_BYTE, nullptr);
  // Without the swizzle, a coverage byte of 128 would be sampled as red 128, no green or blue, and
  // full alpha. With it all four channels read 128.
  if (!coverage) return;
  // Premultiplied white has its alpha in every channel.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void GlesTexture::Upload(const Texture::Change& change, TextureFormat format) {
  // The size starts at 0 by 0, so the first change with pixels allocates. A later one of the same
  // size only overwrites its own rectangle.
  if (change.width != width_ || change.height != height_) {
    Allocate(change.width, change.height, format);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, change.pixels.width, change.pixels.height,
                  Channels(format), GL_UNSIGNED_BYTE, change.pixels.bytes.data());
  opaque_ = change.pixels.opaque;
  mipmapsFresh_ = false;
}

}  // namespace tl
