#include "framework/tween/real_time.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RealTime, MonoBehaviour);

}  // namespace tl
