#pragma once

#include <optional>
#include <vector>

#include "framework/windows/callback_transition.h"

namespace tl {

/// Shows one of its numbered messages until something, such as a button, calls `Complete`.
class MessagePopup : public CallbackTransition {
 public:
  std::vector<Ref<GameObject>> messages;  // one object for each number
  int message = 0;

  static void Describe(Type<MessagePopup>& type);

 protected:
  /// A number without a message is logged and completes at once, so that it blocks no other popup.
  void OnPlay() override;
  void OnStop() override { gameObject->SetActive(false); }
  void OnComplete() override { gameObject->SetActive(false); }
};

/// A message that completes by itself.
class TimedMessagePopup : public MessagePopup {
 public:
  float duration = 2;  // seconds of real time, so that it ends while the game is paused

  static void Describe(Type<TimedMessagePopup>& type);

 protected:
  void OnPlay() override;
  void Update() override;

 private:
  std::optional<float> endTime_;
};

}  // namespace tl
