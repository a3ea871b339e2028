#pragma once

#include "framework/windows/ruvo_window.h"

namespace tl {

/// The base of the regulation's windows. They may come up at any moment, so they open in front of
/// whatever else is open.
class RegulationWindow : public RuvoWindow {
 protected:
  void OnOpening(const PanelArgs& args) override;
};

}  // namespace tl
