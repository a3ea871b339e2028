/*
 * Does the arithmetic for indices, angles, number text, packed colours, rectangles, distances and
 * pivots. The functions keep no state between calls, so their order does not matter; only
 * ScaleForDpi looks beyond its arguments, at the application's profile and platform. Larger
 * operations are chained from smaller ones: a texture rectangle is snapped by converting it to
 * pixels, rounding its edges and converting it back.
 */
#include "framework/tools/math_tools.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/application.h"

namespace tl::MathTools {

namespace {

constexpr int kPivotsPerRow = 3;

std::uint32_t Bits(int value) { return static_cast<std::uint32_t>(value); }

// Content larger than the area first widens the area by the excess on both sides, which turns
// "stay inside" into "keep covering". Content 3..13 over area 2..6 has an excess of 6, so the area
// becomes -4..12 and the result is -1, moving the content to 2..12.
float ConstrainAxis(float min, float max, float areaMin, float areaMax) {
  const float excess = (max - min) - (areaMax - areaMin);
  if (excess > 0) {
    areaMin -= excess;
    areaMax += excess;
  }
  return std::max(areaMin - min, 0.0f) - std::max(max - areaMax, 0.0f);
}

}  // namespace

int ClampToCount(int value, int count) {
  if (value < 0) return 0;
  // The subtraction is unsigned so that it cannot overflow. With a count of 0, a value of 0 or
  // more gives -1.
  return value < count ? value : static_cast<int>(Bits(count) - 1);
}

int WrapToCount(int value, int count) {
  if (count <= 0) return 0;
  const int rest = value % count;
  // The remainder takes the sign of the value, so -1 in a count of 5 leaves -1 and needs the count
  // added to become 4.
  return rest < 0 ? rest + count : rest;
}

float Fraction(float value) { return value - static_cast<float>(Mathf::FloorToInt(value)); }

float WrapAngle180(float degrees) {
  // The remainder of an infinite angle would be NaN, so it is answered before fmod.
  if (std::isinf(degrees)) return std::copysign(180.0f, degrees);
  const float rest = std::fmod(degrees, 360.0f);
  return rest > 180 ? rest - 360 : rest < -180 ? rest + 360 : rest;
}

float RotateAngleTowards(float from, float to, float maxStep) {
  // Wrapping the difference picks the shorter way: from 350 to 10 it is -340, which becomes 20.
  // The result itself is not wrapped, so a large enough step ends at 370.
  const float turn = WrapAngle180(to - from);
  return from + (maxStep < std::abs(turn) ? maxStep * Mathf::Sign(turn) : turn);
}

int HexDigitValue(char32_t digit) {
  if (digit >= '0' && digit <= '9') return static_cast<int>(digit - '0');
  if (digit >= 'A' && digit <= 'F') return static_cast<int>(digit - 'A') + 10;
  if (digit >= 'a' && digit <= 'f') return static_cast<int>(digit - 'a') + 10;
  return 15;
}

char HexDigitChar(int value) {
  return static_cast<char>(value < 10 ? '0' + value : 'A' + std::min(value, 15) - 10);
}

std::string ToHex2(int value) { return fmt::format("{:02X}", Bits(value) & 0xFF); }
std::string ToHex6(int value) { return fmt::format("{:06X}", Bits(value) & 0xFFFFFF); }
std::string ToHex8(int value) { return fmt::format("{:08X}", Bits(value)); }

std::string ToBinaryText(int value, int bits) {
  std::string text;
  for (int n = bits; n > 0; --n) {
    if (n == 24 || n == 16 || n == 8) text += ' ';
    // The mask keeps the shift within the 32 bits of the value, so asking for more than 32 digits
    // repeats the low bits in front.
    text += (Bits(value) >> ((n - 1) & 31) & 1) != 0 ? '1' : '0';
  }
  return text;
}

int ColorToRgba32(Color color) {
  const auto byte = [](float channel) { return Bits(Mathf::RoundToInt(channel * 255)); };
  return static_cast<int>(byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 |
                          byte(color.a));
}

Color Rgba32ToColor(std::uint32_t rgba) {
  const auto channel = [rgba](int shift) {
    return static_cast<float>(rgba >> shift & 0xFF) * (1.0f / 255);
  };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Rect PixelRectToUv(Rect pixels, int width, int height) {
  if (width == 0 || height == 0) return pixels;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Flipping y swaps the edges: the lower pixel edge gives the smaller texture coordinate. In a
  // height of 100, pixels 0..25 become 0.75..1.
  return Rect::FromEdges(pixels.x / w, 1 - pixels.YMax() / h, pixels.XMax() / w, 1 - pixels.y / h);
}

Rect UvRectToPixels(Rect uv, int width, int height, bool round) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Rect pixels = Rect::FromEdges(uv.x * w, (1 - uv.YMax()) * h, uv.XMax() * w, (1 - uv.y) * h);
  return round ? RoundRectEdges(pixels) : pixels;
}

Rect RoundRectEdges(Rect rect) {
  // Rounding edges rather than position and size keeps rectangles that share an edge touching.
  return Rect::FromEdges(std::nearbyint(rect.x), std::nearbyint(rect.y),
                         std::nearbyint(rect.XMax()), std::nearbyint(rect.YMax()));
}

Rect SnapUvRectToPixels(Rect uv, int width, int height) {
  return PixelRectToUv(UvRectToPixels(uv, width, height, true), width, height);
}

Vector2 ConstrainOffset(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
  return {ConstrainAxis(minRect.x, maxRect.x, minArea.x, maxArea.x),
          ConstrainAxis(minRect.y, maxRect.y, minArea.y, maxArea.y)};
}

float DistanceToSegment(Vector2 point, Vector2 start, Vector2 end) {
  const float squared = (end - start).SqrMagnitude();
  // A segment of no length would divide by zero below, so it counts as a point.
  if (squared == 0) return Distance(point, start);
  return Distance(point, Lerp(start, end, Dot(point - start, end - start) / squared));
}

float DistanceToQuad(const std::array<Vector2, 4>& corners, Vector2 point) {
  bool inside = false;
  float nearest = INFINITY;
  Vector2 previous = corners.back();
  for (const Vector2 corner : corners) {
    const Vector2 side = previous - corner;
    // Each side that a ray from the point towards greater x crosses toggles the flag, so an odd
    // number of crossings means inside. The strict comparisons count a shared corner once, and
    // they rule out level sides, so side.y is not zero in the division.
    if ((point.y < previous.y) != (point.y < corner.y) &&
        point.x < corner.x + (point.y - corner.y) * side.x / side.y) {
      inside = !inside;
    }
    nearest = std::min(nearest, DistanceToSegment(point, previous, corner));
    previous = corner;
  }
  return inside ? 0 : nearest;
}

int ScaleForDpi(float size) {
  constexpr float kDesktopDpi = 96, kPhoneDpi = 160;
  float dpi = Application::Profile().dpi;
  if (dpi == 0) dpi = Application::IsMobilePlatform() ? kPhoneDpi : kDesktopDpi;
  const std::uint32_t scaled = Bits(Mathf::RoundToInt(kDesktopDpi / dpi * size));
  // Adding the lowest bit makes an odd result even by going up: size 30 at 192 dpi gives 15, then
  // 16.
  return static_cast<int>(scaled + (scaled & 1));
}

int PivotFromOffset(float x, float y) {
  // Only exact 0 and 1 select the outer columns and rows; anything else counts as the middle. So
  // (0, 1) gives 0, (0.5, 0.5) gives 4 and (1, 0) gives 8.
  const int column = x == 0 ? 0 : x == 1 ? 2 : 1;
  const int row = y == 1 ? 0 : y == 0 ? 2 : 1;
  return row * kPivotsPerRow + column;
}

Vector2 PivotOffset(int pivot) {
  if (pivot < 0 || pivot >= kPivotsPerRow * kPivotsPerRow) return {};
  const int column = pivot % kPivotsPerRow, row = pivot / kPivotsPerRow;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace tl::MathTools
