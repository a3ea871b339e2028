#pragma once

namespace tl {

/// Compares the state's id (on the left) with the buffer's value.
enum class CompareFunction {
  Disabled,
  Never,
  Less,
  Equal,
  LessEqual,
  Greater,
  NotEqual,
  GreaterEqual,
  Always
};
enum class StencilOp { Keep, Zero, Replace };
enum class ColorWriteMask { None = 0, All = 15 };

/// How a draw reads and writes the stencil buffer, which every camera and the overlay start at 0.
struct StencilState {
  /// Sprite masks own this bit; the seven below it are for the masks of a canvas.
  static constexpr int kSpriteMaskBit = 0x80;

  int id = 0;
  StencilOp operation = StencilOp::Keep;  // where the comparison holds
  CompareFunction comparison = CompareFunction::Disabled;
  ColorWriteMask colorWriteMask = ColorWriteMask::All;
  int readMask = 255;
  int writeMask = 255;
  float alphaCutoff = 0.001f;  // a draw that writes the buffer skips pixels with less alpha

  bool IsEnabled() const { return comparison != CompareFunction::Disabled; }
  bool Writes() const { return IsEnabled() && operation != StencilOp::Keep; }
  bool operator==(const StencilState&) const = default;
};

}  // namespace tl
