#include "game/editor/tool_camera.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(ToolCamera, OrthoSizeFitter);

}  // namespace tl
