#pragma once

#include "engine/ui/ui_behaviour.h"

namespace tl {

/// Fades, locks or lets pointers through everything on and below its object.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// What the groups on and above an object make of it together.
  static float AlphaAt(const Transform& place);
  static bool IsInteractableAt(const Transform& place);

  bool IsRaycastLocationValid(Vector2, const Ref<Camera>&) const override {
    return !Enabled() || blocksRaycasts;
  }

  static void Describe(Type<CanvasGroup>& type);
};

}  // namespace tl
