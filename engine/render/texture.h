#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/assets/resources.h"
#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/device_resource.h"

namespace tl {

class Decoding;
struct ImageFile;

/// `Coverage` is one byte a pixel, and draws as white with that alpha.
enum class TextureFormat { RGBA, RGB, Coverage };
enum class TextureWrapMode { Clamp, Repeat };

/// A picture to draw with: from a file, written by code, or drawn into by a camera. Row 0 is the
/// bottom one, and colours read and written here have straight alpha.
///
/// A file is decoded when it is first drawn, vector art for the screen's present scale. Its size
/// and its pixels are always those of the design.
class Texture {
 public:
  static constexpr int kMaxSize = 8192;

  std::string name;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  /// A writable texture: opaque white, or without coverage.
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA, bool mipmaps = false);
  explicit Texture(const ImageFile& image);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// Something for a pass to draw into. Its pixels exist on the device only.
  static AssetRef<Texture> CreateRenderTarget(int width, int height);

  static constexpr std::string_view kExtensions[] = {".svg", ".png"};
  static AssetRef<Texture> FromFile(const ResourceFile& file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  bool HasMipmaps() const { return mipmaps_; }
  /// None unless it came from a file.
  const ImageFile* Source() const { return source_.get(); }

  /// A point outside follows the wrap mode. The first read of a file's pixels decodes a copy.
  Color32 GetPixel(int x, int y) const;
  Color GetPixelBilinear(Vector2 uv) const;
  /// Pixel (x, y) is element x + y * width.
  std::vector<Color32> GetPixels() const;

  /// Writes show once they are applied. A wrong count or place throws.
  void SetPixels(std::span<const Color32> pixels);
  /// Rows from the bottom up: one byte a pixel for `Coverage`, else four.
  void Write(PixelRect region, std::span<const std::uint8_t> bytes);
  /// Copies a rectangle of the screen, as this frame draws it, to (x, y).
  void ReadPixels(const Rect& screenRect, int x = 0, int y = 0);
  /// Sends the region written since the last call to the device.
  void Apply();

  /// Starts decoding in the background, for a picture that will be drawn soon.
  void Prefetch();

  /// How many textures are in memory.
  static int LiveCount();

  // The rest is for the graphics device.

  struct Change {
    int width, height;  // of the whole, in texels
    int x, y;           // where the pixels go
    Bitmap pixels;      // premultiplied
  };
  /// What the device has not seen yet. Waits for a file only if it has nothing to show meanwhile.
  std::optional<Change> TakeChange();

  std::unique_ptr<DeviceResource> resource;

 private:
  Texture();

  std::size_t PixelSize() const { return format_ == TextureFormat::Coverage ? 1 : 4; }
  std::vector<std::uint8_t>& Bytes() const;
  float WantedScale() const;
  std::optional<Change> TakeDecoded();

  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA;
  bool mipmaps_ = false;

  mutable std::vector<std::uint8_t> bytes_;  // empty while nobody has read or written
  PixelRect written_;
  PixelRect applied_;

  std::unique_ptr<const ImageFile> source_;
  std::unique_ptr<Decoding> decoding_;
  float scale_ = 0;  // of the latest decoding
  bool delivered_ = false;
};

}  // namespace tl
