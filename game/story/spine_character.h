#pragma once

#include "engine/core/static.h"
#include "game/story/spine_ui_control.h"

namespace tl {

/// The menu's character: it idles (the first state), leaves when a window opens (the second) and
/// comes back (the third). It drives two parts together: its own, and one that lives under the
/// application manager and so outlasts the scene.
class SpineCharacter : public SpineUIControl {
 public:
  std::string firstStateName;
  std::string secondStateName;
  std::string thirdStateName;

  /// The character that woke last, while it exists.
  static Ref<SpineCharacter> Instance() { return *instance_; }

  /// Sends the character away. `callback` is called when it has gone.
  void ReturnToRest(const UnityAction& callback = {});
  /// Brings it back after a moment, unless it is idling. `callback` is called when it is back.
  void StartAction(const UnityAction& callback = {});

  bool IsInFirstFixedState() const;
  bool IsInSecondFixedState() const;
  bool IsInThirdFixedState() const;

  void PlayFirstState();
  void PlaySecondState();
  void PlayThirdState();

  void EnsureParts();

  static void Describe(Type<SpineCharacter>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ForgetPlans();

  static inline Static<Ref<SpineCharacter>> instance_;
};

}  // namespace tl
