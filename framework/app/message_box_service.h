#pragma once

#include "engine/core/listener.h"
#include "engine/core/static.h"
#include "framework/behaviour/service_behaviour.h"

namespace tl {

class MessagePopup;
class TimedMessagePopup;

/// The popups' messages by number, in the order in which the startup scene lists them.
struct MessageNumber {
  static constexpr int kDone = 0;
  static constexpr int kLeaving = 1;
  static constexpr int kLevelBroken = 2;      // a board that cannot be opened; back to the menu
  static constexpr int kProgressNotKept = 3;  // the data folder takes no saves
  static constexpr int kNotSaved = 4;         // a save failed; the next will try again
};

/// Owns the two message popups. Its start-up also chooses the language and loads the texts, so it
/// must be among the application manager's services. When the device cannot keep progress, it
/// tells the player so as the game starts, or else at the first save that fails: once a run.
class MessageBoxService : public ServiceBehaviour {
 public:
  Ref<TimedMessagePopup> timedPopup;
  Ref<MessagePopup> messagePopup;

  static Ref<MessageBoxService> Instance() { return *instance_; }

  /// While a popup is showing: nothing, unless `force` closes that one.
  void ShowMessage(int message, bool force, UnityAction onClosed);
  void ShowTimedMessage(int message, bool force, UnityAction onClosed, float duration);
  void ShowTimedMessage(int message, UnityAction onClosed, float duration) {
    ShowTimedMessage(message, false, std::move(onClosed), duration);
  }

  static void Describe(Type<MessageBoxService>& type);

 protected:
  void OnInit() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSaveFailed();

  bool toldNotSaved_ = false;
  static inline Static<Ref<MessageBoxService>> instance_;
};

}  // namespace tl
