/*
 * Looks up parts of a skeleton by name and builds the asset from its file. The four lookups share
 * `IndexOf`, which turns a failed search into an exception with the skeleton's path in its
 * message.
 */
#include "engine/skeleton/skeleton_data_asset.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/skeleton/skeleton_reader.h"

namespace tl {
namespace {

// A linear search in which the first of equal names wins. `kind` serves just the message, as in
// "'hero.yaml' has no bone 'tail'".
template <class Item>
std::size_t IndexOf(const std::vector<Item>& items, std::string_view name, std::string_view kind,
                    std::string_view skeleton) {
  if (const auto index = FindNamed(items, name)) return *index;
  throw std::invalid_argument(fmt::format("'{}' has no {} '{}'", skeleton, kind, name));
}

}  // namespace

std::size_t SkeletonDataAsset::BoneIndex(std::string_view name) const {
  return IndexOf(bones, name, "bone", path);
}

std::size_t SkeletonDataAsset::SlotIndex(std::string_view name) const {
  return IndexOf(slots, name, "slot", path);
}

const Skin& SkeletonDataAsset::GetSkin(std::string_view name) const {
  return skins[IndexOf(skins, name, "skin", path)];
}

const Animation& SkeletonDataAsset::GetAnimation(std::string_view name) const {
  return animations[IndexOf(animations, name, "animation", path)];
}

AssetRef<SkeletonDataAsset> SkeletonDataAsset::FromFile(const ResourceFile& file) {
  const auto data = MakeAsset<SkeletonDataAsset>(ReadSkeleton(file.ReadYaml()));
  // The reader sees the parsed nodes and not the file, so the path is filled in here; the lookups
  // need it for their messages.
  data->path = file.path;
  return data;
}

}  // namespace tl
