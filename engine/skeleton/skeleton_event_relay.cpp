/*
 * Listens to the named events of the animation state beside it and raises `onEvent` for those
 * whose name matches exactly.
 */
#include "engine/skeleton/skeleton_event_relay.h"

#include "engine/core/describe.h"
#include "engine/skeleton/skeleton_player.h"

namespace tl {

REGISTER_TYPE(SkeletonEventRelay, Behaviour);
void SkeletonEventRelay::Describe(Type<SkeletonEventRelay>& type) {
  type.Field("eventName", &SkeletonEventRelay::eventName)
      .Field("onEvent", &SkeletonEventRelay::onEvent);
}

void SkeletonEventRelay::Start() {
  GetComponent<SkeletonPlayer>()->GetAnimationState().Event.Add(this, &SkeletonEventRelay::Relay);
}

void SkeletonEventRelay::Relay(TrackEntry&, const SkeletonEvent& event) {
  // Disabling the relay does not take the listener off, so the enabled state is checked at each
  // event.
  if (Enabled() && event.name == eventName) onEvent.Raise();
}

}  // namespace tl
