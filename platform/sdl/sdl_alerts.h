#pragma once

#include "engine/services/alert_view.h"

namespace tl {

/// Alerts as the desktop's message box. The game stands still until the box is answered, so an
/// alert without buttons gets one that merely closes it.
class SdlAlerts final : public AlertDevice {
 public:
  std::optional<int> Present(const UIAlertView& alert) override;
};

}  // namespace tl
