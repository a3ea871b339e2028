#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

// Bits, layer masks and small conversions of numbers.

namespace tl {

namespace CommonTools {

/// The mask of one bit, counted from 0 and modulo 32.
constexpr int BitAt(int position) { return static_cast<int>(1u << (position & 31)); }
constexpr bool IsBitSetAt(int value, int position) { return (value & BitAt(position)) != 0; }
constexpr bool HasAllBits(int value, int flags) { return (value & flags) == flags; }

/// These count the bits from 1.
constexpr int NthBit(int position) { return BitAt((position & 31) - 1); }
constexpr bool IsBitSet(int value, int position) { return (value & NthBit(position)) != 0; }
constexpr int SetBit(int value, int position) { return value | NthBit(position); }
constexpr int ClearBit(int value, int position) { return value & ~NthBit(position); }

/// The test is signed, so layer 31 is never in a mask.
constexpr bool IsLayerInMask(int layer, int mask) { return (BitAt(layer) & mask) > 0; }
inline bool IsInLayerMask(const Ref<GameObject>& object, int mask) {
  return IsLayerInMask(object->layer, mask);
}
inline bool IsOnNamedLayer(const Ref<GameObject>& object, std::string_view layerName) {
  return IsInLayerMask(object, BitAt(Layers::NameToLayer(layerName)));
}
constexpr int AddLayerToMask(int mask, int layer) {
  return IsLayerInMask(layer, mask) ? mask : mask ^ BitAt(layer);
}
constexpr int RemoveLayerFromMask(int mask, int layer) {
  return IsLayerInMask(layer, mask) ? mask ^ BitAt(layer) : mask;
}

}  // namespace CommonTools

namespace HelperUtils {

/// Counts up to `max`; the step after that goes to `resetValue`, and answers true.
constexpr bool AdvanceCounter(int& counter, int max, int resetValue) {
  const bool wraps = counter >= max;
  counter = wraps ? resetValue : counter + 1;
  return wraps;
}

/// Red, green and blue in 0..255, alpha in 0..1.
constexpr Color ColorFromBytes(float r, float g, float b, float alpha) {
  return {r / 255, g / 255, b / 255, alpha};
}

}  // namespace HelperUtils

}  // namespace tl
