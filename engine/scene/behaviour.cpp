/*
 * Holds a component's own switch and leaves it to the loop to act on a change.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/describe.h"
#include "engine/scene/behaviour_loop.h"

namespace tl {

REGISTER_TYPE(Behaviour, Component);

void Behaviour::Describe(Type<Behaviour>& type) {
  type.Field("enabled", &Behaviour::enabled_).Method("SetEnabled", &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
  // Stored first, because Reconcile is passed the component and not the new value.
  enabled_ = enabled;
  BehaviourLoop::Reconcile(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject && gameObject->ActiveInHierarchy();
}

}  // namespace tl
