/*
 * Switches its own object on and off by the events of the panel on its parent.
 */
#include "framework/windows/transition_shield.h"

#include "engine/core/describe.h"
#include "framework/windows/ui_panel.h"

namespace tl {

REGISTER_TYPE(TransitionShield, RuvoBehaviour);

void TransitionShield::Awake() {
  RuvoBehaviour::Awake();
  const Ref<UIPanel> panel = transform->Parent()->GetComponent<UIPanel>();
  // With no panel there is no event that would lower it later.
  if (!panel) return Lower();
  panel->Opening.Add(this, &TransitionShield::Raise);
  panel->Opened.Add(this, &TransitionShield::Lower);
  panel->Closing.Add(this, &TransitionShield::Raise);
}

}  // namespace tl
