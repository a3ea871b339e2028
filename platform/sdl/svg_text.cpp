#include "platform/sdl/svg_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/errors.h"

namespace tl {
namespace {

void PutInPercent(std::string& tag, std::string_view attribute) {
  const std::size_t name = tag.find(fmt::format(" {}=", attribute));
  if (name == tag.npos) return;
  const std::size_t at = std::min(name + attribute.size() + 3, tag.size());
  double fraction = 0;
  const auto [end, error] = std::from_chars(&tag[at], tag.data() + tag.size(), fraction);
  if (error != std::errc() || *end != tag[at - 1]) return;  // it has a unit
  tag.replace(at, static_cast<std::size_t>(end - &tag[at]), fmt::format("{:f}%", fraction * 100));
}

/// A gradient's plain numbers are fractions of the shape, but the rasteriser takes them for pixels.
std::string WithGradientsInPercent(std::string text) {
  for (const std::string_view element : {"<linearGradient", "<radialGradient"}) {
    for (std::size_t at = 0; (at = text.find(element, at)) != text.npos; ++at) {
      const std::size_t length = text.find('>', at) - at;
      std::string tag = text.substr(at, length);
      if (tag.find("userSpaceOnUse") != tag.npos) continue;
      std::replace(tag.begin(), tag.end(), '\n', ' ');
      for (const char* attribute : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        PutInPercent(tag, attribute);
      }
      text.replace(at, length, tag);
    }
  }
  return text;
}

}  // namespace

// The view box keeps its size, because percentages refer to it, and the width alone sets its
// scale. A group around everything stretches the height to fit and moves the band to the top.
std::string FitSvg(std::string text, const ImageFile& image, int width, int height, Band band) {
  const std::size_t end = text.rfind("</svg>");
  if (end == text.npos || end <= image.rootTagEnd) throw DataError("it changed while in use");
  const Rect box = image.viewBox;
  const double scale = static_cast<double>(width) / box.width;
  const double stretch = height / (box.height * scale);
  const double spread = 1 + 0.01 / width;  // or rounding leaves the last column short of opaque
  text.insert(end, "</g>");
  text.replace(image.rootTagEnd, 1,
               fmt::format(R"( width="{}" height="{}" viewBox="0 0 {:f} {:f}")"
                           R"( preserveAspectRatio="xMinYMin slice">)"
                           R"svg(<g transform="matrix({:.8f} 0 0 {:.8f} {:f} {:f})">)svg",
                           width, band.height, box.width, box.height * std::max(1.0, stretch),
                           spread, stretch, -box.x * spread, -box.y * stretch - band.top / scale));
  return WithGradientsInPercent(text);
}

}  // namespace tl
