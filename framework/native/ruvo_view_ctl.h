#pragma once

#include "engine/services/alert_view.h"
#include "engine/services/view_controller.h"
#include "framework/native/cloud_entry_points.h"

namespace tl {

struct NSNotification;
class NSUbiquitousKeyValueStore;

/// The native plugin's one object. It owns the way to the shared key-value store and shows the
/// system's alerts, and reports from both to the engine by message. Its methods are named in the
/// phone's manner.
class RuvoViewCtl final : public UIViewController, public UIAlertViewDelegate {
 public:
  static RuvoViewCtl& getInstance();

  /// Before this, writes are lost and no key exists.
  void icloudInit(std::string gameObjectName, std::string changedHandle);
  void icloudSaveString(const std::string& key, const std::string& value);
  std::string icloudGetString(const std::string& key, const std::string& defaultValue) const;
  bool icloudHasString(const std::string& key) const;
  void icloudDeleteString(const std::string& key);
  /// Joined into what the store holds at once, and at each later synchronisation until kept.
  void icloudJoinString(const std::string& key, IcloudJoin join);
  bool icloudSynchronize();
  void ubiquitousKeyValueStoreDidChange(const NSNotification& notification);

  /// A button without a title is left out. A click sends the button's handle, if it has one, as a
  /// message to the named object.
  void showAlert(std::string gameObjectName, std::string title, std::string message,
                 const std::string& buttonA, const std::string& buttonB, const std::string& buttonC,
                 const std::string& handleA, const std::string& handleB,
                 const std::string& handleC);

  /// An alert without buttons; one at a time.
  void showDialog(std::string title, std::string message);
  void closeDialog();

  void openURL(const std::string& url);
  void showController(std::shared_ptr<UIViewController> controller, bool animated);

  /// The plugin offers neither mail nor banners.
  bool sendUIEmail(const std::string& /*to*/, const std::string& /*cc*/,
                   const std::string& /*subject*/, const std::string& /*body*/) {
    return false;
  }
  void showBannerNotice(const std::string& /*title*/, const std::string& /*message*/) {}

  void ClickedButtonAtIndex(const UIAlertView& alert, int index) override;
  void DidDismissWithButtonIndex(const UIAlertView& alert, int index) override;

 private:
  std::string unityGoName;           // hears of the alert's buttons
  std::vector<std::string> handles;  // one for each button of the newest alert
  std::shared_ptr<UIAlertView> dialog;
  NSUbiquitousKeyValueStore* keyStore = nullptr;
  std::string icloudChangeHandle;
  std::string icloudGoName;
};

}  // namespace tl
