#pragma once

#include "engine/scene/game_object.h"

namespace tl {

/// A component that can be switched off, and that the frame loop calls.
///
/// `Awake` runs once, as soon as the object is active and all fields are set, enabled or not. Then
/// `OnEnable`, and `Start` before the first `Update`. `OnDisable` comes before `OnDestroy`, and
/// neither comes without `Awake`. Any callback may add, destroy or re-parent anything.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  static void Describe(Type<Behaviour>& type);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  /// After every `Update`, delayed call and coroutine of the frame.
  virtual void LateUpdate() {}
  /// Immediate-mode drawing, on top of everything else.
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The window lost (true) or regained (false) the player's attention.
  virtual void OnApplicationPause(bool /*paused*/) {}

  /// The engine calls `Awake` and `Start` through these, so that a base class can surround them.
  virtual void HandleAwake() { Awake(); }
  virtual void HandleStart() { Start(); }

 private:
  friend class BehaviourLoop;

  enum class Stage { Asleep, Waking, Awake, Ending };

  bool enabled_ = true;
  Stage stage_ = Stage::Asleep;
  bool running_ = false;  // between OnEnable and OnDisable
  bool listed_ = false;   // in the loop's list, which is pruned once a frame
  bool startSent_ = false;
};

}  // namespace tl
