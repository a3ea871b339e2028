#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

/// The base of the game's scripts. An override of any hook calls the base's version first.
class RuvoBehaviour : public MonoBehaviour {
 public:
  /// False in `Awake`, the first `OnEnable` and `PreStart`; true from `Start` on.
  bool started = false;

  /// The engine binds no notification to it.
  void HandleExtraMessage() { OnExtraMessage(); }
  /// What an editor would send. Nothing in a running game does.
  void HandleDrawGizmos() { OnDrawGizmos(); }

  static void Describe(Type<RuvoBehaviour>& type);

 protected:
  virtual void PreAwake() {}
  virtual void PreStart() {}
  virtual void OnExtraMessage() {}
  virtual void OnDrawGizmos() {}

 private:
  void HandleAwake() final;
  void HandleStart() final;
};

}  // namespace tl
