/*
 * Exposes an entry's `name` and `id` as described fields for the engine.
 */
#include "framework/windows/window_manager_config.h"

#include "engine/core/describe.h"

namespace tl {

void WindowEntry::Describe(Type<WindowEntry>& type) {
  type.Field("name", &WindowEntry::name).Field("id", &WindowEntry::id);
}

}  // namespace tl
