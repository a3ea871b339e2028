/*
 * Colour arithmetic works on floats and leaves its results unclamped, alpha included; converting
 * to bytes is what brings channels into range. Difference and scaling are built on the channelwise
 * sum and product, and equality on the difference.
 */
#pragma once

#include <cstdint>

#include "engine/core/vector.h"

namespace tl {

/// A colour with straight (not premultiplied) alpha, channels nominally 0..1. Equality is
/// approximate.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color p, Color q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
  }
  friend constexpr Color operator-(Color p, Color q) { return p + q * -1.0f; }
  friend constexpr Color operator*(Color p, float s) { return p * Color{s, s, s, s}; }
  friend constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
  friend constexpr bool operator==(Color p, Color q) {
    // The squared distance covers alpha too. Nearness does not chain: p may equal q and q a third
    // colour that p does not equal.
    const Color d = p - q;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kVectorTolerance;
  }

  static const Color kWhite, kBlack, kClear, kRed, kYellow;
};
inline constexpr Color Color::kWhite{1, 1, 1, 1}, Color::kBlack{0, 0, 0, 1},
    Color::kClear{0, 0, 0, 0}, Color::kRed{1, 0, 0, 1},
    Color::kYellow{1, 0.92156863f, 0.015686275f, 1};

/// A colour as four bytes.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  /// Channels outside 0..1 are clamped.
  static constexpr Color32 From(Color color) {
    constexpr auto byte = [](float channel) {
      // Adding a half before truncating rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
      // Not-a-number slips through the clamp and ToInt makes it 0.
      return static_cast<std::uint8_t>(Mathf::ToInt(Mathf::Clamp01(channel) * 255 + 0.5f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};

}  // namespace tl
