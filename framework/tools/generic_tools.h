#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/scene/game_object.h"
#include "framework/tools/random_tools.h"

/// Small helpers that work for any type.
namespace tl::GenericTools {

/// `T` owns what it holds, so its copy shares nothing with it.
template <class T>
T DeepClone(const T& object) {
  return object;
}

/// Both give the default value for an empty list.
template <class T>
T First(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}
template <class T>
T Last(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

/// The default value when the key, or the dictionary itself, is missing.
template <class Map>
typename Map::mapped_type SafeGet(const typename Map::key_type& key, const Map& dictionary) {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}
template <class Map>
typename Map::mapped_type SafeGet(const typename Map::key_type& key, const Map* dictionary) {
  return dictionary ? SafeGet(key, *dictionary) : typename Map::mapped_type{};
}

/// In place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& items) {
  for (std::size_t count = items.size(); count > 1; --count) {
    const int other = HelperUtils::RandomRangeInclusive(0, static_cast<int>(count) - 1);
    std::swap(items[count - 1], items[static_cast<std::size_t>(other)]);
  }
  return items;
}

/// The number itself when no member has it.
template <NamedEnum E>
std::string EnumNameOf(int value) {
  return NameOf(static_cast<E>(value));
}

/// `R` is anything that is drawn in a sorting layer.
template <class R>
void SetSortingLayer(const Ref<R>& renderer, std::string_view layerName) {
  renderer->sortingLayerName = std::string(layerName);
}
template <class R>
void SetSortingLayer(const Ref<R>& renderer, std::string_view layerName, int order) {
  SetSortingLayer(renderer, layerName);
  renderer->sortingOrder = order;
}
template <class R>
void SetSortingIfAlive(const Ref<R>& target, std::string_view layerName, int order) {
  if (target) SetSortingLayer(target, layerName, order);
}

/// The `T`s of the component's object and its descendants, parents before children.
template <class T>
std::vector<Ref<T>> BuildList(const Ref<Component>& component, bool includeInactive = false) {
  return component->gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace tl::GenericTools
