/*
 * Keeps a texture's pixels on the CPU side and hands the graphics device what it has not seen. A
 * writable texture gathers writes in one region, which Apply moves to a second, and TakeChange
 * copies that out with premultiplied alpha. A texture from a file takes another path: its device
 * pixels come from a background decoding at the wanted scale, while reads by code use a separate
 * copy at the design size. Both kinds fill the CPU copy only when something asks for it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/counted.h"
#include "engine/core/debug.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/image_decoder.h"

namespace tl {
namespace {

/// The screen on which a design pixel is one pixel.
constexpr Vector2 kDesignScreen{1920, 1080};
/// Vector art is drawn again when the screen's scale has changed by more than this fraction.
constexpr float kScaleTolerance = 0.08f;

int liveCount = 0;  // of the process, so that a texture that outlives its run is counted

// The smallest rectangle around both, which may take in pixels of neither: 2 by 2 at (0, 0) and at
// (6, 6) give 8 by 8. An empty one is passed over, or its position would stretch the result.
PixelRect Union(PixelRect a, PixelRect b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

std::size_t Product(int a, int b) {
  return static_cast<std::size_t>(a) * static_cast<std::size_t>(b);
}

}  // namespace

Texture::Texture() { ++liveCount; }
Texture::~Texture() { --liveCount; }
int Texture::LiveCount() { return liveCount; }

// The delegated constructor has finished before the check, so a throw here still runs the
// destructor and the live count stays right.
Texture::Texture(int width, int height, TextureFormat format, bool mipmaps) : Texture() {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) {
    throw std::invalid_argument(fmt::format("a texture cannot be {} by {} pixels", width, height));
  }
  width_ = width;
  height_ = height;
  format_ = format;
  mipmaps_ = mipmaps;
  // The whole texture counts as applied, so the device gets its blank pixels even if nobody
  // writes.
  applied_ = {0, 0, width, height};
}

Texture::Texture(const ImageFile& image) : Texture(image.width, image.height) {
  mipmaps_ = true;
  // Nothing to send from the CPU copy: the device's pixels come from the decoder.
  applied_ = {};
  source_ = std::make_unique<ImageFile>(image);
  if (image.repeats) wrapMode = TextureWrapMode::Repeat;
}

AssetRef<Texture> Texture::CreateRenderTarget(int width, int height) {
  auto target = MakeAsset<Texture>(width, height);
  // With no region applied, TakeChange has nothing to send that could cover what a pass has drawn.
  target->applied_ = {};
  return target;
}

AssetRef<Texture> Texture::FromFile(const ResourceFile& file) {
  auto texture = MakeAsset<Texture>(ImageFile::Read(file.file));
  texture->name = file.Name();
  return texture;
}

// Fills the copy on first use, so that a texture merely drawn from a file never holds one. It is
// decoded with straight alpha at the design size, whatever scale the device has.
std::vector<std::uint8_t>& Texture::Bytes() const {
  if (!bytes_.empty()) return bytes_;
  if (source_) {
    ImageDecoder& decoder = Device<ImageDecoder>::Get();
    bytes_ = decoder.Start(*source_, width_, height_, ImageDecoder::Alpha::Straight)->Take().bytes;
  } else {
    const std::uint8_t blank = format_ == TextureFormat::Coverage ? 0 : 255;
    bytes_.assign(Product(width_, height_) * PixelSize(), blank);
  }
  return bytes_;
}

Color32 Texture::GetPixel(int x, int y) const {
  const auto wrap = [this](int at, int size) {
    // The remainder of a negative number is negative, hence the second step: -1 in a width of 8
    // becomes -1, then 7, then 7.
    return wrapMode == TextureWrapMode::Repeat ? (at % size + size) % size
                                               : std::clamp(at, 0, size - 1);
  };
  const std::size_t index = Product(wrap(y, height_), width_) + wrap(x, width_);
  const std::uint8_t* pixel = &Bytes()[index * PixelSize()];
  if (format_ == TextureFormat::Coverage) return {255, 255, 255, *pixel};
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Color Texture::GetPixelBilinear(Vector2 uv) const {
  const auto texel = [this](float at, int size) {
    const bool repeats = wrapMode == TextureWrapMode::Repeat;
    // Pixel centres lie at halves. In a width of 4, u = 0.5 gives 1.5, an even mix of pixels 1 and
    // 2. At u = 0 it gives -0.5, and GetPixel wraps or clamps pixel -1.
    return (repeats ? Mathf::Repeat(at, 1) : Mathf::Clamp01(at)) * static_cast<float>(size) - 0.5f;
  };
  const Vector2 at{texel(uv.x, width_), texel(uv.y, height_)};
  const int x = Mathf::FloorToInt(at.x), y = Mathf::FloorToInt(at.y);
  const auto row = [&](int r) {
    return Lerp(GetPixel(x, r).ToColor(), GetPixel(x + 1, r).ToColor(), at.x - std::floor(at.x));
  };
  return Lerp(row(y), row(y + 1), at.y - std::floor(at.y));
}

std::vector<Color32> Texture::GetPixels() const {
  std::vector<Color32> pixels(Product(width_, height_));
  const std::vector<std::uint8_t>& bytes = Bytes();
  if (format_ == TextureFormat::Coverage) {
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = {255, 255, 255, bytes[i]};
  } else {
    std::memcpy(static_cast<void*>(pixels.data()), bytes.data(), bytes.size());
  }
  return pixels;
}

void Texture::SetPixels(std::span<const Color32> pixels) {
  const PixelRect whole{0, 0, width_, height_};
  // RGB is stored in four bytes as well, so only coverage needs converting, and it keeps just the
  // alpha. A wrong count is left for Write to reject.
  if (format_ != TextureFormat::Coverage) {
    return Write(whole,
                 {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
  }
  std::vector<std::uint8_t> coverage;
  for (const Color32 pixel : pixels) coverage.push_back(pixel.a);
  Write(whole, coverage);
}

void Texture::Write(PixelRect region, std::span<const std::uint8_t> bytes) {
  // Every check comes before the first copy, so a rejected write changes nothing.
  if (source_) throw std::logic_error(source_->file + ": a texture from a file is read-only");
  if (!region.FitsIn(width_, height_)) {
    throw std::out_of_range(fmt::format("{} by {} pixels at ({}, {}) do not fit the texture",
                                        region.width, region.height, region.x, region.y));
  }
  const std::size_t rowSize = region.width * PixelSize();
  if (bytes.size() != rowSize * region.height) {
    throw std::invalid_argument(fmt::format("{} not {} by {} pixels",
                                            Counted(bytes.size(), "byte is", "bytes are"),
                                            region.width, region.height));
  }
  if (region.IsEmpty()) return;

  for (int row = 0; row < region.height; ++row) {
    std::uint8_t* to = &Bytes()[(Product(region.y + row, width_) + region.x) * PixelSize()];
    std::memcpy(to, &bytes[row * rowSize], rowSize);
    if (format_ != TextureFormat::RGB) continue;
    // Whatever alpha the caller passed, RGB is stored opaque, so readers can treat it as RGBA.
    for (std::size_t alpha = 3; alpha < rowSize; alpha += 4) to[alpha] = 255;
  }
  written_ = Union(written_, region);
}

void Texture::ReadPixels(const Rect& screenRect, int x, int y) {
  const Bitmap screen =
      Graphics::ReadScreen({Mathf::ToInt(screenRect.x), Mathf::ToInt(screenRect.y),
                            Mathf::ToInt(screenRect.width), Mathf::ToInt(screenRect.height)});
  Write({x, y, screen.width, screen.height}, screen.bytes);
}

// Adds to what the device has not yet taken, so several calls between two draws lose nothing.
void Texture::Apply() { applied_ = Union(applied_, std::exchange(written_, {})); }

float Texture::WantedScale() const {
  if (!source_->isVector) return 1;
  // The tighter side decides: a screen of 1920 by 540 gives 0.5.
  const float fit = std::min(static_cast<float>(Screen::Width()) / kDesignScreen.x,
                             static_cast<float>(Screen::Height()) / kDesignScreen.y);
  // Keeps the longer side within the limit: art 4096 wide is never scaled by more than 2.
  return std::min(fit * source_->resolution,
                  kMaxSize / static_cast<float>(std::max(width_, height_)));
}

void Texture::Prefetch() {
  // One decoding at a time. A finished one also blocks the next until TakeDecoded collects it.
  if (!source_ || decoding_) return;
  const float scale = WantedScale();
  // The scale starts at 0, so the first call always decodes. After 1, a scale of 1.05 is let be
  // and 1.1 decodes again. Bitmaps always want 1 and are decoded once.
  if (std::abs(scale - scale_) <= scale_ * kScaleTolerance) return;

  // Recorded before the outcome is known, so a file that fails is not tried again each frame at
  // the same scale.
  scale_ = scale;
  const auto scaled = [scale](int side) {
    return std::max(1, Mathf::RoundToInt(static_cast<float>(side) * scale));
  };
  decoding_ = Device<ImageDecoder>::Get().Start(*source_, scaled(width_), scaled(height_),
                                                ImageDecoder::Alpha::Premultiplied);
}

std::optional<Texture::Change> Texture::TakeDecoded() {
  Prefetch();
  // Only the first picture is waited for. Later the device keeps the old one until the new one is
  // done.
  if (!decoding_ || (delivered_ && !decoding_->IsDone())) return {};
  delivered_ = true;
  try {
    // The exchange clears the member even if Take throws, which leaves Prefetch free to start
    // another.
    Bitmap pixels = std::exchange(decoding_, nullptr)->Take();
    return Change{pixels.width, pixels.height, 0, 0, std::move(pixels)};
  } catch (const DataError& error) {
    Debug::LogError("{}", error.what());
    return {};
  }
}

std::optional<Texture::Change> Texture::TakeChange() {
  if (source_) return TakeDecoded();
  if (applied_.IsEmpty()) return {};

  const PixelRect region = std::exchange(applied_, {});
  const std::size_t rowSize = region.width * PixelSize();
  Bitmap pixels{region.width, region.height, {}, format_ == TextureFormat::RGB};
  pixels.bytes.reserve(rowSize * region.height);
  for (int row = 0; row < region.height; ++row) {
    // Rows of a region are not adjacent in the full texture, so each is copied by itself.
    const std::uint8_t* from = &Bytes()[(Product(region.y + row, width_) + region.x) * PixelSize()];
    pixels.bytes.insert(pixels.bytes.end(), from, from + rowSize);
  }
  // Works on the outgoing copy, so code still reads straight alpha. RGB is opaque and coverage has
  // no colour to multiply.
  if (format_ == TextureFormat::RGBA) Premultiply(pixels.bytes.data(), pixels.bytes.size() / 4);
  return Change{width_, height_, region.x, region.y, std::move(pixels)};
}

}  // namespace tl
