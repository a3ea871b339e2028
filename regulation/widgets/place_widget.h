#pragma once

#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"

namespace tl {

/// A copy of the prefab on its anchor in `parent`, unscaled. False when there is no such prefab.
inline Ref<GameObject> PlaceWidget(std::string_view path, const Ref<Transform>& parent) {
  const Ref<GameObject> prefab = Prefab::Load(path);
  if (!prefab) return nullptr;
  const Ref<GameObject> widget = Instantiate(prefab, parent);
  widget->transform.As<RectTransform>()->SetAnchoredPosition({});
  widget->transform->SetLocalScale(Vector3::kOne);
  return widget;
}

}  // namespace tl
