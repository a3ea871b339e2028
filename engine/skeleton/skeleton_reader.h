#pragma once

#include "engine/skeleton/skeleton_data_asset.h"

// Reads skeleton files. Every fault is a `DataError` that names the place.

namespace tl {

SkeletonDataAsset ReadSkeleton(const Node& root);

/// One entry of `animations:`, for a skeleton whose bones and slots have been read.
Animation ReadAnimation(const Node& node, const SkeletonDataAsset& data);

template <class Item>
std::optional<std::size_t> FindNamed(const std::vector<Item>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return i;
  }
  return std::nullopt;
}

/// The index of the item that `place` refers to by `name`.
template <class Item>
std::size_t ResolveName(const std::vector<Item>& items, const std::string& name,
                        const std::string& kind, const Node& place) {
  const auto index = FindNamed(items, name);
  if (!index) place.Fail("unknown " + kind + " '" + name + "'");
  return *index;
}

/// The entries of the map under `key`; none when the key is missing.
const std::vector<Node>& EntriesUnder(const Node& node, std::string_view key);

}  // namespace tl
