#pragma once

#include <string_view>

/// The names of layers and sorting layers, which the resource "settings/layers" lists.
namespace tl::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;

/// A mask has one bit for each of the 32 layers.
inline constexpr int kEverything = -1;

constexpr bool MaskHas(int mask, int layer) {
  return (static_cast<unsigned>(mask) >> (layer & 31) & 1) != 0;
}

/// -1 for an unknown name.
int NameToLayer(std::string_view name);

/// A sorting layer's place in the drawing order: 0 for "Default", negative behind it. An unknown
/// name is an error in the log, and counts as "Default".
int SortingLayerValue(std::string_view name);

}  // namespace tl::Layers
