/*
 * Enters the do-nothing receiver in the type registry, under `RuvoBehaviour`.
 */
#include "framework/behaviour/pointer_event_receiver.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(PointerEventReceiver, RuvoBehaviour);

}  // namespace tl
