/*
 * Splits awake and start into a Pre hook followed by the main one, with `started` turned true
 * between `PreStart` and `Start`.
 */
#include "framework/behaviour/ruvo_behaviour.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RuvoBehaviour, MonoBehaviour);

void RuvoBehaviour::Describe(Type<RuvoBehaviour>& type) {
  type.Method("HandleExtraMessage", &RuvoBehaviour::HandleExtraMessage);
}

void RuvoBehaviour::HandleAwake() {
  PreAwake();
  Awake();
}

void RuvoBehaviour::HandleStart() {
  PreStart();
  started = true;
  Start();
}

}  // namespace tl
