#include "engine/services/alert_view.h"

#include <algorithm>

#include "engine/core/device.h"

namespace tl {
namespace {

Static<std::vector<std::shared_ptr<UIAlertView>>> openAlerts;

}  // namespace

std::shared_ptr<UIAlertView> UIAlertView::Show(UIAlertView alert) {
  return openAlerts->emplace_back(std::make_shared<UIAlertView>(std::move(alert)));
}

void UIAlertView::DismissWithClickedButtonIndex(int index) {
  const auto found =
      std::ranges::find_if(*openAlerts, [this](const auto& alert) { return alert.get() == this; });
  if (found == openAlerts->end()) return;
  const auto keptAlive = *found;
  openAlerts->erase(found);
  if (delegate) delegate->DidDismissWithButtonIndex(*this, index);
}

void UIAlertView::PresentNewest() {
  if (openAlerts->empty()) return;
  const auto alert = openAlerts->back();
  const std::optional<int> choice = Device<AlertDevice>::Get().Present(*alert);
  if (!choice) return;
  const bool isButton = *choice >= 0 && *choice < std::ssize(alert->buttons);
  if (isButton && alert->delegate) alert->delegate->ClickedButtonAtIndex(*alert, *choice);
  alert->DismissWithClickedButtonIndex(*choice);
}

}  // namespace tl
