/*
 * Reads an image file's size and layout without decoding its pixels. An SVG's root element is
 * scanned by hand for its size, view box and `data-` attributes, while a PNG gives its size at
 * fixed places in its header. Both sizes pass through the same limits, and bad input ends in a
 * `DataError` that begins with the file's name.
 */
#include "engine/render/image_file.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/render/texture.h"

namespace tl {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr float kMaxResolution = 8;
/// Passed over by the rasteriser: text, filters and `<use>` are not drawn, and clips hide nothing.
constexpr std::string_view kNotDrawn[] = {"text", "clipPath", "filter", "use"};

[[noreturn]] void Fail(const ImageFile& image, const std::string& reason) {
  throw DataError(image.file + ": " + reason);
}

void SetSize(ImageFile& image, float width, float height) {
  // Rounded before the check, so a width of 0.4 becomes 0 and is refused.
  image.width = Mathf::RoundToInt(width);
  image.height = Mathf::RoundToInt(height);
  for (const int side : {image.width, image.height}) {
    if (side < 1 || side > Texture::kMaxSize) {
      Fail(image, "width and height must be 1 to " + std::to_string(Texture::kMaxSize) + " pixels");
    }
  }
}

void ReadPngHeader(ImageFile& image) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
  // The signature takes 8 bytes, and the first chunk's length and type 4 each, so the width starts
  // at 16.
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
  std::string head(kHeightAt + 4, '\0');
  std::ifstream in(image.file, std::ios::binary);
  // A file shorter than these 24 bytes fails the read and is refused as well.
  if (!in.read(head.data(), std::ssize(head)) || !head.starts_with(kSignature)) {
    Fail(image, "not a PNG image");
  }
  // Bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. The cast to unsigned keeps bytes above 127 from
  // counting as negative.
  const auto bigEndian = [&](std::size_t at) {
    float value = 0;
    for (const char byte : head.substr(at, 4))
      value = value * 256 + static_cast<std::uint8_t>(byte);
    return value;
  };
  SetSize(image, bigEndian(kWidthAt), bigEndian(kHeightAt));
}

struct Attribute {
  std::string_view name, value;

