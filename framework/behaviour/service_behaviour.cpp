/*
 * Enters the service base in the type registry, under `RuvoBehaviour`.
 */
#include "framework/behaviour/service_behaviour.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(ServiceBehaviour, RuvoBehaviour);

}  // namespace tl
