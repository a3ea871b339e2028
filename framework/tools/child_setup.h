#pragma once

#include "engine/scene/mono_behaviour.h"

// Steps that equip an object with a named child. Applied twice, a step finds the child it made.

namespace tl {

class ChildSetupStep {
 public:
  virtual ~ChildSetupStep() = default;
  virtual void Apply(const Ref<GameObject>& /*object*/) {}
  virtual void Finish() {}
};

/// "Picture", with a sprite renderer.
class NamedChildStepA : public ChildSetupStep {
 public:
  void Apply(const Ref<GameObject>& object) override;
};

/// "Sound", with an audio source.
class NamedChildStepB : public ChildSetupStep {
 public:
  void Apply(const Ref<GameObject>& object) override;
};

/// "Solid", with a mesh filter, to which each call adds a renderer and the collider that it gives.
class ChildKitSetup {
 public:
  Ref<Component> Apply(const Ref<GameObject>& object);
  void Finish() {}
};

/// Components without behaviour, by which a scene can mark an object or a group for look-ups.
class ObjectMarker : public MonoBehaviour {};
class GroupMarker : public MonoBehaviour {};

}  // namespace tl
