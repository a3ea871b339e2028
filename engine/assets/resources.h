#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/resource_file.h"
#include "engine/core/event.h"
#include "engine/core/static.h"

namespace tl {

/// Loads assets by path and keeps each loaded once. An asset class says how it is read:
///
///     static constexpr std::string_view kExtensions[] = {".svg", ".png"};
///     static AssetRef<Sprite> FromFile(const ResourceFile& file);  // throws on a broken file
///
/// Prefabs are loaded by `Prefab`.
class Resources {
 public:
  /// None when there is no such resource, or, with an error in the log, when its file is broken.
  template <class T>
  static AssetRef<T> Load(std::string_view path) {
    const auto read = [](const ResourceFile& file) -> std::shared_ptr<void> {
      if constexpr (std::is_base_of_v<Object, T>) {
        auto asset = std::make_shared<T>();
        asset->ReadFile(file);
        return asset;
      } else {
        return T::FromFile(file);
      }
    };
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, T::kExtensions, read));
  }

  /// Every asset of the kind in a folder and below it, by path.
  template <class T>
  static std::vector<AssetRef<T>> LoadAll(std::string_view folder) {
    std::vector<AssetRef<T>> assets;
    for (const std::string& path : ResourceFile::List(folder, T::kExtensions)) {
      if (AssetRef<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  /// Asks that, at the end of the frame, every asset and prefab that nothing holds be let go.
  static void UnloadUnusedAssets();

  static int LoadedCount();

  /// Raised before that release, for caches that hold assets to drop what they can.
  static inline Static<Event<>> Releasing;

  /// Serves a pending `UnloadUnusedAssets`. The frame loop calls it.
  static void EndFrame();

 private:
  using Reader = std::shared_ptr<void> (*)(const ResourceFile&);
  static std::shared_ptr<void> Fetch(const std::type_info& type, std::string_view path,
                                     ResourceFile::Extensions extensions, Reader read);
};

/// In a file, an asset is its resource path.
template <class V>
struct Codec;
class ReadContext;

template <class T>
struct Codec<AssetRef<T>> {
  static void Read(const Node& node, AssetRef<T>& asset, const ReadContext&) {
    asset = node.IsNull() ? nullptr : Resources::Load<T>(node.AsText());
    if (!asset && !node.IsNull()) node.Fail("cannot load '" + node.AsText() + "'");
  }
  static Node Write(const AssetRef<T>&) { return {}; }
};

}  // namespace tl
