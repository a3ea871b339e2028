#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Whenever it is enabled, lines its object up with the published camera.
class CameraAlign : public RuvoBehaviour {
 public:
  /// Writes the result, which is in world space, as the local position.
  bool useLocalPosition = false;
  bool matchY = true;

  void MatchYOn() { matchY = true; }
  void MatchYOff() { matchY = false; }

  static void Describe(Type<CameraAlign>& type);

 protected:
  void OnEnable() override;
};

/// Eases its object toward another.
class FollowTarget : public RuvoBehaviour {
 public:
  Ref<Transform> target;
  float followSpeed = 10;  // shares of the remaining way in a second
  Vector3 offset;
  bool followX = true, followY = true, followZ = true;

  static void Describe(Type<FollowTarget>& type);

 protected:
  void Update() override;
};

}  // namespace tl
