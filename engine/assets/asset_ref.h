#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace tl {

/// How anything holds an asset: shared ownership, and `->` on an empty one throws. A loaded asset
/// stays loaded while one of these holds it.
template <class T>
class AssetRef : public std::shared_ptr<T> {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}
  AssetRef(std::shared_ptr<T> asset) : std::shared_ptr<T>(std::move(asset)) {}

  T& operator*() const {
    if (!*this) ThrowNullReference(typeid(AssetRef));
    return *this->get();
  }
  T* operator->() const { return &**this; }
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace tl
