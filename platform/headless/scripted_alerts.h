#pragma once

#include <utility>

#include "engine/services/alert_view.h"

namespace tl {

/// Shows alerts to a test, which answers them.
struct ScriptedAlerts final : AlertDevice {
  std::optional<UIAlertView> lastPresented;
  /// Set it to press that button in the next frame.
  std::optional<int> choice;

  std::optional<int> Present(const UIAlertView& alert) override {
    lastPresented = alert;
    return std::exchange(choice, std::nullopt);
  }
};

}  // namespace tl
