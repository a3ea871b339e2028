#pragma once

#include <string>

#include "engine/core/unity_event.h"
#include "engine/scene/behaviour.h"

namespace tl {

class TrackEntry;
struct SkeletonEvent;

/// Lets a scene wire calls, such as a sound, to one named event of its object's skeleton.
class SkeletonEventRelay : public Behaviour {
 public:
  std::string eventName;
  UnityEvent onEvent;

  static void Describe(Type<SkeletonEventRelay>& type);

 protected:
  void Start() override;

 private:
  void Relay(TrackEntry& entry, const SkeletonEvent& event);
};

}  // namespace tl
