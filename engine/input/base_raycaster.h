#pragma once

#include "engine/input/event_data.h"
#include "engine/scene/behaviour.h"

namespace tl {

/// Tells the event system which objects of one kind lie under a point, while it is enabled.
class BaseRaycaster : public Behaviour {
 public:
  /// Appends the hits. Of those that sort alike, the last one appended is on top.
  virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) = 0;

  /// What is on top under the point, by all raycasters. Its `gameObject` is none when nothing is.
  static RaycastResult TopHit(Vector2 screenPoint);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tl
