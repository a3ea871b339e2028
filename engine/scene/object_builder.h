#pragma once

#include "engine/core/node.h"
#include "engine/scene/game_object.h"

namespace tl {

/// Makes the inert hierarchy that an expanded object node describes; docs/scenes.md has the
/// format. On any fault it throws `DataError` and leaves nothing behind.
Ref<GameObject> BuildObject(const Node& description, const std::string& defaultName);

}  // namespace tl
