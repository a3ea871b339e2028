#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tl {

struct UIAlertView;

/// Hears how an alert ended.
class UIAlertViewDelegate {
 public:
  virtual ~UIAlertViewDelegate() = default;

  /// Only for a button that the player pressed.
  virtual void ClickedButtonAtIndex(const UIAlertView& alert, int index) = 0;
  virtual void DidDismissWithButtonIndex(const UIAlertView& alert, int index) = 0;
};

/// A message in the system's own dialog. Of several, the player sees the newest first.
struct UIAlertView {
  /// The index of an alert that the player closed without one of its buttons.
  static constexpr int kNoButton = -1;

  int tag = 0;
  UIAlertViewDelegate* delegate = nullptr;  // must outlive the alert
  std::string title = {}, message = {};
  std::vector<std::string> buttons = {};

  /// Gives the alert that is now open.
  static std::shared_ptr<UIAlertView> Show(UIAlertView alert);
  /// Nothing when it is no longer open.
  void DismissWithClickedButtonIndex(int index);

  /// Puts the newest open alert before the player. The frame loop calls it.
  static void PresentNewest();
};

/// The device that shows alerts.
class AlertDevice {
 public:
  virtual ~AlertDevice() = default;

  /// Called every frame until it gives the player's choice, or the alert is dismissed.
  virtual std::optional<int> Present(const UIAlertView& alert) = 0;
};

}  // namespace tl
