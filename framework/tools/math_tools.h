#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"

/// Pure arithmetic. Rounding goes to the even integer. The springs are in spring_math.h, and what
/// needs a camera in camera_tools.h.
namespace tl::MathTools {

/// For floats and vectors alike.
template <class V>
constexpr V LerpUnclamped(V from, V to, float t) {
  return from * (1 - t) + to * t;
}

/// Into 0..count - 1.
int ClampToCount(int value, int count);
/// Into 0..count - 1; 0 without a count.
int WrapToCount(int value, int count);
float Fraction(float value);

/// Into -180..180, both ends included. An infinite angle gives the end on its side.
float WrapAngle180(float degrees);
/// The shorter way round, by `maxStep` at most.
float RotateAngleTowards(float from, float to, float maxStep);

/// 15 for a character that is no digit.
int HexDigitValue(char32_t digit);
char HexDigitChar(int value);
/// The low 8, 24 or 32 bits, in capitals, padded with zeros.
std::string ToHex2(int value);
std::string ToHex6(int value);
std::string ToHex8(int value);
/// The low bits, with a space before bits 24, 16 and 8.
std::string ToBinaryText(int value, int bits);

/// Red is the highest byte. A channel outside 0..1 spills into its neighbours.
int ColorToRgba32(Color color);
Color Rgba32ToColor(std::uint32_t rgba);
inline Color Rgba32ToColor(int rgba) { return Rgba32ToColor(static_cast<std::uint32_t>(rgba)); }

/// Pixel rectangles count y downward, texture coordinates upward.
Rect PixelRectToUv(Rect pixels, int width, int height);
Rect UvRectToPixels(Rect uv, int width, int height, bool round);
Rect RoundRectEdges(Rect rect);
Rect SnapUvRectToPixels(Rect uv, int width, int height);

/// The offset that brings content back inside an area, or makes larger content cover it.
Vector2 ConstrainOffset(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea);

float DistanceToSegment(Vector2 point, Vector2 start, Vector2 end);
/// 0 inside.
float DistanceToQuad(const std::array<Vector2, 4>& corners, Vector2 point);

/// A size corrected for the screen's dots per inch, as an even number.
int ScaleForDpi(float size);

/// Pivots are numbered 0..8 in reading order, from top-left to bottom-right.
int PivotFromOffset(float x, float y);
/// (0, 0) for any other number.
Vector2 PivotOffset(int pivot);

}  // namespace tl::MathTools