  std::vector<float> Numbers(const ImageFile& image, std::size_t count) const {
    // One `px` at the very end is dropped: "24px" is 24, but "50%" leaves a rest and is refused.
    std::string_view rest = value.ends_with("px") ? value.substr(0, value.size() - 2) : value;
    std::vector<float> numbers;
    while (true) {
      // At the end of the text the search gives `npos`, which is cut to the size left. Parsing
      // then finds nothing, and the loop ends.
      rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\r\n"), rest.size()));
      float number = 0;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      if (error != std::errc() || !std::isfinite(number)) break;
      numbers.push_back(number);
      rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    // The count must be exact: "0 0 24" is refused where four numbers are wanted.
    if (!rest.empty() || numbers.size() != count) {
      Reject(image, count == 1 ? "a number" : std::to_string(count) + " numbers");
    }
    return numbers;
  }

  [[noreturn]] void Reject(const ImageFile& image, const std::string& wanted) const {
    Fail(image, std::string(name) + "=\"" + std::string(value) + "\" must be " + wanted);
  }
};

/// Also finds where they end.
std::vector<Attribute> RootAttributes(ImageFile& image, std::string_view text) {
  constexpr std::string_view kRoot = "<svg";
  std::size_t at = text.find(kRoot);
  if (at == text.npos) Fail(image, "not an SVG image");
  // Catches a file that was cut short.
  if (text.rfind("</svg>") == text.npos) Fail(image, "the <svg> element is not closed");

  std::vector<Attribute> attributes;
  // Each round starts at an attribute's name. Leaving the loop other than by the return means that
  // the tag is malformed.
  for (at += kRoot.size(); (at = text.find_first_not_of(kSpace, at)) != text.npos;) {
    if (text[at] == '>') {
      image.rootTagEnd = at;
      return attributes;
    }
    // A `>` before any quote means an attribute without a quoted value.
    const std::size_t open = text.find_first_of("\"'>", at);
    if (open == text.npos || text[open] == '>') break;
    // Only the same kind of quote closes the value, so it may hold the other kind, or a `>`.
    const std::size_t close = text.find(text[open], open + 1);
    if (close == text.npos) break;
    // The name ends at a space or the equals sign, so spaces around the sign do no harm. Both
    // views point into `text`, which must outlive them.
    attributes.push_back({text.substr(at, text.find_first_of("= \t\r\n", at) - at),
                          text.substr(open + 1, close - open - 1)});
    at = close + 1;
  }
  Fail(image, "the attributes of the <svg> element are malformed");
}

/// Once for the file, however many of them it holds and however many bands draw it.
void WarnOfWhatIsNotDrawn(const ImageFile& image, std::string_view text) {
  std::vector<std::string> found;
  for (const std::string_view name : kNotDrawn) {
    const std::string tag = "<" + std::string(name);
    for (std::size_t at = 0; (at = text.find(tag, at)) != text.npos; at += tag.size()) {
      // The name must end here, so `<textPath` does not count as `<text`. A tag cut off by the end
      // of the file does count.
      const char next = at + tag.size() < text.size() ? text[at + tag.size()] : '>';
      if (next == '>' || next == '/' || kSpace.find(next) != kSpace.npos) {
        found.push_back(tag + ">");
        break;
      }
    }
  }
  if (!found.empty()) {
    Debug::LogWarning("{} is drawn without its {}", image.file, fmt::join(found, ", "));
  }
}

void ReadSvgHeader(ImageFile& image) {
  const std::optional<std::string> text = ReadWholeFile(image.file);
  if (!text) Fail(image, "cannot be read");

  std::optional<float> width, height;
  std::optional<Rect> viewBox;
  for (const Attribute& attribute : RootAttributes(image, *text)) {
    if (attribute.name == "width") {
      width = attribute.Numbers(image, 1)[0];
    } else if (attribute.name == "height") {
      height = attribute.Numbers(image, 1)[0];
    } else if (attribute.name == "viewBox") {
      const auto n = attribute.Numbers(image, 4);
      if (n[2] <= 0 || n[3] <= 0) attribute.Reject(image, "a rectangle that is not empty");
      viewBox = Rect{n[0], n[1], n[2], n[3]};
    } else if (attribute.name == "data-border") {
      const auto n = attribute.Numbers(image, 4);
      image.border = {n[0], n[1], n[2], n[3]};
    } else if (attribute.name == "data-pivot") {
      const auto n = attribute.Numbers(image, 2);
      image.pivot = {n[0], n[1]};
    } else if (attribute.name == "data-resolution") {
      image.resolution = attribute.Numbers(image, 1)[0];
      if (image.resolution <= 0 || image.resolution > kMaxResolution) {
        attribute.Reject(image, "above 0 and 8 at most");
      }
    } else if (attribute.name == "data-wrap") {
      image.repeats = attribute.value == "repeat";
      if (!image.repeats) attribute.Reject(image, "\"repeat\"");
    }
  }

  // Each side falls back on the view box by itself: a width of 48 without a height, over a box of
  // 24 by 24, gives 48 by 24. With neither, the side is 0 and `SetSize` refuses it.
  const Vector2 size{width.value_or(viewBox ? viewBox->width : 0),
                     height.value_or(viewBox ? viewBox->height : 0)};
  SetSize(image, size.x, size.y);
  // Without a view box, one unit of the drawing is one pixel.
  image.viewBox = viewBox.value_or(Rect{0, 0, size.x, size.y});

  const Vector4 b = image.border;
  // Opposite borders share a side: in a width of 100, 60 and 30 fit, 60 and 50 do not.
  if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > size.x || b.y + b.w > size.y) {
    Fail(image, "data-border does not fit the image");
  }
  WarnOfWhatIsNotDrawn(image, *text);
}

}  // namespace

ImageFile ImageFile::Read(const std::string& file) {
  ImageFile image;
  image.file = file;
  // The name alone picks the reader, which then checks the contents.
  image.isVector = file.ends_with(".svg");
  image.isVector ? ReadSvgHeader(image) : ReadPngHeader(image);
  return image;
}

}  // namespace tl
